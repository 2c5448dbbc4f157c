// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Renaming one path without ever replacing what is at the target: a rename either moves the
// entry to a free name or fails and leaves both names as they were. Nothing is ever copied.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace velto::platform {

// Renames a file or folder; 0 on success, else the errno of the refusal (EEXIST when the
// target name is taken). A change of letter case only also works on a case-insensitive file
// system, where it goes through a temporary name in the same folder. Renaming a path to
// itself does nothing and succeeds.
int RenameNoReplace(const std::string& oldPath, const std::string& newPath);

// Told of each step a rename takes on the disk before it is taken, so that a record of the
// steps always says where the entry is: one step mostly, three for a change of letter case
// that goes through a temporary name (and a fourth that turns it back when the last fails).
struct RenameSteps {
  // 0, or the errno that forbids the step; the rename then ends with that errno, the entry
  // where the steps before left it.
  std::function<int(const std::string& from, const std::string& to)> Before;
  // The step told of last did not happen.
  std::function<void()> Failed;
};
int RenameNoReplace(const std::string& oldPath, const std::string& newPath,
                    const RenameSteps& steps);

// A free-looking temporary path in the folder of path, of a random hidden name; whether it is
// free is for the rename into it to find out.
std::string TemporaryPathBeside(const std::string& path);

// The temporary names of renames in the folder (only those TemporaryPathBeside makes), each
// with the inode of what it names.
struct TemporaryName {
  std::string Name;
  std::uint64_t Inode = 0;
};
std::vector<TemporaryName> TemporaryNamesIn(const std::string& folder);

// The fallback for file systems that do not know the no-replace flag (EINVAL): link and
// unlink for a file, else a rename after checking that the target name is free.
int RenameWithoutNoReplaceFlag(const std::string& oldPath, const std::string& newPath);

// A folder in which many entries are renamed, looked up once: each rename and look-up then
// names only the entries themselves, where a whole path costs a look-up of every folder on the
// way (a round trip each on a network share). Renames through it are RenameNoReplace's.
class RenamesInFolder {
 public:
  // "" is the working folder. A folder that cannot be opened leaves whole paths in use.
  explicit RenamesInFolder(const std::string& folder);
  ~RenamesInFolder();
  RenamesInFolder(const RenamesInFolder&) = delete;
  RenamesInFolder& operator=(const RenamesInFolder&) = delete;

  // As RenameNoReplace(oldPath, newPath), for two paths whose names lie in the folder.
  int Rename(const std::string& oldPath, const std::string& newPath) const;
  // As InodeAt(path), for a path whose name lies in the folder.
  std::uint64_t InodeOf(const std::string& path) const;

 private:
  int m_fd = -1;
  mutable bool m_withoutFlag = false;
};

}  // namespace velto::platform
