#pragma once
// An entry list: the Files list or the Folders list, its entries in processing order, its
// columns, and the paths it holds so no path is added twice.
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/entry.h"

namespace velto::engine {

struct EntryList {
  bool IsFileList = true;
  std::vector<FileEntry> Entries;
  std::vector<ListColumn> Columns;
  // Exact byte comparison: Linux file systems tell Photo.jpg from photo.jpg.
  std::unordered_set<std::string> KnownPaths;
};

}  // namespace velto::engine
