// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/datafolder.h"

#include <unistd.h>

#include <climits>
#include <cstdlib>

#include "platform/fs.h"
#include "platform/paths.h"

namespace velto::platform {

std::string ExecutableFolder() {
  char buffer[PATH_MAX];
  const ssize_t n = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
  if (n <= 0) return CurrentDirectory();
  return ParentFolder(std::string(buffer, static_cast<std::size_t>(n)));
}

std::string DataFolder() {
  std::string folder;
  if (const char* env = std::getenv("VELTO_DATA_DIR"); env != nullptr && *env != '\0') {
    folder = env;
  } else if (const std::string beside = JoinPath(ExecutableFolder(), "data");
             DirExists(beside) && access(beside.c_str(), W_OK) == 0) {
    folder = beside;
  } else if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg != nullptr && *xdg == '/') {
    folder = JoinPath(xdg, "velto");
  } else {
    const char* home = std::getenv("HOME");
    folder = JoinPath(JoinPath(home != nullptr ? home : "/tmp", ".config"), "velto");
  }
  while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
  MakeFolders(folder);
  return folder;
}

}  // namespace velto::platform
