// A set of result files replaced together: the whole previous set or the whole new one.
//
// The files are first written under a staging folder created inside the target folder
// (".kovia-guardado.XXXXXX", same file system), each under its final name, without a sync
// each. commit() then syncs them all in one pass and moves them over their targets, with interruptions held
// back, after linking every replaced file into the staging folder so that a failed move can put the previous
// ones back. Until the commit is done every staged name and the staging folder are registered with the
// interruption cleanup, and a set that is not committed removes them all when it ends, so
// an interrupted or failed run leaves the folder as it was.
//
// A target that is a symbolic link is replaced by the new file (the link is not followed).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/text_file.h"

namespace kovia {

class FileSetTransaction {
 public:
  // Creates the staging folder in `folder`; throws FileWriteError (with the system's errno)
  // when it cannot.
  explicit FileSetTransaction(std::string folder);
  // Not committed: removes everything in the staging folder and the folder itself.
  ~FileSetTransaction();
  FileSetTransaction(const FileSetTransaction&) = delete;
  FileSetTransaction& operator=(const FileSetTransaction&) = delete;

  // The path where the file `name` (a plain file name, no '/') is to be written; staged
  // files are moved to `folder`/<name> by commit, in the order they were staged.
  std::string stage(const std::string& name);

  // The staged names, in order.
  const std::vector<std::string>& names() const { return names_; }
  // `folder`/<name>.
  std::string target(const std::string& name) const;

  // Moves every staged file over its target (each takes the permissions of the file it
  // replaces). Throws FileWriteError (path: the target, or the staged file that is missing)
  // when a staged file was not written or a move fails; the folder then holds the previous
  // set. After a successful commit the staging folder is gone.
  void commit();

 private:
  void removeStaging() noexcept;

  std::string folder_;
  std::string staging_;
  int stagingSlot_ = -1;
  std::vector<std::string> names_;
  std::vector<int> slots_;        // registrations of the staged names
  std::vector<int> backupSlots_;  // registrations of the previous files' links
  bool committed_ = false;
  std::optional<SyncDeferredIn> deferredSync_;  // the staged files are synced by commit
};

}  // namespace kovia
