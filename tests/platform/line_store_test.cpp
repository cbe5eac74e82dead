// The line store of the hidden memo: line ends, the final line break, bytes kept,
// unreadable files, and index errors.
#include "platform/line_store.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <cstdint>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "platform/messages.h"
#include "window_testing.h"

namespace kovia {
namespace {

using Lines = std::vector<std::string>;

TEST(LineStore, SplitsEveryKindOfLineEnd) {
  struct Case {
    const char* name;
    std::string bytes;
    Lines lines;
  };
  const Case cases[] = {
      {"CR LF", "10\r\n20\r\n30", {"10", "20", "30"}},
      {"LF", "10\n20\n30", {"10", "20", "30"}},
      {"CR", "10\r20\r30", {"10", "20", "30"}},
      {"final CR LF adds no line", "10\r\n20\r\n", {"10", "20"}},
      {"final LF adds no line", "10\n20\n", {"10", "20"}},
      {"final CR adds no line", "10\r20\r", {"10", "20"}},
      {"mixed", "1\r\n2\n3\r4", {"1", "2", "3", "4"}},
      {"empty line in the middle", "1\r\n\r\n3\r\n", {"1", "", "3"}},
      {"LF CR is two breaks", "1\n\r2", {"1", "", "2"}},
      {"empty file", "", {}},
      {"only a break", "\r\n", {""}},
      {"blanks and bytes kept", " 1,5 \r\n\xE9\t", {" 1,5 ", "\xE9\t"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LineStore store;
    store.loadFromBytes(c.bytes);
    EXPECT_EQ(store.lines(), c.lines);
    EXPECT_EQ(store.count(), static_cast<int>(c.lines.size()));
  }
}

// The breaks are found eight bytes at a time: every position of CR and LF in a word, CR LF
// across two words, and bytes with the high bit set (0x8A, 0x8D, 0xFF) next to them, against
// the one rule of the core.
TEST(LineStore, SplitsAsTheCoreRuleOnRandomBytes) {
  const char alphabet[] = {'a', '\r', '\n', '\x8a', '\x8d', '\xff', '\x0b', '1'};
  std::uint32_t state = 7;
  for (int i = 0; i < 3000; ++i) {
    std::string bytes;
    const int length = i % 70;
    for (int k = 0; k < length; ++k) {
      state = state * 1664525u + 1013904223u;
      bytes.push_back(alphabet[(state >> 24) % sizeof alphabet]);
    }
    LineStore store;
    store.loadFromBytes(bytes);
    ASSERT_EQ(store.lines(), splitLines(bytes)) << i;
  }
}

TEST(LineStore, LoadsFilesAndRefusesUnreadableOnes) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const std::string path = dir.filePath(QStringLiteral("datos.txt")).toStdString();
  std::ofstream(path, std::ios::binary) << "9999999.5\r\n10000000.25\r\n";
  LineStore store;
  store.loadFromFile(path);
  EXPECT_EQ(store.lines(), (Lines{"9999999.5", "10000000.25"}));

  const std::string missing = dir.filePath(QStringLiteral("no_existe.txt")).toStdString();
  EXPECT_THROW_MSG(store.loadFromFile(missing), FileOpenError, "No se puede abrir el archivo " + missing);
  EXPECT_THROW(store.loadFromFile(dir.path().toStdString()), FileOpenError);  // a folder
  EXPECT_EQ(store.count(), 2);  // a failed load leaves the lines as they were
}

TEST(LineStore, InsertAndRemoveByIndex) {
  LineStore store;
  store.loadFromBytes("10\n20\n30\n");
  store.insert(1, "15");
  store.insert(4, "40");  // at the end
  store.remove(0);
  EXPECT_EQ(store.lines(), (Lines{"15", "20", "30", "40"}));
  EXPECT_EQ(store.text(), "15\r\n20\r\n30\r\n40\r\n");

  struct Case {
    const char* what;
    std::function<void()> action;
    const char* message;
  };
  const Case cases[] = {
      {"line -1", [&] { (void)store.line(-1); }, "List index out of bounds (-1)"},
      {"line past the end", [&] { (void)store.line(4); }, "List index out of bounds (4)"},
      {"insert past the end", [&] { store.insert(6, "x"); }, "List index out of bounds (6)"},
      {"remove -1", [&] { store.remove(-1); }, "List index out of bounds (-1)"},
      {"remove past the end", [&] { store.remove(4); }, "List index out of bounds (4)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_THROW_MSG(c.action(), ListIndexError, c.message);
  }
  EXPECT_EQ(store.count(), 4);
}

// The store is one buffer: lines added from its own lines, and many deletions (which compact
// the buffer), must keep every line's bytes.
TEST(LineStore, EditsKeepEveryLineInTheOneBuffer) {
  LineStore store;
  std::string bytes;
  for (int i = 0; i < 20000; ++i) bytes += std::to_string(i) + "\r\n";
  store.loadFromBytes(bytes);
  store.add(store[1]);                 // a view of the buffer being appended to
  store.insert(0, store.lineView(2));  // and inserted
  for (int i = 0; i < 19990; ++i) store.remove(1);
  EXPECT_EQ(store.lines(), (Lines{"2", "19990", "19991", "19992", "19993", "19994", "19995", "19996", "19997",
                                  "19998", "19999", "1"}));
  EXPECT_EQ(store.byteCount(), 1u + 5 * 10 + 1);
  store.add(store[0]);  // compacts the buffer the view points into
  EXPECT_EQ(store.line(12), "2");
  EXPECT_EQ(store.lines().back(), "2");  // the list of strings follows the change
}

// Lines of 16 MiB and more keep their length apart from the line's place: loaded, inserted,
// moved by a compaction and removed, each reads back whole.
TEST(LineStore, LinesOfSixteenMebibytesAndMore) {
  const std::size_t big = std::size_t{1} << 24;
  const std::string longA(big - 1, 'a');  // the first length that does not fit beside the offset
  const std::string longB(big * 3, 'b');
  LineStore store;
  store.loadFromBytes("x\r\n" + longA + "\n\n" + longB);
  ASSERT_EQ(store.count(), 4);
  EXPECT_EQ(store[1].size(), longA.size());
  EXPECT_EQ(store[1], longA);
  EXPECT_EQ(store[2], "");
  EXPECT_EQ(store[3], longB);
  EXPECT_EQ(store.byteCount(), 1 + longA.size() + longB.size());

  const std::string longC(big, 'c');
  store.insert(1, longC);
  store.add("");
  store.remove(2);  // longA goes: most of the buffer is unused now
  store.remove(3);  // and longB
  store.add("y");   // compacts
  ASSERT_EQ(store.count(), 5);
  EXPECT_EQ(store[0], "x");
  EXPECT_EQ(store[1], longC);
  EXPECT_EQ(store[2], "");
  EXPECT_EQ(store[3], "");
  EXPECT_EQ(store[4], "y");
  EXPECT_EQ(store.byteCount(), 2 + longC.size());
  EXPECT_EQ(store.buffer().size(), 2 + longC.size());
}

TEST(Memo, IsHiddenAndTypingReplacesItsLines) {
  Memo memo;
  EXPECT_EQ(memo.objectName(), QStringLiteral("Memo1"));
  EXPECT_TRUE(memo.isHidden());
  memo.setDisplayText(QStringLiteral("1,5\nvalor é"));
  EXPECT_EQ(memo.Lines().lines(), (Lines{"1,5", "valor \xE9"}));
  EXPECT_EQ(memo.displayText(), QStringLiteral("1,5\nvalor é"));
}

}  // namespace
}  // namespace kovia
