// SPDX-License-Identifier: GPL-3.0-or-later
#include "journal/undojournal.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <unordered_set>

#include "journal/runfacts.h"
#include "journal/runrecord.h"
#include "platform/fs.h"
#include "platform/paths.h"

namespace velto::journal {

std::uint32_t UndoJournal::FolderNumber(std::string_view folder) {
  if (!m_folders.empty() && m_folders[m_lastFolder] == folder) return m_lastFolder;
  auto found = m_folderNumbers.find(folder);
  if (found == m_folderNumbers.end()) {
    const std::string_view kept = m_paths.Keep(folder);
    found = m_folderNumbers.emplace(kept, static_cast<std::uint32_t>(m_folders.size())).first;
    m_folders.push_back(kept);
  }
  m_lastFolder = found->second;
  return m_lastFolder;
}

void UndoJournal::SetNewPath(Row& row, std::string_view oldPath, std::string_view newPath) {
  const auto shared = static_cast<std::uint32_t>(
      std::mismatch(oldPath.begin(), oldPath.end(), newPath.begin(), newPath.end()).first -
      oldPath.begin());
  m_record.assign(reinterpret_cast<const char*>(&shared), sizeof shared);
  m_record.append(newPath.substr(shared));
  row.NewPath = m_paths.Keep(m_record).data();
}

void UndoJournal::AppendOldPath(const Row& row, std::string& path) const {
  std::uint32_t folder = 0;
  std::memcpy(&folder, row.OldPath, sizeof folder);
  path.append(m_folders[folder]);
  path.append(row.OldPath + sizeof folder);
}

void UndoJournal::AppendNewPath(const Row& row, std::string_view oldPath, std::string& path) const {
  std::uint32_t shared = 0;
  std::memcpy(&shared, row.NewPath, sizeof shared);
  path.append(oldPath.substr(0, shared));
  path.append(row.NewPath + sizeof shared);
}

std::string UndoJournal::OldPathOf(const Row& row) const {
  std::string path;
  AppendOldPath(row, path);
  return path;
}

std::string UndoJournal::NewPathOf(const Row& row) const {
  std::string path;
  AppendNewPath(row, OldPathOf(row), path);
  return path;
}

void UndoJournal::Record(const std::string& oldPath, const std::string& newPath,
                         std::uint64_t inode) {
  if (m_indexed) m_byNewPath.emplace(newPath, m_rows.size());
  const std::string_view folder = platform::DirectoryView(oldPath);
  const std::uint32_t number = FolderNumber(folder);
  m_record.assign(reinterpret_cast<const char*>(&number), sizeof number);
  m_record.append(std::string_view(oldPath).substr(folder.size()));
  Row& row = m_rows.emplace_back(Row{m_paths.Keep(m_record).data(), nullptr, inode});
  SetNewPath(row, oldPath, newPath);
  if (!m_pendingFolders.empty()) m_rowFolders[m_rows.size() - 1] = std::move(m_pendingFolders);
  m_pendingFolders.clear();
}

std::vector<std::string_view> DecodeFolders(std::string_view field) {
  std::vector<std::string_view> folders;
  std::size_t at = 0;
  while (at < field.size()) {
    const std::size_t colon = field.find(':', at);
    if (colon == std::string_view::npos || colon == at) break;
    std::size_t size = 0;
    const auto [end, error] = std::from_chars(field.data() + at, field.data() + colon, size);
    if (error != std::errc() || end != field.data() + colon || size > field.size() - colon - 1)
      break;
    folders.push_back(field.substr(colon + 1, size));
    at = colon + 1 + size;
  }
  return folders;
}

void UndoJournal::FolderMade(const std::string& path) {
  m_pendingFolders.append(std::to_string(path.size())).append(":").append(path);
}

void UndoJournal::FolderNotMade() {
  const std::vector<std::string_view> folders = DecodeFolders(m_pendingFolders);
  if (folders.empty()) return;
  // The last folder's length, its colon and its path end the text.
  const std::string_view last = folders.back();
  const auto pathStart = static_cast<std::size_t>(last.data() - m_pendingFolders.data());
  m_pendingFolders.resize(pathStart - 1 - std::to_string(last.size()).size());
}

std::vector<std::string> UndoJournal::FoldersWithoutRow() const {
  std::vector<std::string> folders;
  if (RowCount() > 0) return folders;
  for (const std::string_view folder : DecodeFolders(m_pendingFolders))
    folders.insert(folders.begin(), std::string(folder));
  return folders;
}

std::size_t UndoJournal::LastRow() const {
  for (std::size_t row = m_rows.size(); row-- > 0;) {
    if (m_rows[row].OldPath != nullptr) return row;
  }
  return m_rows.size();
}

std::string_view UndoJournal::FoldersOf(std::size_t row, std::size_t lastRow) const {
  const auto found = m_rowFolders.find(row);
  if (row != lastRow || m_pendingFolders.empty())
    return found == m_rowFolders.end() ? std::string_view() : std::string_view(found->second);
  // Rare (a run killed between making a folder and its rename): the two are joined for it.
  thread_local std::string joined;
  joined = found == m_rowFolders.end() ? std::string() : found->second;
  joined += m_pendingFolders;
  return joined;
}

void UndoJournal::Index() {
  if (m_indexed) return;
  for (std::size_t row = 0; row < m_rows.size(); ++row) {
    if (m_rows[row].OldPath != nullptr) m_byNewPath.emplace(NewPathOf(m_rows[row]), row);
  }
  m_indexed = true;
}

void UndoJournal::RecordStep(const std::string& oldPath, const std::string& newPath) {
  Index();
  const auto earlier = m_byNewPath.lower_bound({oldPath, 0});
  if (earlier == m_byNewPath.end() || earlier->first != oldPath) {
    Record(oldPath, newPath);
    return;
  }
  const std::size_t index = earlier->second;
  m_byNewPath.erase(earlier);
  Row& row = m_rows[index];
  const std::string before = OldPathOf(row);
  if (!m_pendingFolders.empty()) {
    m_rowFolders[index] += m_pendingFolders;
    m_pendingFolders.clear();
  }
  if (before == newPath) {
    row.OldPath = nullptr;
    ++m_dropped;
    // Its folders stay the run's, for the next row to carry.
    if (const auto folders = m_rowFolders.find(index); folders != m_rowFolders.end()) {
      m_pendingFolders = std::move(folders->second);
      m_rowFolders.erase(folders);
    }
    return;
  }
  SetNewPath(row, before, newPath);
  m_byNewPath.emplace(newPath, index);
}

void UndoJournal::FolderMoved(const std::string& oldPath, const std::string& newPath) {
  Index();
  const std::string inside = oldPath + "/";
  std::vector<std::pair<std::string, std::size_t>> moved;
  auto it = m_byNewPath.lower_bound({inside, 0});
  while (it != m_byNewPath.end() && it->first.starts_with(inside)) {
    moved.emplace_back(newPath + it->first.substr(oldPath.size()), it->second);
    it = m_byNewPath.erase(it);
  }
  for (auto& [path, row] : moved) {
    SetNewPath(m_rows[row], OldPathOf(m_rows[row]), path);
    m_byNewPath.emplace(std::move(path), row);
  }
}

std::vector<std::uint64_t> UndoJournal::Inodes() const {
  std::vector<std::uint64_t> inodes;
  inodes.reserve(m_rows.size() - m_dropped);
  for (const Row& row : m_rows) {
    if (row.OldPath != nullptr) inodes.push_back(row.Inode);
  }
  return inodes;
}

void UndoJournal::ForEachRow(const std::function<void(const std::string& oldPath,
                                                      const std::string& newPath)>& visit) const {
  std::string oldPath;
  std::string newPath;
  for (const Row& row : m_rows) {
    if (row.OldPath == nullptr) continue;
    oldPath.clear();
    AppendOldPath(row, oldPath);
    newPath.clear();
    AppendNewPath(row, oldPath, newPath);
    visit(oldPath, newPath);
  }
}

void UndoJournal::ForEachRowAndFolders(
    const std::function<void(const std::string& oldPath, const std::string& newPath,
                             std::string_view folders)>& visit) const {
  const std::size_t lastRow = LastRow();
  std::size_t index = 0;
  ForEachRow([&](const std::string& oldPath, const std::string& newPath) {
    while (m_rows[index].OldPath == nullptr) ++index;
    visit(oldPath, newPath, FoldersOf(index++, lastRow));
  });
}

TMlb2 UndoJournal::Store() const {
  TMlb2 store;
  store.AddField("1");
  store.AddField("2");
  const bool folders = MadeFolders();
  if (folders) store.AddField("3");
  ForEachRowAndFolders(
      [&](const std::string& oldPath, const std::string& newPath, std::string_view made) {
        store.AddRow();
        store.SetField(1, oldPath);
        store.SetField(2, newPath);
        if (folders) store.SetField(3, std::string(made));
      });
  return store;
}

int UndoJournal::Save(const std::string& path) const {
  // Each row: its size, then each path's size and bytes.
  std::size_t rowBytes = 0;
  for (const Row& row : m_rows) {
    if (row.OldPath == nullptr) continue;
    std::uint32_t folder = 0;
    std::memcpy(&folder, row.OldPath, sizeof folder);
    std::uint32_t shared = 0;
    std::memcpy(&shared, row.NewPath, sizeof shared);
    rowBytes += 12 + m_folders[folder].size() + std::strlen(row.OldPath + sizeof folder) + shared +
                std::strlen(row.NewPath + sizeof shared);
  }
  const bool folders = MadeFolders();
  TableFileWriter out({}, folders ? 3 : 2, m_rows.size() - m_dropped);
  out.Reserve(rowBytes);
  out.Field("1", false);
  out.Field("2", false);
  if (folders) out.Field("3", false);
  const std::size_t lastRow = LastRow();
  std::string oldPath;
  std::string newPath;
  for (std::size_t index = 0; index < m_rows.size(); ++index) {
    const Row& row = m_rows[index];
    if (row.OldPath == nullptr) continue;
    out.BeginRow();
    oldPath.clear();
    AppendOldPath(row, oldPath);
    out.Cell(oldPath);
    newPath.clear();
    AppendNewPath(row, oldPath, newPath);
    out.Cell(newPath);
    if (folders) out.Cell(FoldersOf(index, lastRow));
    out.EndRow();
  }
  return platform::WriteFileAtomic(path, out.Finish(), platform::Links::Refuse);
}

bool UndoInput::SomeRowFailed() const {
  return std::any_of(Skipped.begin(), Skipped.end(),
                     [](const SkippedRow& row) { return row.Why != RowCheck::AlreadyBack; });
}

std::optional<UndoInput> ReadUndoJournal(const std::string& path, bool pathsToAdd) {
  std::string bytes;
  UndoInput input;
  if (auto recovered = RecoverInterruptedRun(path, &input.RecordDamage)) {
    bytes = recovered->Store().ToBytes();
  } else if (!platform::FileExists(path)) {
    return std::nullopt;
  }
  JournalRows rows;
  const TableRead read = bytes.empty() ? ReadTableFile(path, bytes, rows, input.LoadError)
                                       : ReadTableBytes(bytes, rows, input.LoadError);
  if (read != TableRead::Ok) return input;
  input.LoadError.clear();
  RunFacts facts;
  const FactsRead factsRead = LoadRunFacts(FactsPath(path), facts);
  if (factsRead == FactsRead::Missing) {
    input.Unchecked = "no facts of the run are kept beside its journal";
  } else if (factsRead == FactsRead::Damaged || facts.Rows.size() != rows.Rows.size()) {
    input.Unchecked = "the facts kept beside the journal are damaged";
  }
  if (input.RecordDamage.empty()) input.RecordDamage = facts.RecordDamage;
  RowChecker checker(input.Unchecked.empty() ? &facts : nullptr);
  // Only the old path's name is restored, unless the run moved the file into folders below its
  // own (or an undo of such a run took it back up): then the whole old path.
  const auto nameOf = [](std::string_view oldPath, std::string_view newPath) {
    const std::string_view oldFolder = platform::DirectoryView(oldPath);
    const std::string_view newFolder = platform::DirectoryView(newPath);
    if (oldFolder != newFolder &&
        (newFolder.starts_with(oldFolder) || oldFolder.starts_with(newFolder))) {
      return oldPath;
    }
    return platform::FileNameView(oldPath);
  };
  const auto foldersOf = [&rows](std::size_t row) {
    const auto found = rows.Folders.find(row);
    return found == rows.Folders.end() ? std::string_view() : found->second;
  };
  std::size_t rowBytes = 0;
  for (const auto& row : rows.Rows)
    rowBytes += nameOf(row.first, row.second).size() + row.second.size();
  input.UndoNames.reserve(rows.Rows.size(), rowBytes);
  if (pathsToAdd) input.PathsToAdd.reserve(rows.Rows.size());
  std::string current;
  std::vector<std::string_view> restored;
  restored.reserve(rows.Rows.size());
  for (std::size_t i = rows.Rows.size(); i-- > 0;) {
    const auto& [oldPath, newPath] = rows.Rows[i];
    const std::string_view folders = foldersOf(i);
    const RowCheck check = checker.Check(i, oldPath, newPath, current, folders);
    // A row damaged may name any folder: none of its folders is removed.
    if (check != RowCheck::Damaged) {
      const std::vector<std::string_view> made = DecodeFolders(folders);
      for (auto folder = made.rbegin(); folder != made.rend(); ++folder)
        input.FoldersMade.emplace_back(*folder);
    }
    if (check != RowCheck::Undo) {
      input.Skipped.push_back({std::string(oldPath), std::string(newPath), check});
      continue;
    }
    input.UndoNames.push_back(nameOf(oldPath, newPath), current);
    if (pathsToAdd) input.PathsToAdd.emplace_back(current);
    restored.push_back(oldPath);
  }
  // A name to give back that another file of the undo holds now: the run swapped or cycled
  // names, or the undo of a chain was cut short.
  std::unordered_set<std::string_view> held;
  held.reserve(input.UndoNames.size());
  for (std::size_t i = 0; i < input.UndoNames.size(); ++i) held.insert(input.UndoNames[i].Path);
  input.NeedsChains = std::any_of(restored.begin(), restored.end(),
                                  [&held](std::string_view name) { return held.count(name) != 0; });
  return input;
}

}  // namespace velto::journal
