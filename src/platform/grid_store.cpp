#include "platform/grid_store.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <stdexcept>

#include "core/number_text.h"

namespace kovia {

namespace {

constexpr std::size_t kArenaLimit = std::numeric_limits<std::uint32_t>::max();
// Bytes reserved per new row for a column's texts ("10000000.0012345" and the like).
constexpr std::size_t kTypicalCellBytes = 16;

void checkArena(std::size_t size) {
  if (size > kArenaLimit)
    throw std::length_error(
        "Los textos de una columna de la tabla no pueden pasar de 4 GiB: el archivo es demasiado grande.");
}

// The integer text of `number`.
std::string_view integerText(long long number, char (&buffer)[24]) {
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, number).ptr;
  return std::string_view(buffer, static_cast<std::size_t>(end - buffer));
}

// Text i of a rule: the integer text of from + i while `numbers` texts are counted, else the
// general text of values[i].
std::string_view ruleTextOf(long long from, int numbers, const ExtendedValues& values, int digits,
                            char separator, std::size_t i, std::string& scratch) {
  scratch.clear();
  if (numbers > 0) {
    char buffer[24];
    scratch.assign(integerText(from + static_cast<long long>(i), buffer));
  } else {
    appendGeneralTextOfTextValue(scratch, values[i], digits, separator);
  }
  return scratch;
}

}  // namespace

void GridColumn::reserve(std::size_t cells, std::size_t bytes) {
  spans_.reserve(cells);
  arena_.reserve(bytes);
}

void GridColumn::append(std::string_view text) {
  dropValues();
  appendText(text);
}

void GridColumn::appendWithValue(std::string_view text, const long double* value, char separator) {
  if (!values_.empty() && values_.separator != separator) dropValues();
  if (!valuesDropped_ && values_.empty()) {
    values_.separator = separator;
    values_.first = static_cast<int>(size());
  }
  appendText(text);
  if (valuesDropped_ || values_.stopped) return;
  if (value != nullptr) {
    values_.values.push_back(*value);
  } else {
    values_.stopped = true;  // a reader stops at this text too
  }
}

void GridColumn::dropValues() {
  // Only once values are being kept: texts before the first one do not disturb them.
  if (valuesDropped_ || values_.empty()) return;
  values_.clear();
  valuesDropped_ = true;
}

void GridColumn::appendText(std::string_view text) {
  writeRule();
  checkArena(arena_.size() + text.size());
  spans_.push_back({static_cast<std::uint32_t>(arena_.size()), static_cast<std::uint32_t>(text.size())});
  arena_.append(text);
}

void GridColumn::appendNumbers(int from, int count) {
  if (count <= 0) return;
  dropValues();
  if (!textValues_.empty() || (numbers_ > 0 && static_cast<long long>(numbersFrom_) + numbers_ != from))
    writeRule();
  if (numbers_ == 0) numbersFrom_ = from;
  numbers_ += count;
}

void GridColumn::appendGeneralTexts(ExtendedValues&& values, int digits, char separator) {
  if (values.empty()) return;
  dropValues();
  writeRule();
  textValues_ = std::move(values);
  textDigits_ = digits;
  textSeparator_ = separator;
}

void GridColumn::writeRule() {
  const std::size_t count = static_cast<std::size_t>(numbers_) + textValues_.size();
  if (count == 0) return;
  const long long from = numbersFrom_;
  const int numbers = numbers_;
  ExtendedValues values = std::move(textValues_);
  textValues_ = ExtendedValues();
  numbers_ = 0;
  spans_.reserve(spans_.size() + count);
  std::string scratch;
  for (std::size_t i = 0; i < count; ++i)
    appendText(ruleTextOf(from, numbers, values, textDigits_, textSeparator_, i, scratch));
}

std::string_view GridStore::Column::ruleText(std::size_t i, std::string& scratch) const {
  return ruleTextOf(numbersFrom, numbers, textValues, textDigits, textSeparator, i, scratch);
}

