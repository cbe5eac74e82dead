#include "core/file_set.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "core/interrupt_cleanup.h"
#include "core/text_file.h"

namespace kovia {

namespace {

// The link to a replaced file, kept in the staging folder while the set is moved.
std::string backupName(const std::string& name) {
  return ".anterior." + name;
}

[[noreturn]] void fail(const std::string& path, int error) {
  throw FileWriteError(path, "Cannot create file " + path, error);
}

}  // namespace

FileSetTransaction::FileSetTransaction(std::string folder) : folder_(std::move(folder)) {
  if (folder_.empty()) folder_.push_back('.');
  while (folder_.size() > 1 && folder_.back() == '/') folder_.pop_back();
  std::string pattern = folder_ + "/.kovia-guardado.XXXXXX";
  {
    // Created and registered as one step for the interruption handler.
    const InterruptsHeld held;
    if (mkdtemp(pattern.data()) == nullptr) fail(folder_, errno);
    staging_ = pattern;
    stagingSlot_ = registerTemporary(staging_);
  }
  deferredSync_.emplace(staging_);
}

FileSetTransaction::~FileSetTransaction() {
  if (!committed_) removeStaging();
}

std::string FileSetTransaction::stage(const std::string& name) {
  const std::string path = staging_ + "/" + name;
  names_.push_back(name);
  // Registered before anything creates it: the staging folder is this process's own.
  slots_.push_back(registerTemporary(path));
  backupSlots_.push_back(registerTemporary(staging_ + "/" + backupName(name)));
  return path;
}

std::string FileSetTransaction::target(const std::string& name) const {
  return folder_ + "/" + name;
}

void FileSetTransaction::commit() {
  const std::size_t count = names_.size();
  // One sync pass over the complete set: no file is moved over its target before its bytes
  // are on the disk.
  for (std::size_t i = 0; i < count; ++i) {
    const std::string staged = staging_ + "/" + names_[i];
    const int fd = open(staged.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) fail(staged, errno);
    const bool synced = fsync(fd) == 0;
    const int error = errno;
    close(fd);
    if (!synced) fail(staged, error);
  }
  const InterruptsHeld held;
  std::vector<bool> hadPrevious(count, false);
  for (std::size_t i = 0; i < count; ++i) {
    const std::string staged = staging_ + "/" + names_[i];
    struct stat stagedStat;
    if (lstat(staged.c_str(), &stagedStat) != 0 || !S_ISREG(stagedStat.st_mode)) fail(staged, errno);
    const std::string target = this->target(names_[i]);
    struct stat targetStat;
    if (lstat(target.c_str(), &targetStat) != 0) continue;
    hadPrevious[i] = true;
    if (S_ISREG(targetStat.st_mode)) (void)chmod(staged.c_str(), targetStat.st_mode & 07777);
    // A link to the previous file, to put it back if a later move fails; a file system
    // without hard links still gets the set, only without the way back.
    (void)link(target.c_str(), (staging_ + "/" + backupName(names_[i])).c_str());
  }
  for (std::size_t i = 0; i < count; ++i) {
    const std::string target = this->target(names_[i]);
    if (rename((staging_ + "/" + names_[i]).c_str(), target.c_str()) == 0) continue;
    const int error = errno;
    // Back to the previous set: the moved files give way to the files they replaced (where
    // no link could be made, the new file stays rather than nothing).
    for (std::size_t j = 0; j < i; ++j) {
      const std::string movedTarget = this->target(names_[j]);
      if (hadPrevious[j]) {
        (void)rename((staging_ + "/" + backupName(names_[j])).c_str(), movedTarget.c_str());
      } else {
        unlink(movedTarget.c_str());
      }
    }
    fail(target, error);
  }
  removeStaging();
  committed_ = true;
  // Make the moves durable.
  const int folder = open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder >= 0) {
    (void)fsync(folder);
    close(folder);
  }
}

void FileSetTransaction::removeStaging() noexcept {
  // Everything in the staging folder is this process's own: staged files, links to
  // previous files, and temporaries a writer left.
  if (DIR* dir = opendir(staging_.c_str())) {
    while (const dirent* entry = readdir(dir)) {
      if (std::strcmp(entry->d_name, ".") == 0 || std::strcmp(entry->d_name, "..") == 0) continue;
      unlinkat(dirfd(dir), entry->d_name, 0);
    }
    closedir(dir);
  }
  rmdir(staging_.c_str());
  for (const int slot : slots_) unregisterTemporary(slot);
  for (const int slot : backupSlots_) unregisterTemporary(slot);
  unregisterTemporary(stagingSlot_);
}

}  // namespace kovia
