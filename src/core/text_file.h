// Text files written by the program: Windows-1252 bytes, CR LF after every line
// (the last included), and atomic replacement of the target.
#pragma once

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace kovia {

// Encodes UTF-8 text (the program's own literals) as Windows-1252. Characters that
// Windows-1252 cannot hold become '?', as does each ill-formed UTF-8 sequence. The C1
// control characters U+0081, U+008D, U+008F, U+0090 and U+009D encode to the bytes of the
// same value, so that fromWindows1252 followed by this gives back every byte.
std::string toWindows1252(std::string_view utf8);

// Decodes Windows-1252 bytes (cell texts as read from a file) to UTF-8 for display.
std::string fromWindows1252(std::string_view bytes);

// Splits bytes into lines as the line store reads a file: a line ends with CR LF, LF or
// CR; a line break after the last line is optional and adds no line; no bytes, no lines.
// The lines keep their bytes (no decoding).
std::vector<std::string> splitLines(std::string_view bytes);

// Joins lines with CR LF after every line, the last included.
std::string joinCrLf(const std::vector<std::string>& lines);

// Raised when a file cannot be written; what() is the message given, which for
// replaceFileAtomically is the platform's "Cannot create file <path>".
// systemError() is the errno value of the system call that failed (0 when the write was
// refused by the program's own checks).
class FileWriteError : public std::runtime_error {
 public:
  FileWriteError(std::string path, const std::string& message, int systemError = 0);
  const std::string& path() const noexcept { return path_; }
  int systemError() const noexcept { return systemError_; }

 private:
  std::string path_;
  int systemError_;
};

// The reason an errno value gives, in Spanish ("no queda espacio en el disco", "permiso
// denegado", ...); an unusual value gives "error del sistema <n>".
std::string systemErrorText(int error);

// The first failed replacement (replaceFileAtomically) of any thread while a watch lives:
// the path as given and the errno value (0 when refused by the checks). Watches do not nest.
struct WriteFailure {
  std::string path;
  int systemError = 0;
};
class WriteFailureWatch {
 public:
  WriteFailureWatch();
  ~WriteFailureWatch();
  WriteFailureWatch(const WriteFailureWatch&) = delete;
  WriteFailureWatch& operator=(const WriteFailureWatch&) = delete;
  std::optional<WriteFailure> first() const;
};

// True when an in-place write to `path` could be opened: the target is not a folder,
// an existing target is writable, and its folder exists and is writable.
bool canWriteInPlace(const std::string& path);

// Replaces the file at `path` with `bytes`, atomically: the bytes go to a new temporary
// file in the target's folder (flushed and synced), which is then renamed over the target.
// A symbolic link is followed to the real file, whose permissions are kept. A target
// that canWriteInPlace refuses is refused before anything is written. On any failure the
// old file stays whole, no temporary file is left behind, and FileWriteError is thrown.
// The temporary is registered with the interruption cleanup (core/interrupt_cleanup.h)
// for as long as it exists, so an interrupted replacement leaves no temporary either.
void replaceFileAtomically(const std::string& path, std::string_view bytes);

// The bytes of a file handed over piece by piece, in order: `bytes(put)` calls put with each.
using FileBytes = std::function<void(const std::function<void(std::string_view)>& put)>;
// As replaceFileAtomically(path, bytes), without the whole file in memory at once. An
// exception from `bytes` leaves the old file and no temporary, and goes on to the caller.
void replaceFileAtomically(const std::string& path, const FileBytes& bytes);

// While one lives, replaceFileAtomically leaves out both syncs (the new file's bytes and the
// folder's entry) for files whose folder is `folder`: the owner of that folder makes them
// durable in one pass once every file is written (FileSetTransaction's staging folder).
class SyncDeferredIn {
 public:
  explicit SyncDeferredIn(std::string folder);
  ~SyncDeferredIn();
  SyncDeferredIn(const SyncDeferredIn&) = delete;
  SyncDeferredIn& operator=(const SyncDeferredIn&) = delete;

 private:
  std::string folder_;
};

// Tests only: `hook` (nullptr for none) runs in every replacement once the temporary file
// `temporary` is complete and closed, just before it is renamed over the target.
void setReplacementHookForTesting(void (*hook)(const char* temporary));

}  // namespace kovia
