// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/newfolders.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/fs.h"

namespace velto::platform {

FolderStep FolderStepAt(const std::string& path) {
  struct stat st {};
  if (!StatAt(path, st, AT_SYMLINK_NOFOLLOW)) {
    return errno == ENOENT ? FolderStep::Missing : FolderStep::Blocked;
  }
  return S_ISDIR(st.st_mode) ? FolderStep::Folder : FolderStep::Blocked;
}

int MakeFolder(const std::string& path) {
  // The user's umask decides, as for any folder a program makes.
  return mkdir(path.c_str(), 0777) == 0 ? 0 : errno;
}

int RemoveEmptyFolder(const std::string& path) {
  return rmdir(path.c_str()) == 0 ? 0 : errno;
}

}  // namespace velto::platform
