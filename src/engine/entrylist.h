// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An entry list: the Files list or the Folders list, its entries in processing order, its
// columns, and an index of their paths so no path is added twice.
#include <cstddef>
#include <string_view>
#include <vector>

#include "engine/entry.h"
#include "engine/positiontable.h"

namespace velto::engine {

// Which paths a list's entries have, without a second copy of each: a table of the entries'
// positions by their paths' hashes, a look-up comparing with the entry's own FullPath. Entries move
// (sorts, Delete, Ctrl+Up) without telling the index; a look-up that meets an entry no longer
// where the index left it, or a list of another length, indexes the list again first, so the
// answer is always exact.
class PathIndex {
 public:
  bool Contains(const std::vector<FileEntry>& entries, std::string_view path);
  // The last of entries was just appended.
  void Appended(const std::vector<FileEntry>& entries);
  // Room for count entries without growing.
  void Reserve(const std::vector<FileEntry>& entries, std::size_t count);
  // Gives back the table's memory; the next look-up or append indexes the entries again.
  void Free() { *this = {}; }

 private:
  void Rebuild(const std::vector<FileEntry>& entries, std::size_t room);

  PositionTable m_table;
  std::size_t m_indexed = 0;
};

struct EntryList {
  bool IsFileList = true;
  std::vector<FileEntry> Entries;
  std::vector<ListColumn> Columns;

  // Whether an entry has this path. Exact byte comparison: Linux file systems tell Photo.jpg
  // from photo.jpg.
  bool HasPath(std::string_view path) { return m_paths.Contains(Entries, path); }
  // Appends an entry; its path is one the list does not hold.
  void Append(FileEntry entry);
  // Room for count entries in all, so that adding them moves none.
  void Reserve(std::size_t count);
  // Empties the list and gives back the memory its entries and their index took.
  void Clear();
  // Gives back the memory of the index of paths, for a list that takes no further paths for a
  // while (a pass over a million entries); the next HasPath or Append builds it again.
  void FreePathIndex() { m_paths.Free(); }

 private:
  PathIndex m_paths;
};

}  // namespace velto::engine
