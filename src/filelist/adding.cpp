// SPDX-License-Identifier: GPL-3.0-or-later
#include "filelist/adding.h"

#include <algorithm>

#include "platform/fs.h"

namespace velto::filelist {

std::vector<std::string> SplitPathLines(std::string_view text) {
  std::vector<std::string> lines;
  ForEachPathLine(text, [&lines](std::string_view line) { lines.emplace_back(line); });
  return lines;
}

namespace {

bool Qualifies(std::string_view path, bool isFile, platform::FolderListings* listings) {
  if (listings == nullptr) {
    const std::string whole(path);
    return isFile ? platform::FileExists(whole) : platform::DirExists(whole);
  }
  const std::size_t slash = path.rfind('/');
  const std::size_t split = slash == std::string_view::npos ? 0 : slash + 1;
  const platform::PathKind kind =
      listings->FollowedKindAt(path.substr(0, split), path.substr(split));
  return kind == (isFile ? platform::PathKind::File : platform::PathKind::Folder);
}

// The path as the list keeps it.
std::string_view ListedPath(std::string_view path, bool isFileList) {
  while (!isFileList && path.size() > 1 && path.back() == '/') path.remove_suffix(1);
  return path;
}

}  // namespace

AddOutcome AddPath(engine::EntryList& list, std::string_view path,
                   platform::FolderListings* listings) {
  // The system would take the name to end at a NUL byte, and find some other file.
  if (path.empty() || path.find('\0') != std::string_view::npos) return AddOutcome::NotQualified;
  const std::string_view listed = ListedPath(path, list.IsFileList);
  if (list.HasPath(listed)) return AddOutcome::Known;
  if (!Qualifies(listed, list.IsFileList, listings)) return AddOutcome::NotQualified;
  const std::size_t cells = list.Columns.empty() ? 0 : list.Columns.size() - 1;
  list.Append(engine::MakeEntry(listed, list.IsFileList, cells));
  return AddOutcome::Added;
}

bool AddOnePath(engine::EntryList& list, std::string_view path,
                platform::FolderListings* listings) {
  return AddPath(list, path, listings) == AddOutcome::Added;
}

AddBatch::AddBatch(engine::EntryList& list, std::vector<std::string> paths)
    : m_list(list),
      m_paths(std::move(paths)),
      m_added(m_paths.size(), false),
      m_spellings(platform::CurrentDirectory()) {
  // Room for the whole batch at once: moving entries to a larger block copies their texts.
  const std::size_t needed = m_list.Entries.size() + m_paths.size();
  if (needed > m_list.Entries.capacity()) {
    m_list.Reserve(std::max(needed, 2 * m_list.Entries.capacity()));
  }
}

bool AddBatch::Step() {
  if (Finished()) return false;
  const std::size_t i = m_next++;
  if (!m_paths[i].empty()) m_paths[i] = m_spellings.Of(m_paths[i]);
  if (AddOnePath(m_list, m_paths[i], &m_listings)) {
    m_added[i] = true;
    ++m_addedCount;
  }
  return true;
}

void AddBatch::Cancel() {
  // Only this batch can have added a path it added: a path joins a list once.
  std::unordered_set<std::string> added;
  added.reserve(m_addedCount);
  for (std::size_t i = 0; i < m_next; ++i) {
    if (m_added[i]) added.emplace(ListedPath(m_paths[i], m_list.IsFileList));
  }
  RemovePaths(m_list, added);
  m_addedCount = 0;
  m_next = m_paths.size();
}

std::size_t AddPaths(engine::EntryList& list, std::string_view text,
                     const std::atomic<bool>* cancel, const Progress& progress) {
  AddBatch batch(list, SplitPathLines(text));
  while (batch.Step()) {
    if (progress) progress(batch.Done(), batch.Count());
    if (cancel != nullptr && cancel->load()) {
      batch.Cancel();
      return 0;
    }
  }
  return batch.AddedCount();
}

void RemovePaths(engine::EntryList& list, const std::unordered_set<std::string>& paths) {
  if (paths.empty()) return;
  auto& entries = list.Entries;
  entries.erase(
      std::remove_if(entries.begin(), entries.end(),
                     [&](const engine::FileEntry& e) { return paths.count(e.FullPath) != 0; }),
      entries.end());
}

}  // namespace velto::filelist
