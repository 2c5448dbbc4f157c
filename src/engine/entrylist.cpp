// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/entrylist.h"

#include <algorithm>

namespace velto::engine {

bool PathIndex::Contains(const std::vector<FileEntry>& entries, std::string_view path) {
  if (entries.size() != m_indexed) Rebuild(entries, entries.size());
  const std::size_t hash = PositionTable::HashOf(path);
  for (int round = 0; round < 2; ++round) {
    // A position whose entry has another path: two paths have much the same hash, or the
    // entries moved since they were indexed. Indexing them again tells which.
    bool doubt = false;
    const bool found = m_table.Find(hash, [&](std::size_t position) {
      if (entries[position].FullPath == path) return true;
      doubt = true;
      return false;
    });
    if (found || !doubt) return found;
    if (round == 0) Rebuild(entries, entries.size());
  }
  return false;
}

void PathIndex::Appended(const std::vector<FileEntry>& entries) {
  if (m_indexed + 1 != entries.size() || !m_table.HasRoomFor(entries.size())) {
    Rebuild(entries, 2 * entries.size());
    return;
  }
  m_table.Place(PositionTable::HashOf(entries.back().FullPath), entries.size() - 1);
  m_indexed = entries.size();
}

void PathIndex::Reserve(const std::vector<FileEntry>& entries, std::size_t count) {
  if (!m_table.HasRoomFor(count)) Rebuild(entries, count);
}

void PathIndex::Rebuild(const std::vector<FileEntry>& entries, std::size_t room) {
  m_table.Reset(std::max(room, entries.size()));
  for (std::size_t i = 0; i < entries.size(); ++i) {
    m_table.Place(PositionTable::HashOf(entries[i].FullPath), i);
  }
  m_indexed = entries.size();
}

void EntryList::Append(FileEntry entry) {
  Entries.push_back(std::move(entry));
  m_paths.Appended(Entries);
}

void EntryList::Clear() {
  std::vector<FileEntry>().swap(Entries);
  m_paths = {};
}

void EntryList::Reserve(std::size_t count) {
  Entries.reserve(count);
  m_paths.Reserve(Entries, count);
}

}  // namespace velto::engine
