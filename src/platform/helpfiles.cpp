// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/helpfiles.h"

#include <unistd.h>

#include "platform/datafolder.h"
#include "platform/fs.h"
#include "platform/paths.h"
#include "platform/writable.h"

namespace velto::platform {

std::string HelpFolder() {
  return HelpFolderFor(ExecutableFolder());
}

std::string HelpFolderFor(const std::string& executableFolder) {
  std::string beside = JoinPath(executableFolder, "help");
  if (DirExists(beside)) return beside;
  return JoinPath(ParentFolder(executableFolder), "share/velto/help");
}

std::string GuideStateFile(const std::string& helpFolder, const std::string& dataFolder) {
  const std::string menu = JoinPath(helpFolder, "menu.ini");
  // A write replaces the file through a temporary file beside it, so the folder must take one.
  if (access(helpFolder.c_str(), W_OK) == 0 && IsWritableOrAbsent(menu)) return menu;
  return JoinPath(dataFolder, "help-menu.ini");
}

std::vector<std::string> VersionLogPlaces(const std::string& executableFolder,
                                          const std::string& helpFolder,
                                          const std::string& dataFolder) {
  return {JoinPath(executableFolder, "versions.txt"),
          JoinPath(executableFolder, "doc/versions.txt"), JoinPath(helpFolder, "versions.txt"),
          JoinPath(helpFolder, "doc/versions.txt"), JoinPath(dataFolder, "versions.txt")};
}

std::string FindVersionLog(const std::vector<std::string>& places) {
  for (const std::string& place : places) {
    if (FileExists(place)) return place;
  }
  return {};
}

}  // namespace velto::platform
