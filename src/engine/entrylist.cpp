#include "engine/entrylist.h"

#include <algorithm>
#include <bit>
#include <functional>

namespace velto::engine {
namespace {

std::size_t HashOf(std::string_view path) {
  return std::hash<std::string_view>{}(path);
}

// The check is taken from other bits of the hash than those that choose the slot.
std::uint32_t CheckOf(std::size_t hash) {
  return static_cast<std::uint32_t>(static_cast<std::uint64_t>(hash) >> 32);
}

}  // namespace

bool PathIndex::Contains(const std::vector<FileEntry>& entries, std::string_view path) {
  if (entries.size() != m_indexed) Rebuild(entries, entries.size());
  if (m_slots.empty()) return false;
  const std::size_t hash = HashOf(path);
  const std::uint32_t check = CheckOf(hash);
  const std::size_t mask = m_slots.size() - 1;
  for (int round = 0; round < 2; ++round) {
    // A slot with the path's check whose entry has another path: two paths share the check,
    // or the entries moved since they were indexed. Indexing them again tells which.
    bool doubt = false;
    for (std::size_t i = hash & mask; m_slots[i].Position != 0; i = (i + 1) & mask) {
      if (m_slots[i].Check != check) continue;
      if (entries[m_slots[i].Position - 1].FullPath == path) return true;
      doubt = true;
    }
    if (!doubt) return false;
    if (round == 0) Rebuild(entries, entries.size());
  }
  return false;
}

void PathIndex::Appended(const std::vector<FileEntry>& entries) {
  if (m_indexed + 1 != entries.size() || 2 * entries.size() > m_slots.size()) {
    Rebuild(entries, std::max(entries.size(), m_slots.size()));
    return;
  }
  Place(HashOf(entries.back().FullPath), entries.size() - 1);
  m_indexed = entries.size();
}

void PathIndex::Reserve(const std::vector<FileEntry>& entries, std::size_t count) {
  if (2 * count > m_slots.size()) Rebuild(entries, count);
}

void PathIndex::Rebuild(const std::vector<FileEntry>& entries, std::size_t room) {
  const std::size_t size = room == 0 ? 0 : std::bit_ceil(2 * room);
  if (m_slots.size() < size) {
    m_slots.assign(size, Slot{});
  } else {
    std::fill(m_slots.begin(), m_slots.end(), Slot{});
  }
  for (std::size_t i = 0; i < entries.size(); ++i) Place(HashOf(entries[i].FullPath), i);
  m_indexed = entries.size();
}

void PathIndex::Place(std::size_t hash, std::size_t position) {
  const std::size_t mask = m_slots.size() - 1;
  std::size_t i = hash & mask;
  while (m_slots[i].Position != 0) i = (i + 1) & mask;
  m_slots[i] = {static_cast<std::uint32_t>(position + 1), CheckOf(hash)};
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
