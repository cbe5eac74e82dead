#include "platform/line_store.h"

#include <sys/stat.h>

#include <QStringList>
#include <bit>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <stdexcept>

#include "core/text_file.h"
#include "platform/messages.h"

namespace kovia {

FileOpenError::FileOpenError(const std::string& path)
    : std::runtime_error("No se puede abrir el archivo " + path), path_(path) {}

void LineStore::loadFromFile(const std::string& path) {
  struct Closer {
    void operator()(std::FILE* f) const { std::fclose(f); }
  };
  std::unique_ptr<std::FILE, Closer> file(std::fopen(path.c_str(), "rb"));
  if (!file) throw FileOpenError(path);
  // The whole file into one buffer: sized from the file (which may still grow or shrink
  // while it is read), then read to its end.
  LargeBytes bytes;
  struct stat info {};
  if (fstat(fileno(file.get()), &info) == 0 && S_ISREG(info.st_mode) && info.st_size > 0)
    bytes.reserve(static_cast<std::size_t>(info.st_size) + 1);
  char buffer[1 << 16];
  std::size_t got = 0;
  while ((got = std::fread(buffer, 1, sizeof buffer, file.get())) > 0) bytes.append(buffer, got);
  // A folder opens on some systems but cannot be read: that is an unreadable file too.
  if (std::ferror(file.get())) throw FileOpenError(path);
  bytes_ = std::move(bytes);
  split();
}

void LineStore::loadFromBytes(std::string_view bytes) {
  LargeBytes copy(bytes.begin(), bytes.end());
  bytes_ = std::move(copy);
  split();
}

std::uint64_t LineStore::pack(Span span) {
  // 2^40 bytes: far beyond what a line store holds in memory.
  if (span.offset >= (std::size_t{1} << (64 - kLengthBits)))
    throw std::length_error("Las líneas no pueden pasar de 1 TiB: el archivo es demasiado grande.");
  std::size_t length = span.length;
  if (length >= kLongLine) {
    longLines_[span.offset] = span.length;
    length = kLongLine;
  }
  return (static_cast<std::uint64_t>(span.offset) << kLengthBits) | length;
}

namespace {

// The first CR or LF at or after `i` (n when none), eight bytes at a time.
std::size_t nextBreak(const char* bytes, std::size_t i, std::size_t n) {
  constexpr std::uint64_t kOnes = 0x0101010101010101u;
  constexpr std::uint64_t kHighs = 0x8080808080808080u;
  if constexpr (std::endian::native == std::endian::little) {
    for (; i + 8 <= n; i += 8) {
      std::uint64_t word;
      std::memcpy(&word, bytes + i, 8);
      // A byte of lf (cr) is zero exactly where the word holds LF (CR). The classic test sets
      // the high bit of each zero byte, and may set it in a byte above a zero one, never below:
      // the lowest bit set is the first break in the word.
      const std::uint64_t lf = word ^ (kOnes * '\n');
      const std::uint64_t cr = word ^ (kOnes * '\r');
      const std::uint64_t found = ((lf - kOnes) & ~lf & kHighs) | ((cr - kOnes) & ~cr & kHighs);
      if (found != 0) return i + static_cast<std::size_t>(std::countr_zero(found)) / 8;
    }
  }
  for (; i < n; ++i) {
    if (bytes[i] == '\r' || bytes[i] == '\n') return i;
  }
  return n;
}

}  // namespace

void LineStore::split() {
  // The rule of splitLines: CR LF, LF or CR end a line; text after the last break is a line.
  spans_.clear();
  longLines_.clear();
  live_ = 0;
  const char* const begin = bytes_.data();
  const std::size_t n = bytes_.size();
  // Room for lines of eight bytes and more: what is not used costs only address space.
  spans_.reserve(n / 8 + 1);
  std::size_t start = 0;
  for (std::size_t i = nextBreak(begin, 0, n); i < n; i = nextBreak(begin, i + 1, n)) {
    const char c = begin[i];
    spans_.push_back(pack({start, i - start}));
    live_ += i - start;
    if (c == '\r' && i + 1 < n && begin[i + 1] == '\n') ++i;
    start = i + 1;
  }
  if (start < n) {
    spans_.push_back(pack({start, n - start}));
    live_ += n - start;
  }
  changed();
}

void LineStore::changed() {
  if (!lines_.empty()) std::vector<std::string>().swap(lines_);
  linesMade_ = spans_.empty();
}

LineStore::Span LineStore::store(std::string_view text) {
  if (!text.empty() && text.data() >= bytes_.data() && text.data() < bytes_.data() + bytes_.size()) {
    const std::string copy(text);  // a line of this store: copied before the buffer moves
    return store(copy);
  }
  // Deleted and replaced lines leave unused bytes: compact when they are most of the buffer.
  if (bytes_.size() > 2 * live_ + 65536) {
    LargeBytes compacted;
    compacted.reserve(live_ + live_ / 2 + text.size());
    std::unordered_map<std::size_t, std::size_t> longLines;
    longLines.swap(longLines_);
    for (std::uint64_t& packed : spans_) {
      const std::size_t offset = static_cast<std::size_t>(packed >> kLengthBits);
      std::size_t length = static_cast<std::size_t>(packed & kLongLine);
      if (length == kLongLine) length = longLines.at(offset);
      const std::size_t moved = compacted.size();
      compacted.append(bytes_, offset, length);
      packed = pack({moved, length});
    }
    bytes_ = std::move(compacted);
  }
  const Span span{bytes_.size(), text.size()};
  bytes_.append(text);
  live_ += text.size();
  return span;
}

std::string_view LineStore::lineView(int index) const {
  if (index < 0 || index >= count()) throw ListIndexError(index);
  return (*this)[index];
}

const std::vector<std::string>& LineStore::lines() const {
  if (!linesMade_) {
    lines_.clear();
    lines_.reserve(spans_.size());
    for (int i = 0; i < count(); ++i) lines_.emplace_back((*this)[i]);
    linesMade_ = true;
  }
  return lines_;
}

void LineStore::insert(int index, std::string_view text) {
  if (index < 0 || index > count()) throw ListIndexError(index);
  const std::uint64_t span = pack(store(text));
  spans_.insert(spans_.begin() + index, span);
  changed();
}

void LineStore::add(std::string_view text) {
  spans_.push_back(pack(store(text)));
  changed();
}

void LineStore::remove(int index) {
  if (index < 0 || index >= count()) throw ListIndexError(index);
  const Span span = this->span(index);
  live_ -= span.length;
  if (span.length >= kLongLine) longLines_.erase(span.offset);
  spans_.erase(spans_.begin() + index);
  changed();
}

void LineStore::clear() {
  LargeBytes().swap(bytes_);
  LargeVector<std::uint64_t>().swap(spans_);
  longLines_.clear();
  live_ = 0;
  changed();
}

std::string LineStore::text() const {
  std::string out;
  out.reserve(live_ + 2 * spans_.size());
  for (int i = 0; i < count(); ++i) {
    out += (*this)[i];
    out += "\r\n";
  }
  return out;
}

Memo::Memo(QWidget* parent, const QString& name) : QWidget(parent) {
  setObjectName(name);
  hide();
}

QString Memo::displayText() const {
  QStringList decoded;
  decoded.reserve(lines_.count());
  for (int i = 0; i < lines_.count(); ++i) decoded << QString::fromStdString(fromWindows1252(lines_[i]));
  return decoded.join(QLatin1Char('\n'));
}

void Memo::setDisplayText(const QString& text) {
  lines_.loadFromBytes(toWindows1252(text.toStdString()));
}

}  // namespace kovia
