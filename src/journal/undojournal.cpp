#include "journal/undojournal.h"

#include <algorithm>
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
  if (before == newPath) {
    row.OldPath = nullptr;
    ++m_dropped;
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

TMlb2 UndoJournal::Store() const {
  TMlb2 store;
  store.AddField("1");
  store.AddField("2");
  for (const Row& row : m_rows) {
    if (row.OldPath == nullptr) continue;
    store.AddRow();
    const std::string oldPath = OldPathOf(row);
    store.SetField(1, oldPath);
    std::string newPath;
    AppendNewPath(row, oldPath, newPath);
    store.SetField(2, newPath);
  }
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
  TableFileWriter out({}, 2, m_rows.size() - m_dropped);
  out.Reserve(rowBytes);
  out.Field("1", false);
  out.Field("2", false);
  std::string oldPath;
  std::string newPath;
  for (const Row& row : m_rows) {
    if (row.OldPath == nullptr) continue;
    out.BeginRow();
    oldPath.clear();
    AppendOldPath(row, oldPath);
    out.Cell(oldPath);
    newPath.clear();
    AppendNewPath(row, oldPath, newPath);
    out.Cell(newPath);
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
  // Only the old path's name is restored.
  const auto nameOf = [](std::string_view oldPath) {
    const std::size_t slash = oldPath.rfind('/');
    return slash == std::string_view::npos ? oldPath : oldPath.substr(slash + 1);
  };
  std::size_t rowBytes = 0;
  for (const auto& row : rows.Rows) rowBytes += nameOf(row.first).size() + row.second.size();
  input.UndoNames.reserve(rows.Rows.size(), rowBytes);
  if (pathsToAdd) input.PathsToAdd.reserve(rows.Rows.size());
  std::string current;
  std::vector<std::string_view> restored;
  restored.reserve(rows.Rows.size());
  for (std::size_t i = rows.Rows.size(); i-- > 0;) {
    const auto& [oldPath, newPath] = rows.Rows[i];
    const RowCheck check = checker.Check(i, oldPath, newPath, current);
    if (check != RowCheck::Undo) {
      input.Skipped.push_back({std::string(oldPath), std::string(newPath), check});
      continue;
    }
    input.UndoNames.push_back(nameOf(oldPath), current);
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
