// Compact cell storage of a string grid: per column one byte arena and one (offset,
// length) pair per written row, so that 10^6 rows cost a few bytes of overhead per cell
// and no allocation per cell; rows past the last written one take no memory at all.
// Cells hold bytes (Windows-1252 as read from a file).
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "platform/large_buffer.h"

namespace kovia {

// Extended values kept in as few bytes as their format needs: the 10 bytes of an x87 extended
// value instead of its 16-byte slot, where long double is that format. A value read back is the
// value stored, bit for bit.
class ExtendedValues {
 public:
  static constexpr std::size_t kBytes = std::numeric_limits<long double>::digits == 64 &&
                                                std::numeric_limits<long double>::max_exponent == 16384
                                            ? 10
                                            : sizeof(long double);

  std::size_t size() const { return bytes_.size() / kBytes; }
  bool empty() const { return bytes_.empty(); }
  void reserve(std::size_t count) { bytes_.reserve(count * kBytes); }
  void push_back(long double value) {
    char packed[sizeof(long double)];
    std::memcpy(packed, &value, sizeof value);
    bytes_.append(packed, kBytes);
  }
  long double operator[](std::size_t index) const {
    long double value = 0.0L;
    std::memcpy(&value, bytes_.data() + index * kBytes, kBytes);
    return value;
  }
  void release() { LargeBytes().swap(bytes_); }

 private:
  LargeBytes bytes_;
};

// The extended values of a run of a column's texts, kept beside them by the code that
// converted them, and dropped with every change of the column.
struct ColumnValues {
  char separator = 0;     // the decimal separator the texts were converted with
  int first = 0;          // the row of values[0]
  ExtendedValues values;  // rows first .. first + values.size() - 1
  bool stopped = false;   // row first + values.size() does not convert
  bool empty() const { return values.empty() && !stopped; }
  void clear() {
    values.release();
    stopped = false;
  }
};

// A column built outside the grid, handed over whole with GridStore::setColumn.
class GridColumn {
 public:
  void reserve(std::size_t cells, std::size_t bytes);
  void append(std::string_view text);
  // Appends a text together with the value it reads back as with `separator` (nullptr: it
  // does not read back). A column whose texts after a certain row all came this way, handed
  // over whole, starts with those values as its cache (ColumnValues), so that no reader
  // converts them again. Any other append after the first such text drops the values.
  void appendWithValue(std::string_view text, const long double* value, char separator);
  // Room for `count` values of appendWithValue.
  void reserveValues(std::size_t count) { values_.values.reserve(count); }
  // Appends the integer texts of from, from + 1, ..., from + count - 1 (as "17", "-3"). A
  // column handed over whole keeps them as a rule, not as bytes: a cell's text is written out
  // only when someone asks for its bytes, and its value is the number itself.
  void appendNumbers(int from, int count);
  // Appends the general texts at `digits` digits, with `separator`, of `values`, each the value
  // its own text reads back as: zero or a normal extended value, so that the text can be
  // written from it again (generalTextValue). A column handed over whole keeps them as a rule,
  // as it keeps row numbers: a text is written only when someone asks for its bytes, and a
  // reader with the same separator takes the value itself.
  void appendGeneralTexts(ExtendedValues&& values, int digits, char separator);
  // Appends `count` texts that lie in `buffer` (text i is the `length` bytes at `offset` of
  // slice(i)): the buffer is copied whole, once, instead of text by text.
  template <class Slice>
  void appendSlices(std::string_view buffer, std::size_t count, Slice slice);
  std::size_t size() const { return spans_.size() + static_cast<std::size_t>(numbers_) + textValues_.size(); }

 private:
  friend class GridStore;
  struct Span {
    std::uint32_t offset = 0;
    std::uint32_t length = 0;
  };
  void writeRule();  // turns the counted numbers or the kept general texts into texts
  void appendText(std::string_view text);
  void dropValues();
  LargeBytes arena_;
  ColumnValues values_;  // of rows values_.first .. (see appendWithValue)
  bool valuesDropped_ = false;
  LargeVector<Span> spans_;
  int numbersFrom_ = 0;  // the texts of rows spans_.size() .. spans_.size() + numbers_ - 1
  int numbers_ = 0;
  // Or the general texts of these values (rows spans_.size() ..), at textDigits_ digits.
  ExtendedValues textValues_;
  int textDigits_ = 0;
  char textSeparator_ = 0;
};

template <class Slice>
void GridColumn::appendSlices(std::string_view buffer, std::size_t count, Slice slice) {
  dropValues();
  writeRule();
  const std::size_t base = arena_.size();
  if (base + buffer.size() > 0xFFFFFFFFu) {
    for (std::size_t i = 0; i < count; ++i) {
      const auto [offset, length] = slice(i);
      append(buffer.substr(offset, length));
    }
    return;
  }
  arena_.append(buffer);
  spans_.reserve(spans_.size() + count);
  for (std::size_t i = 0; i < count; ++i) {
    const auto [offset, length] = slice(i);
    spans_.push_back({static_cast<std::uint32_t>(base + offset), static_cast<std::uint32_t>(length)});
  }
}

class GridStore {
 public:
  int colCount() const { return static_cast<int>(columns_.size()); }
  int rowCount() const { return rows_; }

