// SPDX-License-Identifier: GPL-3.0-or-later
#include "filelist/startup.h"

#include "filelist/scan.h"
#include "platform/collate.h"
#include "platform/fs.h"

namespace velto::filelist {
namespace {

std::string BehindFolder(std::string_view folder, const std::string& arg) {
  // An absolute path names nothing more behind another folder.
  if (!arg.empty() && arg.front() == '/') return arg;
  std::string path(folder);
  if (path.empty() || path.back() != '/') path.push_back('/');
  return path + arg;
}

}  // namespace

StartupBatches StartupPaths(const std::vector<std::string>& args, std::string_view currentDir) {
  StartupBatches batches;
  if (args.empty()) return batches;
  std::vector<std::string> rest;
  for (auto it = args.rbegin(); it != args.rend(); ++it) {
    const std::string path = platform::FileExists(*it) ? *it : BehindFolder(currentDir, *it);
    if (platform::FileExists(path)) {
      batches.Files.push_back(path);
    } else {
      rest.push_back(*it);
    }
  }
  platform::SortNoCase(batches.Files);
  // rest is already last to first, the order in which the folders are taken.
  for (const auto& arg : rest) {
    const std::string path = platform::DirExists(arg) ? arg : BehindFolder(currentDir, arg);
    if (platform::DirExists(path)) ScanDirectory(path, false, {"*.*"}, batches.FolderFiles);
  }
  platform::SortNoCase(batches.FolderFiles);
  return batches;
}

}  // namespace velto::filelist
