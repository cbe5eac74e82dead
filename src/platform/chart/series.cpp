/*
 * Implements the Series model. Points live in ys_, with xs_ and colors_ left empty while every x
 * equals its index or every point shares one colour. prepareXs and prepareColors fill those
 * vectors out just before a point that breaks the rule is appended. Each value change bumps
 * revision_ and calls chart_->modelChanged(); clear also bumps generation_. Look setters only
 * notify. Pixel queries are passed on to the chart's plot.
 */
#include "platform/chart/series.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "platform/chart/chart.h"
#include "platform/chart/chart_plot.h"

namespace kovia {

// Non-finite values are skipped. The else-if chain is enough because the first value sets both min
// and max. Positive values are tracked apart for logarithmic axes: including -2, 0 and 5 gives min
// -2, max 5, and positiveMin = positiveMax = 5.
void Series::Extent::include(double v) {
  if (!std::isfinite(v)) return;
  if (!any) {
    min = max = v;
    any = true;
  } else if (v < min) {
    min = v;
  } else if (v > max) {
    max = v;
  }
  if (v > 0.0) {
    if (!anyPositive) {
      positiveMin = positiveMax = v;
      anyPositive = true;
    } else if (v < positiveMin) {
      positiveMin = v;
    } else if (v > positiveMax) {
      positiveMax = v;
    }
  }
}

// Kind picks the defaults: the line is on only for Line series, pointers only for Point series.
// Axes start as the chart's bottom and left ones.
Series::Series(Chart* chart, SeriesKind kind, Color seriesColor)
    : QObject(chart),
      chart_(chart),
      kind_(kind),
      seriesColor_(seriesColor),
      lineVisible_(kind == SeriesKind::Line),
      pointerVisible_(kind == SeriesKind::Point),
      horizontalAxis_(chart->bottomAxis()),
      verticalAxis_(chart->leftAxis()) {}

void Series::dataChanged() {
  ++revision_;
  chart_->modelChanged();
}

void Series::lookChanged() {
  chart_->modelChanged();
}

// Resetting xsAreIndexes_ lets the next addY store no x. The generation bump tells the drawing
// side it cannot simply append.
void Series::clear() {
  xs_.clear();
  xsAreIndexes_ = true;
  ys_.clear();
  colors_.clear();
  uniformColor_ = kSeriesColor;
  labels_.clear();
  xExtent_ = Extent();
  yExtent_ = Extent();
  sorted_ = true;
  ++generation_;
  dataChanged();
}

// Empty colors_ with at least one point means every point was added with uniformColor_.
bool Series::uniformColor(Color& color) const {
  if (ys_.empty() || !colors_.empty()) return false;
  color = uniformColor_;
  return true;
}

// An empty series just adopts the colour. Otherwise the first differing colour writes the old one
// out per point: three red points and then a blue one give colors_ = red, red, red before blue is
// pushed.
void Series::prepareColors(Color color) {
  if (ys_.empty()) {
    colors_.clear();
    uniformColor_ = color;
  } else if (colors_.empty() && color != uniformColor_) {
    colors_.assign(ys_.size(), uniformColor_);
  }
}

// With two points, x = 2 keeps the compact form, while x = 5 fills xs_ with 0, 1 and addXY then
// pushes 5.
void Series::prepareXs(double x) {
  // An index is the plain integer: -0.0 is kept as a value of its own.
  const double index = static_cast<double>(ys_.size());
  if (!xsAreIndexes_ || (x == index && !std::signbit(x))) return;
  xs_.resize(ys_.size());
  for (std::size_t i = 0; i < xs_.size(); ++i) xs_[i] = static_cast<double>(i);
  xsAreIndexes_ = false;
}

int Series::addY(double y, const QString& label, Color color) {
  return addXY(static_cast<double>(ys_.size()), y, label, color);
}

int Series::addXY(double x, double y, const QString& label, Color color) {
  const int index = count();
  // Order is checked before prepareXs changes the storage; x() reads either form. A NaN or
  // infinite x marks the series unsorted.
  if (!std::isfinite(x) || (index > 0 && x < this->x(static_cast<std::size_t>(index) - 1))) sorted_ = false;
  prepareXs(x);
  prepareColors(color);
  if (!xsAreIndexes_) xs_.push_back(x);
  ys_.push_back(y);
  if (!colors_.empty()) colors_.push_back(color);
  // Labels are keyed by the new point's index.
  if (!label.isEmpty()) labels_.emplace(index, label);
  xExtent_.include(x);
  yExtent_.include(y);
  dataChanged();
  return index;
}

template <typename T>
void Series::appendYs(std::span<const T> ys, Color color, std::vector<double>* buffer) {
  // Empty input sends no change notice.
  if (ys.empty()) return;
  const std::size_t first = ys_.size();
  const std::size_t last = first + ys.size() - 1;
  // x runs on from the number of points; only the first new x can fall behind the last one.
  if (first > 0 && static_cast<double>(first) < x(first - 1)) sorted_ = false;
  prepareXs(static_cast<double>(first));
  prepareColors(color);
  // New points take `color`; earlier ones keep theirs.
  if (!colors_.empty()) colors_.resize(last + 1, color);
  if (xsAreIndexes_) {
    // Increasing whole numbers: the first, the second (the smallest positive one when the
    // first is 0) and the last make the same extent as all of them.
    xExtent_.include(static_cast<double>(first));
    if (last > first) xExtent_.include(static_cast<double>(first + 1));
    xExtent_.include(static_cast<double>(last));
  } else {
    // In the stored form each new x is still its index.
    xs_.reserve(last + 1);
    for (std::size_t i = first; i <= last; ++i) {
      xs_.push_back(static_cast<double>(i));
      xExtent_.include(static_cast<double>(i));
    }
  }
  // The move is done only for an empty series, where the buffer's values are exactly the new ys,
  // and the span is not read after it.
  if (buffer != nullptr && first == 0) {
    // `ys` lies in `buffer`, which the empty series takes as its own.
    ys_ = std::move(*buffer);
    for (const double y : ys_) yExtent_.include(y);
  } else {
    ys_.reserve(last + 1);
    for (const T value : ys) {
      const double y = value;
      ys_.push_back(y);
      yExtent_.include(y);
    }
  }
  dataChanged();
}

void Series::addYs(std::span<const double> ys, Color color) {
  appendYs(ys, color);
}

void Series::addYs(std::span<const float> ys, Color color) {
  appendYs(ys, color);
}

// Hands appendYs its own storage so that an empty series can take it without copying.
void Series::addYs(std::vector<double>&& ys, Color color) {
  appendYs(std::span<const double>(ys), color, &ys);
}

void Series::checkIndex(int index) const {
  if (index < 0 || index >= count()) {
    throw std::out_of_range("List index out of bounds (" + std::to_string(index) + ")");
  }
}

double Series::xValue(int index) const {
  checkIndex(index);
  return x(static_cast<std::size_t>(index));
}

double Series::yValue(int index) const {
  checkIndex(index);
  return ys_[static_cast<std::size_t>(index)];
}

// kSeriesColor is resolved at read time, so setSeriesColor recolours every point added without a
// colour.
Color Series::color(int index) const {
  checkIndex(index);
  const Color c = rawColor(static_cast<std::size_t>(index));
  return c == kSeriesColor ? seriesColor_ : c;
}

QString Series::label(int index) const {
  checkIndex(index);
  const auto it = labels_.find(index);
  return it == labels_.end() ? QString() : it->second;
}

void Series::setTitle(const QString& title) {
  title_ = title;
  lookChanged();
}

void Series::setVisible(bool on) {
  visible_ = on;
  lookChanged();
}

void Series::setSeriesColor(Color color) {
  seriesColor_ = color;
  lookChanged();
}

void Series::setLineVisible(bool on) {
  lineVisible_ = on;
  lookChanged();
}

// Widths below 1 become 1, e.g. 0 gives 1.
void Series::setLineWidth(int width) {
  lineWidth_ = width < 1 ? 1 : width;
  lookChanged();
}

void Series::setPointerVisible(bool on) {
  pointerVisible_ = on;
  lookChanged();
}

void Series::setPointerStyle(PointerStyle style) {
  pointerStyle_ = style;
  lookChanged();
}

void Series::setHorizSize(int size) {
  horizSize_ = size;
  lookChanged();
}

void Series::setVertSize(int size) {
  vertSize_ = size;
  lookChanged();
}

void Series::setPointerPenVisible(bool on) {
  pointerPenVisible_ = on;
  lookChanged();
}

void Series::setPointerPenColor(Color color) {
  pointerPenColor_ = color;
  lookChanged();
}

void Series::setMarksVisible(bool on) {
  marksVisible_ = on;
  lookChanged();
}

// A null or vertical axis is ignored, but a change notice is still sent.
void Series::setHorizontalAxis(Axis* axis) {
  if (axis != nullptr && axis->horizontal()) horizontalAxis_ = axis;
  lookChanged();
}

void Series::setVerticalAxis(Axis* axis) {
  if (axis != nullptr && !axis->horizontal()) verticalAxis_ = axis;
  lookChanged();
}

// Unlike pointPixel, no index check is needed: the plot returns the index or -1.
int Series::pointAt(QPoint pixel) {
  return chart_->plot().pointAt(this, pixel);
}

QPoint Series::pointPixel(int index) {
  checkIndex(index);
  return chart_->plot().pointPixel(this, index);
}

}  // namespace kovia