void GridStore::writeOut(Column& column) {
  const std::size_t count = column.ruleCount();
  if (count == 0) return;
  LargeBytes().swap(column.ruleArena);
  LargeVector<std::uint32_t>().swap(column.ruleEnds);
  column.spans.reserve(column.spans.size() + count);
  std::string scratch;
  for (std::size_t i = 0; i < count; ++i) {
    const std::string_view text = column.ruleText(i, scratch);
    checkArena(column.arena.size() + text.size());
    column.spans.push_back(
        {static_cast<std::uint32_t>(column.arena.size()), static_cast<std::uint32_t>(text.size())});
    column.arena.append(text);
    column.live += text.size();
  }
  column.numbers = 0;
  column.textValues.release();
}

bool GridStore::ruleNumber(int col, int row, long long& number) const {
  const Column& column = columns_[static_cast<std::size_t>(col)];
  const std::size_t index = static_cast<std::size_t>(row);
  if (row < 0 || index < column.spans.size() ||
      index - column.spans.size() >= static_cast<std::size_t>(column.numbers))
    return false;
  number = static_cast<long long>(column.numbersFrom) + static_cast<long long>(index - column.spans.size());
  return true;
}

int GridStore::ruleStart(int col) const {
  const Column& column = columns_[static_cast<std::size_t>(col)];
  return column.ruleCount() == 0 ? std::numeric_limits<int>::max() : static_cast<int>(column.spans.size());
}

const ExtendedValues* GridStore::ruleValues(int col, char separator, int& firstRow) const {
  const Column& column = columns_[static_cast<std::size_t>(col)];
  if (column.textValues.empty() || separator != column.textSeparator) return nullptr;
  firstRow = static_cast<int>(column.spans.size());
  return &column.textValues;
}

bool GridStore::ruleValue(int col, int row, char separator, long double& value) const {
  const Column& column = columns_[static_cast<std::size_t>(col)];
  const std::size_t index = static_cast<std::size_t>(row);
  if (row < 0 || index < column.spans.size() || index - column.spans.size() >= column.ruleCount())
    return false;
  const std::size_t i = index - column.spans.size();
  if (column.numbers > 0) {
    value = static_cast<long double>(static_cast<long long>(column.numbersFrom) + static_cast<long long>(i));
    return true;  // an integer text reads the same with either separator
  }
  if (separator != column.textSeparator) return false;
  value = column.textValues[i];
  return true;
}

void GridStore::resize(int cols, int rows) {
  if (cols < 0 || rows < 0) throw std::invalid_argument("negative grid size");
  const std::size_t newRows = static_cast<std::size_t>(rows);
  columns_.resize(static_cast<std::size_t>(cols));
  for (Column& column : columns_) {
    if (rows != rows_) changed(column);
    if (column.spans.size() + column.ruleCount() > newRows) writeOut(column);
    if (column.spans.size() > newRows) {
      for (std::size_t r = newRows; r < column.spans.size(); ++r) column.live -= column.spans[r].length;
      column.spans.resize(newRows);
      if (column.live == 0) column.arena.clear();
    } else if (newRows > column.spans.capacity()) {
      // Room for a fill in row order: reserved address space costs no memory until
      // written, and spares the copies of a growing buffer.
      column.spans.reserve(newRows);
      if (column.arena.empty())
        column.arena.reserve(std::min<std::size_t>(newRows * kTypicalCellBytes, kArenaLimit));
    }
  }
  rows_ = rows;
}

std::string_view GridStore::cell(int col, int row) const {
  const Column& column = columns_[static_cast<std::size_t>(col)];
  if (static_cast<std::size_t>(row) >= column.spans.size()) {
    const std::size_t count = column.ruleCount();
    if (static_cast<std::size_t>(row) - column.spans.size() >= count) return {};  // never written
    if (column.ruleEnds.empty()) {
      // The first read of the rule's bytes writes all of them out, once.
      column.ruleEnds.reserve(count);
      column.ruleArena.reserve(count *
                               (column.numbers > 0 ? 8 : static_cast<std::size_t>(column.textDigits) + 6));
      std::string scratch;
      for (std::size_t i = 0; i < count; ++i) {
        column.ruleArena.append(column.ruleText(i, scratch));
        checkArena(column.ruleArena.size());
        column.ruleEnds.push_back(static_cast<std::uint32_t>(column.ruleArena.size()));
      }
    }
    const std::size_t i = static_cast<std::size_t>(row) - column.spans.size();
    const std::uint32_t begin = i == 0 ? 0 : column.ruleEnds[i - 1];
    return std::string_view(column.ruleArena).substr(begin, column.ruleEnds[i] - begin);
  }
  const GridColumn::Span span = column.spans[static_cast<std::size_t>(row)];
  if (span.length == 0) return {};
  return std::string_view(column.arena).substr(span.offset, span.length);
}

