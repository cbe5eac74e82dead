// Windows-1252 text and atomic replacement of written files.
#include "core/text_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <functional>
#include <mutex>
#include <random>
#include <vector>

#include "core/interrupt_cleanup.h"
#include "core/utf8.h"

namespace kovia {

namespace {

void (*replacementHook)(const char*) = nullptr;

// Code points of the bytes 0x80..0x9F. The five bytes Windows-1252 leaves undefined map to
// the C1 control code points of the same value, so every byte decodes and encodes back.
constexpr char32_t kHighControls[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                        0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                        0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                        0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

char encodeCodePoint(char32_t cp) {
  if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<char>(cp);
  for (int i = 0; i < 32; ++i) {
    if (kHighControls[i] == cp) return static_cast<char>(0x80 + i);
  }
  return '?';
}

// Decodes one UTF-8 character at `i`. Returns the number of bytes used; `cp` is -1 for an
// ill-formed sequence, which then covers its longest well-formed beginning (at least one
// byte), as a replacement character would.
std::size_t decodeUtf8(std::string_view s, std::size_t i, long& cp) {
  const Utf8Char c = utf8CharAt(s, i);
  cp = c.valid ? static_cast<long>(c.cp) : -1;
  return c.length;
}

std::string folderOf(const std::string& path) {
  const auto slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

std::string fileNameOf(const std::string& path) {
  const auto slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Follows symbolic links to the file they finally name (which may not exist yet).
// False when the chain is too long or cannot be read.
bool resolveLinks(const std::string& path, std::string& target) {
  target = path;
  for (int hops = 0; hops < 40; ++hops) {
    struct stat st;
    if (lstat(target.c_str(), &st) != 0) return errno == ENOENT;
    if (!S_ISLNK(st.st_mode)) return true;
    std::string link(static_cast<std::size_t>(st.st_size > 0 ? st.st_size : 255) + 1, '\0');
    const ssize_t n = readlink(target.c_str(), link.data(), link.size());
    if (n < 0 || static_cast<std::size_t>(n) >= link.size()) return false;
    link.resize(static_cast<std::size_t>(n));
    target = (!link.empty() && link[0] == '/') ? link : folderOf(target) + "/" + link;
  }
  return false;
}

// Write permission judged by the mode bits as well as by access(): the superuser passes
// every access() check, yet a file or folder with no write bit at all is read-only to the
// operator, and is refused for everyone alike.
bool writable(const std::string& path, const struct stat& st, int extraAccess) {
  if ((st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) return false;
  return access(path.c_str(), W_OK | extraAccess) == 0;
}

// The checks of canWriteInPlace on a path whose links are already followed. `existing`
// tells whether the target exists; `targetStat` then holds its status.
bool targetAccepted(const std::string& target, bool& existing, struct stat& targetStat) {
  existing = false;
  if (target.empty() || target.back() == '/') return false;
  if (stat(target.c_str(), &targetStat) == 0) {
    existing = true;
    if (!S_ISREG(targetStat.st_mode) || !writable(target, targetStat, 0)) return false;
  } else if (errno != ENOENT) {
    return false;
  }
  const std::string folder = folderOf(target);
  struct stat folderStat;
  if (stat(folder.c_str(), &folderStat) != 0 || !S_ISDIR(folderStat.st_mode)) return false;
  return writable(folder, folderStat, X_OK);
}

std::mutex watchMutex;
bool watching = false;
std::optional<WriteFailure> watchedFailure;

// Folders whose new files are synced later, by their owner (SyncDeferredIn).
std::mutex deferredMutex;
std::vector<std::string> deferredFolders;

bool syncDeferredIn(const std::string& folder) {
  const std::lock_guard lock(deferredMutex);
  return std::find(deferredFolders.begin(), deferredFolders.end(), folder) != deferredFolders.end();
}

[[noreturn]] void refuse(const std::string& path, int error = 0) {
  {
    const std::lock_guard lock(watchMutex);
    if (watching && !watchedFailure) watchedFailure = WriteFailure{path, error};
  }
  throw FileWriteError(path, "Cannot create file " + path, error);
}

// Creates a new file beside the target, named after it with a random suffix; the mode
// 0666 lets the process umask give a new file its usual permissions.
int createTemporary(const std::string& target, std::string& name) {
  static std::mt19937_64 generator(
      std::random_device{}() ^ static_cast<std::uint64_t>(getpid()) ^
      static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
  constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  // A long target name is shortened in the temporary name only, which must stay within
  // the file system's name limit; the target keeps its full name.
  const std::string stem = folderOf(target) + "/." + fileNameOf(target).substr(0, 200) + ".";
  for (int attempt = 0; attempt < 100; ++attempt) {
    name = stem;
    for (int i = 0; i < 8; ++i) name += kLetters[generator() % (sizeof kLetters - 1)];
    const int fd = open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

bool writeAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

}  // namespace

void setReplacementHookForTesting(void (*hook)(const char* temporary)) {
  replacementHook = hook;
}

std::string toWindows1252(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  std::size_t i = 0;
  while (i < utf8.size()) {
    long cp;
    i += decodeUtf8(utf8, i, cp);
    out += cp < 0 ? '?' : encodeCodePoint(static_cast<char32_t>(cp));
  }
  return out;
}

std::string fromWindows1252(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size() + bytes.size() / 4);
  for (const char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x80) {
      out += c;
    } else if (byte < 0xA0) {
      appendUtf8(out, kHighControls[byte - 0x80]);
    } else {
      appendUtf8(out, byte);
    }
  }
  return out;
}

std::vector<std::string> splitLines(std::string_view bytes) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  const std::size_t n = bytes.size();
  for (std::size_t i = 0; i < n; ++i) {
    const char c = bytes[i];
    if (c != '\r' && c != '\n') continue;
    lines.emplace_back(bytes.substr(start, i - start));
    if (c == '\r' && i + 1 < n && bytes[i + 1] == '\n') ++i;
    start = i + 1;
  }
  if (start < n) lines.emplace_back(bytes.substr(start));
  return lines;
}

std::string joinCrLf(const std::vector<std::string>& lines) {
  std::size_t size = 0;
  for (const auto& line : lines) size += line.size() + 2;
  std::string out;
  out.reserve(size);
  for (const auto& line : lines) {
    out += line;
    out += "\r\n";
  }
  return out;
}

FileWriteError::FileWriteError(std::string path, const std::string& message, int systemError)
    : std::runtime_error(message), path_(std::move(path)), systemError_(systemError) {}

std::string systemErrorText(int error) {
  switch (error) {
    case ENOSPC:
      return "no queda espacio en el disco";
    case EDQUOT:
      return "se agotó la cuota de disco";
    case EFBIG:
      return "el archivo excede el tamaño máximo permitido";
    case EACCES:
    case EPERM:
      return "permiso denegado";
    case EROFS:
      return "el sistema de archivos es de sólo lectura";
    case EIO:
      return "error de entrada/salida";
    case ENOENT:
      return "no existe el archivo o la carpeta";
    case ENOTDIR:
      return "una parte de la ruta no es una carpeta";
    case EISDIR:
      return "es una carpeta";
    case ENAMETOOLONG:
      return "el nombre es demasiado largo";
    case ELOOP:
      return "demasiados enlaces simbólicos";
    case EMFILE:
    case ENFILE:
      return "demasiados archivos abiertos";
    case EEXIST:
      return "el archivo ya existe";
    case EXDEV:
      return "el destino está en otro sistema de archivos";
    default:
      return "error del sistema " + std::to_string(error);
  }
}

WriteFailureWatch::WriteFailureWatch() {
  const std::lock_guard lock(watchMutex);
  watching = true;
  watchedFailure.reset();
}

WriteFailureWatch::~WriteFailureWatch() {
  const std::lock_guard lock(watchMutex);
  watching = false;
  watchedFailure.reset();
}

std::optional<WriteFailure> WriteFailureWatch::first() const {
  const std::lock_guard lock(watchMutex);
  return watchedFailure;
}

SyncDeferredIn::SyncDeferredIn(std::string folder) : folder_(std::move(folder)) {
  const std::lock_guard lock(deferredMutex);
  deferredFolders.push_back(folder_);
}

SyncDeferredIn::~SyncDeferredIn() {
  const std::lock_guard lock(deferredMutex);
  const auto it = std::find(deferredFolders.begin(), deferredFolders.end(), folder_);
  if (it != deferredFolders.end()) deferredFolders.erase(it);
}

bool canWriteInPlace(const std::string& path) {
  std::string target;
  if (!resolveLinks(path, target)) return false;
  bool existing;
  struct stat st;
  return targetAccepted(target, existing, st);
}

namespace {

// Writes a file's bytes through a buffer, piece by piece; the first failure stops it.
class PieceWriter {
 public:
  explicit PieceWriter(int fd) : fd_(fd) { buffer_.reserve(kBuffer); }
  void put(std::string_view piece) {
    if (!ok_) return;
    if (buffer_.size() + piece.size() > kBuffer) flush();
    if (piece.size() >= kBuffer) {
      ok_ = ok_ && writeAll(fd_, piece);
    } else {
      buffer_.append(piece);
    }
  }
  bool finish() {
    flush();
    return ok_;
  }

 private:
  static constexpr std::size_t kBuffer = std::size_t{1} << 20;
  void flush() {
    ok_ = ok_ && writeAll(fd_, buffer_);
    buffer_.clear();
  }
  int fd_;
  bool ok_ = true;
  std::string buffer_;
};

void replaceWith(const std::string& path, const std::function<bool(int fd)>& write);

}  // namespace

void replaceFileAtomically(const std::string& path, std::string_view bytes) {
  replaceWith(path, [bytes](int fd) { return writeAll(fd, bytes); });
}

void replaceFileAtomically(const std::string& path, const FileBytes& bytes) {
  replaceWith(path, [&bytes](int fd) {
    PieceWriter writer(fd);
    bytes([&writer](std::string_view piece) { writer.put(piece); });
    return writer.finish();
  });
}

namespace {

void replaceWith(const std::string& path, const std::function<bool(int fd)>& write) {
  std::string target;
  if (!resolveLinks(path, target)) refuse(path, errno);
  bool existing;
  struct stat targetStat;
  if (!targetAccepted(target, existing, targetStat)) refuse(path);

  std::string temporary;
  int fd;
  int createError = 0;
  int registration = -1;
  {
    // Created and registered as one step for the interruption handler.
    const InterruptsHeld held;
    fd = createTemporary(target, temporary);
    if (fd >= 0) registration = registerTemporary(temporary);
    if (fd < 0) createError = errno;
  }
  if (fd < 0) refuse(path, createError);
  int error = 0;
  // The first failing call's errno, kept for the message.
  const auto check = [&error](bool done) {
    if (!done && error == 0) error = errno != 0 ? errno : EIO;
    return done;
  };
  bool ok;
  try {
    ok = check(write(fd));
  } catch (...) {
    // The bytes could not be made (no memory): no temporary stays behind.
    close(fd);
    const InterruptsHeld held;
    unlink(temporary.c_str());
    unregisterTemporary(registration);
    throw;
  }
  if (ok && existing) {
    // Keep the replaced file's owner (where allowed) and permissions. The owner goes first
    // because changing it clears set-id bits.
    if (targetStat.st_uid != geteuid() || targetStat.st_gid != getegid()) {
      (void)!fchown(fd, targetStat.st_uid, targetStat.st_gid);
    }
    ok = check(fchmod(fd, targetStat.st_mode & 07777) == 0);
  }
  const bool deferred = syncDeferredIn(folderOf(target));
  ok = ok && (deferred || check(fsync(fd) == 0));
  ok = check(close(fd) == 0) && ok;
  if (ok && replacementHook != nullptr) replacementHook(temporary.c_str());
  {
    // Renamed (or removed) and unregistered as one step for the interruption handler.
    const InterruptsHeld held;
    ok = ok && check(rename(temporary.c_str(), target.c_str()) == 0);
    if (!ok) unlink(temporary.c_str());
    unregisterTemporary(registration);
  }
  if (!ok) refuse(path, error);
  if (deferred) return;
  // Make the rename itself durable; the new file is already complete, so a failure here
  // changes nothing for the caller.
  const int folder = open(folderOf(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder >= 0) {
    (void)fsync(folder);
    close(folder);
  }
}

}  // namespace

}  // namespace kovia
