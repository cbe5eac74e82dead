// The data kit of the analysis windows: a column read at each precision up to the first cell
// that fails, the one range failure, and the column writers with and without a header row.
#include "platform/grid_numbers.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "core/number_text.h"
#include "platform/messages.h"
#include "platform/string_grid.h"

namespace kovia {
namespace {

std::string message(const std::exception_ptr& failure) {
  try {
    std::rethrow_exception(failure);
  } catch (const std::exception& e) {
    return e.what();
  }
  return {};
}

StringGrid& gridOf(StringGrid& grid, const std::vector<std::string>& cells) {
  grid.setColCount(1);
  grid.setRowCount(static_cast<int>(cells.size()));
  for (int row = 0; row < static_cast<int>(cells.size()); ++row) grid.setCell(0, row, cells[row]);
  return grid;
}

TEST(GridNumbersTest, EachPrecisionRoundsOnceFromTheExtendedConversion) {
  StringGrid grid;
  // 0.1 at three precisions, a value only the wider ones hold, and a separator per call.
  gridOf(grid, {"hdr", "0,1", "1E300", "1E4000", "x"});
  const CellNumbers<long double> extended = readExtendedCells(grid, 0, 1, 3, ',');
  EXPECT_TRUE(extended.complete());
  EXPECT_EQ(extended.values, (std::vector<long double>{0.1L, 1E300L, 1E4000L}));

  const CellNumbers<double> doubles = readDoubleCells(grid, 0, 1, 3, ',');
  EXPECT_EQ(doubles.values, (std::vector<double>{static_cast<double>(0.1L), 1E300}));
  EXPECT_EQ(message(doubles.failure),
            "El valor '1E4000' está fuera del intervalo de los números que el programa puede representar.");

  // Single precision straight from the extended value, not through a double.
  const CellNumbers<float> floats = readFloatCells(grid, 0, 1, 3, ',');
  EXPECT_EQ(floats.values, (std::vector<float>{static_cast<float>(0.1L)}));
  EXPECT_EQ(message(floats.failure),
            "El valor '1E300' está fuera del intervalo de los números que el programa puede representar.");
  EXPECT_THROW(floats.rethrow(), ValueRangeError);

  // The wrong separator, a text and a row past the end do not convert.
  EXPECT_EQ(message(readDoubleCells(grid, 0, 1, 1, '.').failure),
            "'0,1' is not a valid floating point value");
  EXPECT_EQ(message(readExtendedCells(grid, 0, 4, 4, ',').failure),
            "'x' is not a valid floating point value");
  EXPECT_EQ(message(readExtendedCells(grid, 0, 9, 9, ',').failure), "'' is not a valid floating point value");
  EXPECT_TRUE(readDoubleCells(grid, 0, 3, 2, ',').values.empty());  // an empty range reads nothing

  EXPECT_EQ(readDoubleCell(grid, 0, 2, ','), 1E300);
  EXPECT_EQ(readFloatCell(grid, 0, 1, ','), static_cast<float>(0.1L));
  EXPECT_THROW(readDoubleCell(grid, 0, 3, ','), ValueRangeError);
  EXPECT_THROW(readFloatCell(grid, 0, 4, ','), ConversionError);
}

TEST(GridNumbersTest, ColumnWritersWithAndWithoutAHeaderRow) {
  StringGrid grid;
  grid.setColCount(5);
  grid.setRowCount(4);
  grid.setColumn(0, rowNumberColumn(std::string_view("  No"), 7, 3));
  grid.setColumn(1, rowNumberColumn(std::nullopt, 1, 3), 1);
  const long double extended[] = {1.0L / 3.0L, 0.0L, -2.5E-7L};
  const double doubles[] = {1.0 / 3.0, -0.0, 123456789.0};
  const float floats[] = {1.0f / 3.0f, 1E-5f, 0.5f};
  grid.setColumn(2, generalTextColumn(std::string_view("L"), extended, 9, ','));
  grid.setColumn(3, generalTextColumn(std::nullopt, doubles, 7, '.'), 1);
  grid.setColumn(4, generalTextColumn(std::string_view("F"), floats, 9, '.'));

  using Texts = std::vector<std::string>;
  EXPECT_EQ(grid.columnTexts(0), (Texts{"  No", "7", "8", "9"}));
  EXPECT_EQ(grid.columnTexts(1), (Texts{"", "1", "2", "3"}));
  EXPECT_EQ(grid.columnTexts(2), (Texts{"L", "0,333333333", "0", "-2,5E-7"}));
  EXPECT_EQ(grid.columnTexts(3), (Texts{"", "0.3333333", "0", "1.234568E8"}));
  // Formatted from the single-precision value itself.
  EXPECT_EQ(grid.columnTexts(4), (Texts{"F", "0.333333343", "9.99999975E-6", "0.5"}));

  const std::string lines[] = {" 1.5 ", ""};
  grid.setRowCount(3);
  grid.setColumn(0, textColumn(std::string_view("hdr"), lines));
  EXPECT_EQ(grid.columnTexts(0), (Texts{"hdr", " 1.5 ", ""}));
}

// A column keeps the values a read converted; every kind of change of the column must drop
// them, or a later read would return values of texts no longer there.
TEST(GridNumbersTest, KeptValuesFollowEveryChangeOfTheColumn) {
  struct Case {
    const char* change;
    std::function<void(StringGrid&)> apply;
    std::vector<double> values;  // rows 0 .. 2 afterwards, up to the first that fails
  };
  const std::vector<Case> cases = {
      {"a cell", [](StringGrid& g) { g.setCell(0, 1, "20"); }, {1, 20, 3}},
      {"a longer cell", [](StringGrid& g) { g.setCell(0, 2, "3.25"); }, {1, 2, 3.25}},
      {"an emptied cell", [](StringGrid& g) { g.setCell(0, 1, ""); }, {1}},
      {"the whole column",
       [](StringGrid& g) {
         const std::string texts[] = {"7", "8", "9"};
         g.setColumn(0, textColumn(std::nullopt, texts));
       },
       {7, 8, 9}},
      {"a column of row numbers",
       [](StringGrid& g) { g.setColumn(0, rowNumberColumn(std::nullopt, 5, 3)); },
       {5, 6, 7}},
      {"part of the column",
       [](StringGrid& g) { g.setColumn(0, rowNumberColumn(std::nullopt, 9, 1), 2); },
       {1, 2, 9}},
      {"cleared", [](StringGrid& g) { g.clearColumn(0); }, {}},
      {"fewer rows", [](StringGrid& g) { g.setRowCount(2); }, {1, 2}},
      {"typed by the operator",
       [](StringGrid& g) {
         g.setEditing(true);
         g.userTypeCell(0, 0, QStringLiteral("4"));
       },
       {4, 2, 3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.change);
    StringGrid grid;
    gridOf(grid, {"1", "2", "3"});
    ASSERT_EQ(readDoubleCells(grid, 0, 0, 2, '.').values, (std::vector<double>{1, 2, 3}));
    c.apply(grid);
    EXPECT_EQ(readDoubleCells(grid, 0, 0, 2, '.').values, c.values);
    // A second read, from the kept values, gives the same values and the same failure.
    const CellNumbers<double> again = readDoubleCells(grid, 0, 0, 2, '.');
    EXPECT_EQ(again.values, c.values);
    EXPECT_EQ(again.complete(), c.values.size() == 3);
  }
}

// Kept values are read at every precision and over any rows inside or beyond those read
// first, and give exactly what converting the texts gives.
TEST(GridNumbersTest, KeptValuesRoundAsTheTextsDo) {
  StringGrid grid;
  gridOf(grid, {"hdr", "0.1", "16777217", "1E-320", "3.4028236E38", "x", "2"});
  EXPECT_EQ(readExtendedCells(grid, 0, 2, 3, '.').values, (std::vector<long double>{16777217.0L, 1E-320L}));
  const CellNumbers<float> floats = readFloatCells(grid, 0, 1, 6, '.');
  EXPECT_EQ(floats.values, (std::vector<float>{static_cast<float>(0.1L), 16777216.0f, 0.0f}));
  EXPECT_EQ(
      message(floats.failure),
      "El valor '3.4028236E38' está fuera del intervalo de los números que el programa puede representar.");
  const CellNumbers<double> doubles = readDoubleCells(grid, 0, 1, 6, '.');
  EXPECT_EQ(doubles.values, (std::vector<double>{static_cast<double>(0.1L), 16777217.0,
                                                 static_cast<double>(1E-320L), 3.4028236E38}));
  EXPECT_EQ(message(doubles.failure), "'x' is not a valid floating point value");
  EXPECT_EQ(readDoubleCell(grid, 0, 6, '.'), 2.0);  // past the failure, one cell alone
  EXPECT_EQ(readFloatCell(grid, 0, 1, '.'), static_cast<float>(0.1L));
  EXPECT_THROW(readDoubleCells(grid, 0, -1, 1, '.'), ListIndexError);
}

// The number writers hand over the values their texts read back as: the column starts with
// them kept, and every read gives what converting the texts would.
TEST(GridNumbersTest, WrittenColumnsStartWithTheirValuesKept) {
  const double values[] = {1.0 / 3.0, -2.5E-30, 0.0, 1E300, std::numeric_limits<double>::infinity(), 7.0};
  StringGrid grid;
  grid.setColCount(1);
  grid.setRowCount(7);
  grid.setColumn(0, generalTextColumn(std::string_view("hdr"), values, 7, ','));
  const ColumnValues& kept = grid.columnValues(0);
  EXPECT_EQ(kept.first, 1);
  EXPECT_EQ(kept.separator, ',');
  ASSERT_EQ(kept.values.size(), 4u);  // up to the text of infinity, which does not read back
  EXPECT_TRUE(kept.stopped);
  for (int row = 1; row <= 4; ++row) {
    const long double text = textToFloat(grid.cellView(0, row), ',');
    EXPECT_EQ(kept.values[static_cast<std::size_t>(row - 1)], text) << grid.cellView(0, row);
  }
  const CellNumbers<double> read = readDoubleCells(grid, 0, 1, 6, ',');
  EXPECT_EQ(read.values.size(), 4u);
  EXPECT_EQ(message(read.failure), "'INF' is not a valid floating point value");
  // Read with the other separator, the texts do not convert, as without kept values.
  EXPECT_EQ(message(readDoubleCells(grid, 0, 1, 1, '.').failure),
            "'0,3333333' is not a valid floating point value");

  // A column not handed over whole, or texts written without their values, keeps nothing.
  GridColumn mixed;
  const long double third = 1.0L / 3.0L;
  mixed.appendWithValue("0.333", &third, '.');
  mixed.append("5");
  grid.setRowCount(2);
  grid.setColumn(0, std::move(mixed));
  EXPECT_TRUE(grid.columnValues(0).empty());
  EXPECT_EQ(readDoubleCells(grid, 0, 0, 1, '.').values, (std::vector<double>{0.333, 5.0}));
}

// A written column of general texts is kept as the values its texts read back as: it reads,
// shows, saves and changes as the written texts do. A column with a text that reads back as a
// subnormal value, or with a non-finite value, is written out instead, with the same texts.
TEST(GridNumbersTest, GeneralTextsKeptAsValuesActAsTheirTexts) {
  using Texts = std::vector<std::string>;
  const std::vector<long double> cases[] = {
      {1.0L / 3.0L, -2.5E-30L, 0.0L, -0.0L, 1E300L, 7.0L, 123456789.0L, LDBL_MAX},
      {0.5L, 1E-4940L, -4.0L},                                      // reads back subnormal
      {0.5L, std::numeric_limits<long double>::infinity(), -4.0L},  // "INF"
  };
  for (const std::vector<long double>& values : cases) {
    Texts texts = {"hdr"};
    for (const long double v : values) texts.push_back(generalText(v, 7, ','));
    SCOPED_TRACE(texts[2]);
    const int rows = static_cast<int>(texts.size());
    StringGrid grid;
    grid.setColCount(1);
    grid.setRowCount(rows);
    grid.setColumn(0, generalTextColumn(std::string_view("hdr"), values, 7, ','));
    std::string scratch;
    for (int row = 0; row < rows; ++row) {
      EXPECT_EQ(grid.model()->data(grid.model()->index(row, 0), Qt::DisplayRole).toString().toStdString(),
                texts[static_cast<std::size_t>(row)]);
      EXPECT_EQ(grid.cellView(0, row, scratch), texts[static_cast<std::size_t>(row)]);
    }
    // Read with the texts' separator: what converting each text gives, up to the first that
    // does not convert; with the other one the first text does not convert.
    const CellNumbers<long double> read = readExtendedCells(grid, 0, 1, rows - 1, ',');
    for (std::size_t i = 0; i < read.values.size(); ++i)
      EXPECT_EQ(read.values[i], textToFloat(texts[i + 1], ',')) << texts[i + 1];
    EXPECT_EQ(read.complete(), texts[2] != "INF");
    EXPECT_EQ(readDoubleCell(grid, 0, 1, ','), static_cast<double>(textToFloat(texts[1], ',')));
    EXPECT_EQ(message(readDoubleCells(grid, 0, 1, 1, '.').failure),
              "'" + texts[1] + "' is not a valid floating point value");

    const std::string_view header = grid.cellView(0, 0);
    EXPECT_EQ(grid.columnTexts(0), texts);
    EXPECT_EQ(header, "hdr");  // still valid: writing out the texts moves no other cell
    grid.setCell(0, 2, "x");
    texts[2] = "x";
    EXPECT_EQ(grid.columnTexts(0), texts);
    EXPECT_EQ(message(readExtendedCells(grid, 0, 1, 2, ',').failure),
              "'x' is not a valid floating point value");
    grid.setRowCount(3);
    grid.setRowCount(4);
    EXPECT_EQ(grid.columnTexts(0), (Texts{"hdr", texts[1], "x", ""}));
  }

  // Shrunk, cleared, or handed over below the first row, a kept column writes its texts.
  const long double values[] = {0.25L, -1.5L, 2E-7L};
  const Texts texts = {"0,25", "-1,5", "2E-7"};
  StringGrid grid;
  grid.setColCount(1);
  grid.setRowCount(3);
  grid.setColumn(0, generalTextColumn(std::nullopt, values, 7, ','));
  grid.setRowCount(2);
  grid.setRowCount(4);
  EXPECT_EQ(grid.columnTexts(0), (Texts{"0,25", "-1,5", "", ""}));
  grid.setColumn(0, generalTextColumn(std::nullopt, values, 7, ','), 1);
  EXPECT_EQ(grid.columnTexts(0), (Texts{"0,25", "0,25", "-1,5", "2E-7"}));
  grid.setColumn(0, generalTextColumn(std::nullopt, std::span<const long double>(values, 2), 7, ','), 2);
  EXPECT_EQ(grid.columnTexts(0), (Texts{"0,25", "0,25", "0,25", "-1,5"}));
  EXPECT_EQ(readDoubleCells(grid, 0, 0, 3, ',').values, (std::vector<double>{0.25, 0.25, 0.25, -1.5}));
  grid.clearColumn(0);
  EXPECT_EQ(grid.columnTexts(0), (Texts{"", "", "", ""}));
}

// Row numbers kept as a rule read, show and change as written-out texts do.
TEST(GridNumbersTest, RowNumbersKeptAsARule) {
  StringGrid grid;
  grid.setColCount(2);
  grid.setRowCount(5);
  grid.setFixedCols(1);
  grid.setColumn(0, rowNumberColumn(std::string_view("No"), 99, 4));
  EXPECT_EQ(grid.model()->headerData(3, Qt::Vertical, Qt::DisplayRole).toString(), QStringLiteral("101"));
  EXPECT_EQ(readDoubleCells(grid, 0, 1, 4, '.').values, (std::vector<double>{99, 100, 101, 102}));
  EXPECT_EQ(message(readDoubleCells(grid, 0, 0, 4, '.').failure), "'No' is not a valid floating point value");
  const std::string_view header = grid.cellView(0, 0);
  EXPECT_EQ(grid.cellView(0, 2), "100");
  EXPECT_EQ(header, "No");  // still valid: writing out the rule's texts moves no other cell
  using Texts = std::vector<std::string>;
  EXPECT_EQ(grid.columnTexts(0), (Texts{"No", "99", "100", "101", "102"}));
  grid.setCell(0, 2, "x");
  grid.setRowCount(4);
  EXPECT_EQ(grid.columnTexts(0), (Texts{"No", "99", "x", "101"}));
  grid.setRowCount(6);
  EXPECT_EQ(grid.columnTexts(0), (Texts{"No", "99", "x", "101", "", ""}));

  // A builder's numbers stay in order with the texts around them.
  GridColumn column;
  column.appendNumbers(-2, 2);
  column.append("a");
  column.appendNumbers(1, 1);
  column.appendNumbers(2, 2);
  grid.setColumn(0, std::move(column));
  EXPECT_EQ(grid.columnTexts(0), (Texts{"-2", "-1", "a", "1", "2", "3"}));
}

}  // namespace
}  // namespace kovia
