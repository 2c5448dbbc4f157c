// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/pathkind.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>

#include "platform/fs.h"

namespace velto::platform {

PathKind KindAt(const std::string& path) {
  struct stat st {};
  if (!StatAt(path, st, AT_SYMLINK_NOFOLLOW)) return PathKind::None;
  if (S_ISLNK(st.st_mode) && !StatAt(path, st, 0)) return PathKind::File;
  return S_ISDIR(st.st_mode) ? PathKind::Folder : PathKind::File;
}

int LookUpError(const std::string& path) {
  struct stat st {};
  return StatAt(path, st, 0) ? 0 : errno;
}

}  // namespace velto::platform
