// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The paths the desktop program is started with, turned into its two adding batches.
#include <string>
#include <string_view>
#include <vector>

namespace velto::filelist {

struct StartupBatches {
  // Arguments that name existing files, sorted; each as given when it exists as given, else
  // behind the current directory.
  std::vector<std::string> Files;
  // The files of the folder arguments (mask "*.*", no subfolders), sorted.
  std::vector<std::string> FolderFiles;
};

// Both batches go to the Files list; an argument that names neither a file nor a folder is
// ignored. A relative argument that names nothing as given is tried behind currentDir.
StartupBatches StartupPaths(const std::vector<std::string>& args, std::string_view currentDir);

}  // namespace velto::filelist
