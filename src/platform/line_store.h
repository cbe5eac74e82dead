// The line store: the ordered lines of a window's hidden memo Memo1.
//
// Lines keep the bytes read from the file (no decoding). A file's lines end with CR LF,
// LF or CR; a line break after the last line is optional and adds no line; an empty
// file has no lines.
//
// The store is one byte buffer (a loaded file's bytes as read) and an (offset, length) pair
// per line, so 10^6 lines cost no allocation per line; inserted and added lines go to the
// end of the buffer, and the buffer is compacted when deleted lines leave most of it unused.
#pragma once

#include <QString>
#include <QWidget>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/text_file.h"  // splitLines
#include "platform/large_buffer.h"

namespace kovia {

// Raised when a file cannot be opened or read; what() names the path.
class FileOpenError : public std::runtime_error {
 public:
  explicit FileOpenError(const std::string& path);
  const std::string& path() const noexcept { return path_; }

 private:
  std::string path_;
};

class LineStore {
 public:
  // Replaces the lines with those of the file at `path` (a path in UTF-8). Throws
  // FileOpenError ("No se puede abrir el archivo <path>") when the file cannot be opened
  // or read; the lines are then unchanged.
  void loadFromFile(const std::string& path);
  // Replaces the lines with those of `bytes`.
  void loadFromBytes(std::string_view bytes);

  int count() const { return static_cast<int>(spans_.size()); }
  // Line `index`; throws ListIndexError outside 0 .. count()-1.
  std::string line(int index) const { return std::string(lineView(index)); }
  // As line, without a copy; valid until the next change of the store.
  std::string_view lineView(int index) const;
  // Line `index` without the bounds check. REQUIRES: 0 <= index < count().
  std::string_view operator[](int index) const {
    const Span span = this->span(index);
    return std::string_view(bytes_.data() + span.offset, span.length);
  }
  // Every line as a string: made on the first call after a change, kept until the next one.
  // The bulk readers use lineView or operator[] instead.
  const std::vector<std::string>& lines() const;
  // The bytes of every line together (the sum of their lengths).
  std::size_t byteCount() const { return live_; }

  // Where each line lies: line i is the `length` bytes at `offset` of buffer().
  struct Span {
    std::size_t offset = 0;
    std::size_t length = 0;
  };
  std::string_view buffer() const { return bytes_; }
  // REQUIRES: 0 <= index < count().
  Span span(int index) const {
    const std::uint64_t packed = spans_[static_cast<std::size_t>(index)];
    const std::size_t offset = static_cast<std::size_t>(packed >> kLengthBits);
    const std::size_t length = static_cast<std::size_t>(packed & kLongLine);
    return {offset, length == kLongLine ? longLines_.at(offset) : length};
  }

  // Inserts `text` before line `index` (index == count() appends). Throws ListIndexError
  // outside 0 .. count().
  void insert(int index, std::string_view text);
  void add(std::string_view text);
  // Deletes line `index`; throws ListIndexError outside 0 .. count()-1.
  void remove(int index);
  void clear();

  // The lines joined with CR LF after every line, the last included.
  std::string text() const;

 private:
  void split();  // the lines of bytes_ as read
  Span store(std::string_view text);
  void changed();
  // A line's place in 8 bytes: the offset in the high 40 bits, the length in the low 24; a
  // line of kLongLine bytes or more has kLongLine there and its length in longLines_, by
  // offset (a loaded line never shares its offset with another line that long).
  static constexpr int kLengthBits = 24;
  static constexpr std::size_t kLongLine = (std::size_t{1} << kLengthBits) - 1;
  std::uint64_t pack(Span span);

  LargeBytes bytes_;
  LargeVector<std::uint64_t> spans_;
  std::unordered_map<std::size_t, std::size_t> longLines_;
  std::size_t live_ = 0;  // bytes of bytes_ that belong to a line
  mutable std::vector<std::string> lines_;
  mutable bool linesMade_ = true;  // lines_ holds every line
};

// The hidden memo: a widget that is never shown and holds a line store.
class Memo : public QWidget {
  Q_OBJECT
  Q_PROPERTY(QString text READ displayText)

 public:
  explicit Memo(QWidget* parent = nullptr, const QString& name = QStringLiteral("Memo1"));

  LineStore& Lines() { return lines_; }
  const LineStore& Lines() const { return lines_; }

  // The lines decoded for display, joined with line feeds.
  QString displayText() const;
  // Replaces the lines with `text` (encoded as Windows-1252), as typing into the memo does.
  void setDisplayText(const QString& text);

 private:
  LineStore lines_;
};

}  // namespace kovia