  // Changes the size; cells outside the new size are dropped, new cells are empty.
  void resize(int cols, int rows);

  // REQUIRES: 0 <= col < colCount(), 0 <= row < rowCount(). The view stays valid until
  // the next change of the grid.
  std::string_view cell(int col, int row) const;
  // As cell, but a text kept as a rule is formatted into `scratch` rather than written out
  // for the whole column: for drawing the rows on screen. Valid until `scratch` changes.
  std::string_view cellFor(int col, int row, std::string& scratch) const;
  void set(int col, int row, std::string_view bytes);

  // Empties every cell of column `col`.
  void clearColumn(int col);

  // Writes the texts of `column` into rows first .. first + size - 1 of column `col`.
  // REQUIRES: the rows exist.
  void setColumn(int col, GridColumn&& column, int first);

  // The texts of column `col`, rows 0 .. rowCount()-1.
  std::vector<std::string> columnTexts(int col) const;

  // Where row `row` of column `col` holds the integer text of a number kept as a rule
  // (GridColumn::appendNumbers), that number; otherwise false. REQUIRES: col is a column.
  bool ruleNumber(int col, int row, long long& number) const;
  // Where row `row` of column `col` holds a text kept as a rule (a row number, or a general
  // text of GridColumn::appendGeneralTexts written with `separator`), the value that text
  // reads back as with `separator`; otherwise false. REQUIRES: col is a column.
  bool ruleValue(int col, int row, char separator, long double& value) const;
  // The values of column `col`'s general texts kept as a rule and the row of the first, where
  // they were written with `separator`; otherwise nullptr. REQUIRES: col is a column.
  const ExtendedValues* ruleValues(int col, char separator, int& firstRow) const;
  // The first row of column `col` whose text is kept as a rule (past the texts written out).
  int ruleStart(int col) const;
  // Calls take(text) for rows first, first + 1, ... up to `last` of column `col` while they hold
  // written texts (rows below any rule and below the last row ever written) and take returns
  // true; returns the first row not taken. REQUIRES: col is a column, 0 <= first.
  template <class Take>
  int forEachText(int col, int first, int last, Take take) const;

  // The value cache of column `col` (see ColumnValues); empty after any change of the column.
  // REQUIRES: col is a column.
  ColumnValues& values(int col) const { return columns_[static_cast<std::size_t>(col)].values; }

 private:
  struct Column {
    LargeBytes arena;
    LargeVector<GridColumn::Span> spans;  // rows 0 .. spans.size()-1; later rows are empty
    std::size_t live = 0;                 // bytes of the arena still referenced by a cell
    // Rows spans.size() .. spans.size() + numbers - 1 hold the integer texts of
    // numbersFrom, numbersFrom + 1, ...: a rule, written out when bytes are asked for.
    int numbersFrom = 0;
    int numbers = 0;
    // Or the general texts of textValues at textDigits digits (GridColumn::appendGeneralTexts).
    ExtendedValues textValues;
    int textDigits = 0;
    char textSeparator = 0;
    std::size_t ruleCount() const { return static_cast<std::size_t>(numbers) + textValues.size(); }
    // The text of rule row `i` (row spans.size() + i), into `scratch`.
    std::string_view ruleText(std::size_t i, std::string& scratch) const;
    // The rule's texts once a read asked for their bytes (kept apart from `arena`, so that
    // the views of the other cells stay valid).
    mutable LargeBytes ruleArena;
    mutable LargeVector<std::uint32_t> ruleEnds;  // end of each rule text in ruleArena
    mutable ColumnValues values;
  };
  void compact(Column& column);
  // Writes out the texts a column keeps as a rule, so that every cell has its bytes.
  static void writeOut(Column& column);
  static void changed(Column& column) {
    if (!column.values.empty()) column.values.clear();
  }

  // Mutable: a cell's bytes may be written out on the first read of a column kept as a rule.
  mutable std::vector<Column> columns_;
  int rows_ = 0;
};

template <class Take>
int GridStore::forEachText(int col, int first, int last, Take take) const {
  const Column& column = columns_[static_cast<std::size_t>(col)];
  const long long end =
      std::min<long long>(static_cast<long long>(last) + 1, static_cast<long long>(column.spans.size()));
  int row = first;
  for (; row < end; ++row) {
    const GridColumn::Span span = column.spans[static_cast<std::size_t>(row)];
    if (!take(std::string_view(column.arena.data() + span.offset, span.length))) break;
  }
  return row;
}

}  // namespace kovia