std::string_view GridStore::cellFor(int col, int row, std::string& scratch) const {
  const Column& column = columns_[static_cast<std::size_t>(col)];
  const std::size_t index = static_cast<std::size_t>(row);
  if (row < 0 || index < column.spans.size() || index - column.spans.size() >= column.ruleCount() ||
      !column.ruleEnds.empty())
    return cell(col, row);
  return column.ruleText(index - column.spans.size(), scratch);
}

void GridStore::set(int col, int row, std::string_view bytes) {
  Column& column = columns_[static_cast<std::size_t>(col)];
  changed(column);
  writeOut(column);
  const std::size_t index = static_cast<std::size_t>(row);
  if (index >= column.spans.size()) {
    if (bytes.empty()) return;  // an empty cell stays unstored
    column.spans.resize(index + 1);
  }
  GridColumn::Span& span = column.spans[index];
  column.live -= span.length;
  if (bytes.size() <= span.length) {
    // Fits where the old text was: overwrite in place.
    column.arena.replace(span.offset, bytes.size(), bytes);
    span.length = static_cast<std::uint32_t>(bytes.size());
  } else {
    span = GridColumn::Span{};
    if (column.arena.size() > 2 * column.live + 65536) compact(column);
    checkArena(column.arena.size() + bytes.size());
    span.offset = static_cast<std::uint32_t>(column.arena.size());
    span.length = static_cast<std::uint32_t>(bytes.size());
    column.arena.append(bytes);
  }
  column.live += bytes.size();
  if (column.live == 0) column.arena.clear();
}

void GridStore::clearColumn(int col) {
  Column& column = columns_[static_cast<std::size_t>(col)];
  changed(column);
  column.spans.clear();
  column.arena.clear();
  column.live = 0;
  column.numbers = 0;
  column.textValues.release();
  LargeBytes().swap(column.ruleArena);
  LargeVector<std::uint32_t>().swap(column.ruleEnds);
}

void GridStore::setColumn(int col, GridColumn&& source, int first) {
  Column& column = columns_[static_cast<std::size_t>(col)];
  changed(column);
  if (first == 0 && source.size() == static_cast<std::size_t>(rows_)) {
    // The whole column: take the built arena (and the rule of its numbers) as it is.
    column.arena = std::move(source.arena_);
    column.spans = std::move(source.spans_);
    column.live = 0;  // the arena may hold bytes of no cell (the line breaks of a file's buffer)
    for (const GridColumn::Span& span : column.spans) column.live += span.length;
    column.numbersFrom = source.numbersFrom_;
    column.numbers = source.numbers_;
    column.textValues = std::move(source.textValues_);
    column.textDigits = source.textDigits_;
    column.textSeparator = source.textSeparator_;
    if (!source.valuesDropped_ && !source.values_.empty()) column.values = std::move(source.values_);
    LargeBytes().swap(column.ruleArena);
    LargeVector<std::uint32_t>().swap(column.ruleEnds);
    return;
  }
  source.writeRule();
  for (std::size_t i = 0; i < source.spans_.size(); ++i) {
    const GridColumn::Span span = source.spans_[i];
    set(col, first + static_cast<int>(i), std::string_view(source.arena_).substr(span.offset, span.length));
  }
}

std::vector<std::string> GridStore::columnTexts(int col) const {
  std::vector<std::string> texts;
  texts.reserve(static_cast<std::size_t>(rows_));
  for (int r = 0; r < rows_; ++r) texts.emplace_back(cell(col, r));
  return texts;
}

void GridStore::compact(Column& column) {
  LargeBytes arena;
  arena.reserve(column.live + column.live / 2);
  for (GridColumn::Span& span : column.spans) {
    const std::uint32_t offset = static_cast<std::uint32_t>(arena.size());
    arena.append(column.arena, span.offset, span.length);
    span.offset = span.length == 0 ? 0 : offset;
  }
  column.arena = std::move(arena);
}

}  // namespace kovia
