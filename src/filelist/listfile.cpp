// SPDX-License-Identifier: GPL-3.0-or-later
#include "filelist/listfile.h"

#include <cerrno>
#include <cstring>

#include "platform/fs.h"

namespace velto::filelist {

std::string ListFileText(const engine::EntryList& list) {
  std::string text;
  for (const auto& e : list.Entries) {
    text += e.FullPath;
    text += "\r\n";
  }
  return text;
}

ListFileResult SaveListFile(const std::string& path, const engine::EntryList& list) {
  const int err = platform::WriteFileAtomic(path, ListFileText(list));
  if (err != 0) {
    return {false, "Cannot create file \"" + path + "\". " + std::strerror(err), {}};
  }
  return {true, {}, {}};
}

ListFileResult ReadListFile(const std::string& path) {
  errno = 0;
  auto text = platform::ReadFile(path);
  if (!text) {
    const int err = errno != 0 ? errno : EIO;
    return {false, "Cannot open file \"" + path + "\". " + std::strerror(err), {}};
  }
  return {true, {}, std::move(*text)};
}

}  // namespace velto::filelist
