#include "platform/grid_numbers.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/number_text.h"
#include "core/text_file.h"
#include "platform/chart/series.h"
#include "platform/line_store.h"
#include "platform/messages.h"
#include "platform/string_grid.h"

namespace kovia {

ValueRangeError::ValueRangeError(std::string_view cellText)
    : std::runtime_error("El valor '" + fromWindows1252(cellText) +
                         "' está fuera del intervalo de los números que el programa puede representar.") {}

namespace {

// Rounds the value of row `row` to T for `take`; the failure when T cannot hold it.
template <typename T, typename Take>
[[gnu::always_inline]] inline bool takeRounded(const StringGrid& grid, int col, int row, long double value,
                                               Take& take, std::exception_ptr& failure) {
  const T rounded = static_cast<T>(value);
  if (!std::isfinite(rounded)) {
    failure = std::make_exception_ptr(ValueRangeError(grid.cellView(col, row)));
    return false;
  }
  take(rounded);
  return true;
}

// The extended value of one cell, as the value-cell conversion gives it. A text kept as a
// rule (rows from `ruleStart` on) knows its value: a row number's exactly, a written general
// text's as reading it gives.
bool convertCell(const StringGrid& grid, int col, int row, char separator, long double& value,
                 int ruleStart = 0) {
  if (row >= ruleStart && grid.ruleValue(col, row, separator, value)) return true;
  return tryTextToFloat(grid.cellView(col, row), separator, value);
}

// Converts rows first..last, rounds each value to T and hands it to `take`; stops at the
// first cell that does not convert or does not fit T and returns its failure. Each cell is
// converted once per version of its column: the extended values are kept in the column's
// cache (dropped when the column changes), and a later read of the same rows takes them
// from there. Rounding a kept extended value to T is exactly what converting the text and
// rounding gives. A single cell (`keep` false) uses the cache but does not start one.
template <typename T, typename Take>
std::exception_ptr forEachCell(const StringGrid& grid, int col, int first, int last, char separator,
                               Take take, bool keep = true) {
  std::exception_ptr failure;
  if (last < first) return failure;
  const bool cacheable = col >= 0 && col < grid.ColCount() && first >= 0;
  long double ruleValue = 0.0L;
  const bool allRule = cacheable && grid.ruleValue(col, first, separator, ruleValue) &&
                       grid.ruleValue(col, last, separator, ruleValue);
  if (allRule) {
    // General texts kept as a rule: their values, one after the other.
    int firstRow = 0;
    if (const ExtendedValues* kept = grid.cellStore().ruleValues(col, separator, firstRow)) {
      for (int row = first; row <= last; ++row) {
        if (!takeRounded<T>(grid, col, row, (*kept)[static_cast<std::size_t>(row - firstRow)], take, failure))
          return failure;
      }
      return failure;
    }
  }
  ColumnValues* cache = cacheable && !allRule ? &grid.columnValues(col) : nullptr;
  if (cache != nullptr) {
    const long long cachedEnd =
        static_cast<long long>(cache->first) + static_cast<long long>(cache->values.size());
    const bool covers = !cache->empty() && cache->separator == separator && first >= cache->first &&
                        (first < cachedEnd || (first == cachedEnd && !cache->stopped));
    if (!covers) {
      if (!keep) {
        cache = nullptr;
      } else {
        cache->clear();
        cache->separator = separator;
        cache->first = first;
      }
    }
  }
  if (cache == nullptr) {
    for (int row = first; row <= last; ++row) {
      long double value = 0.0L;
      if (!convertCell(grid, col, row, separator, value))
        return std::make_exception_ptr(ConversionError(grid.cellView(col, row)));
      if (!takeRounded<T>(grid, col, row, value, take, failure)) return failure;
    }
    return failure;
  }
  // Extend the kept values up to row `last` (or to the first cell that does not convert).
  int end = cache->first + static_cast<int>(cache->values.size());  // the first row not kept
  if (!cache->stopped && end <= last) {
    cache->values.reserve(static_cast<std::size_t>(last - cache->first) + 1);
    // The written texts in one walk over the column's buffer; from the first that does not
    // convert, or past them, row by row.
    end = grid.cellStore().forEachText(col, end, last, [&](std::string_view text) {
      long double value = 0.0L;
      if (!tryTextToFloat(text, separator, value)) return false;
      cache->values.push_back(value);
      return true;
    });
    const int ruleStart = grid.cellStore().ruleStart(col);
    for (; end <= last; ++end) {
      long double value = 0.0L;
      if (!convertCell(grid, col, end, separator, value, ruleStart)) {
        cache->stopped = true;
        break;
      }
      cache->values.push_back(value);
    }
  }
  const int lastKept = std::min(last, end - 1);
  for (int row = first; row <= lastKept; ++row) {
    if (!takeRounded<T>(grid, col, row, cache->values[static_cast<std::size_t>(row - cache->first)], take,
                        failure))
      return failure;
  }
  if (lastKept < last) return std::make_exception_ptr(ConversionError(grid.cellView(col, lastKept + 1)));
  return failure;
}

template <typename T>
CellNumbers<T> readCells(const StringGrid& grid, int col, int first, int last, char separator) {
  CellNumbers<T> out;
  if (last < first) return out;
  out.values.reserve(static_cast<std::size_t>(last - first + 1));
  out.failure =
      forEachCell<T>(grid, col, first, last, separator, [&out](T value) { out.values.push_back(value); });
  return out;
}

template <typename T>
T readCell(const StringGrid& grid, int col, int row, char separator) {
  T value{};
  const std::exception_ptr failure = forEachCell<T>(
      grid, col, row, row, separator, [&value](T v) { value = v; }, false);
  if (failure) std::rethrow_exception(failure);
  return value;
}

// A column with room for `cells` more cells of `bytes` bytes in all, after the header.
GridColumn startColumn(std::optional<std::string_view> header, std::size_t cells, std::size_t bytes) {
  GridColumn column;
  column.reserve(cells + 1, bytes + (header ? header->size() : 0));
  if (header) column.append(*header);
  return column;
}

template <typename T>
GridColumn numberColumn(std::optional<std::string_view> header, std::span<const T> values, int digits,
                        char separator) {
  {
    // Kept as a rule when every text can be written again from the value it reads back as:
    // only the rows on screen and a save then write texts. A value so tiny that its text
    // reads back as a subnormal one or as zero is written out, as are non-finite values.
    ExtendedValues textValues;
    textValues.reserve(values.size());
    bool rule = true;
    for (const T value : values) {
      long double textValue = 0.0L;
      if (!generalTextValue(static_cast<long double>(value), digits, textValue) ||
          (value != 0 && !(std::fabs(textValue) >= std::numeric_limits<long double>::min()))) {
        rule = false;
        break;
      }
      textValues.push_back(textValue);
    }
    if (rule) {
      GridColumn column = startColumn(header, 0, 0);
      column.appendGeneralTexts(std::move(textValues), digits, separator);
      return column;
    }
  }
  GridColumn column =
      startColumn(header, values.size(), values.size() * (static_cast<std::size_t>(digits) + 6));
  // The writer knows what each text reads back as: readers of the column start from it.
  column.reserveValues(values.size());
  std::string text;
  for (const T value : values) {
    text.clear();
    long double textValue = 0.0L;
    const bool reads = appendGeneralText(text, static_cast<long double>(value), digits, separator, textValue);
    column.appendWithValue(text, reads ? &textValue : nullptr, separator);
  }
  return column;
}

}  // namespace

CellNumbers<long double> readExtendedCells(const StringGrid& grid, int col, int first, int last,
                                           char decimalSeparator) {
  return readCells<long double>(grid, col, first, last, decimalSeparator);
}

CellNumbers<double> readDoubleCells(const StringGrid& grid, int col, int first, int last,
                                    char decimalSeparator) {
  return readCells<double>(grid, col, first, last, decimalSeparator);
}

CellNumbers<float> readFloatCells(const StringGrid& grid, int col, int first, int last,
                                  char decimalSeparator) {
  return readCells<float>(grid, col, first, last, decimalSeparator);
}

double readDoubleCell(const StringGrid& grid, int col, int row, char decimalSeparator) {
  return readCell<double>(grid, col, row, decimalSeparator);
}

float readFloatCell(const StringGrid& grid, int col, int row, char decimalSeparator) {
  return readCell<float>(grid, col, row, decimalSeparator);
}

void addColumnPoints(const StringGrid& grid, int col, int first, int last, Series& series, Color color,
                     char decimalSeparator) {
  CellNumbers<double> points = readCells<double>(grid, col, first, last, decimalSeparator);
  series.addYs(std::move(points.values), color);
  series.setMarksVisible(false);
  const std::exception_ptr failure = points.failure;
  if (failure) std::rethrow_exception(failure);
}

GridColumn rowNumberColumn(std::optional<std::string_view> header, int first, int count) {
  // Kept as a rule: the texts are written out only if someone asks for their bytes.
  GridColumn column = startColumn(header, 0, 0);
  column.appendNumbers(first, count);
  return column;
}

GridColumn generalTextColumn(std::optional<std::string_view> header, std::span<const long double> values,
                             int digits, char decimalSeparator) {
  return numberColumn(header, values, digits, decimalSeparator);
}

GridColumn generalTextColumn(std::optional<std::string_view> header, std::span<const double> values,
                             int digits, char decimalSeparator) {
  return numberColumn(header, values, digits, decimalSeparator);
}

GridColumn generalTextColumn(std::optional<std::string_view> header, std::span<const float> values,
                             int digits, char decimalSeparator) {
  return numberColumn(header, values, digits, decimalSeparator);
}

GridColumn textColumn(std::optional<std::string_view> header, std::span<const std::string> lines) {
  std::size_t bytes = 0;
  for (const std::string& line : lines) bytes += line.size();
  GridColumn column = startColumn(header, lines.size(), bytes);
  for (const std::string& line : lines) column.append(line);
  return column;
}

std::vector<double> editInputValues(const StringGrid& grid, ReadingEdit edit, int row,
                                    const ReadingRows& rows, char decimalSeparator) {
  const EditCheck check = checkEdit(edit, row, rows);
  if (check.status == EditStatus::IndexOutOfBounds) throw ListIndexError(check.index);
  if (check.status == EditStatus::NoReading) {
    const std::string_view text = grid.cellView(check.cell.col, check.cell.row);
    long double ignored = 0.0L;
    if (!tryTextToFloat(text, decimalSeparator, ignored)) throw ConversionError(text);
    throw ListIndexError(lineOfRow(row, rows));
  }
  std::vector<double> values;
  for (const GridCell& cell : cellsConverted(edit, row))
    values.push_back(readDoubleCell(grid, cell.col, cell.row, decimalSeparator));
  return values;
}

GridColumn textColumn(std::optional<std::string_view> header, const LineStore& lines) {
  GridColumn column = startColumn(header, static_cast<std::size_t>(lines.count()), lines.buffer().size());
  column.appendSlices(lines.buffer(), static_cast<std::size_t>(lines.count()), [&lines](std::size_t i) {
    const LineStore::Span span = lines.span(static_cast<int>(i));
    return std::pair{span.offset, span.length};
  });
  return column;
}

}  // namespace kovia
