#include "journal/undojournal.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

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

void UndoJournal::Record(const std::string& oldPath, const std::string& newPath) {
  if (m_indexed) m_byNewPath.emplace(newPath, m_rows.size());
  const std::string_view folder = platform::DirectoryView(oldPath);
  const std::uint32_t number = FolderNumber(folder);
  m_record.assign(reinterpret_cast<const char*>(&number), sizeof number);
  m_record.append(std::string_view(oldPath).substr(folder.size()));
  Row& row = m_rows.emplace_back(Row{m_paths.Keep(m_record).data(), nullptr});
  SetNewPath(row, oldPath, newPath);
}

void UndoJournal::FolderMoved(const std::string& oldPath, const std::string& newPath) {
  if (!m_indexed) {
    for (std::size_t row = 0; row < m_rows.size(); ++row)
      m_byNewPath.emplace(NewPathOf(m_rows[row]), row);
    m_indexed = true;
  }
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

TMlb2 UndoJournal::Store() const {
  TMlb2 store;
  store.AddField("1");
  store.AddField("2");
  for (const Row& row : m_rows) {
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
    std::uint32_t folder = 0;
    std::memcpy(&folder, row.OldPath, sizeof folder);
    std::uint32_t shared = 0;
    std::memcpy(&shared, row.NewPath, sizeof shared);
    rowBytes += 12 + m_folders[folder].size() + std::strlen(row.OldPath + sizeof folder) + shared +
                std::strlen(row.NewPath + sizeof shared);
  }
  TableFileWriter out({}, 2, m_rows.size());
  out.Reserve(rowBytes);
  out.Field("1", false);
  out.Field("2", false);
  std::string oldPath;
  std::string newPath;
  for (const Row& row : m_rows) {
    out.BeginRow();
    oldPath.clear();
    AppendOldPath(row, oldPath);
    out.Cell(oldPath);
    newPath.clear();
    AppendNewPath(row, oldPath, newPath);
    out.Cell(newPath);
    out.EndRow();
  }
  return platform::WriteFileAtomic(path, out.Finish());
}

namespace {

// The journal's rows as views into its bytes: the paths before and after each rename. Fields
// are numbered as a store numbers them, so a file with extra, blank or repeated fields reads
// as the store reads it.
class JournalRows : public TableFileSink {
 public:
  void TableName(std::string_view) override {}
  int Field(bool, std::string_view name) override {
    return m_fields.AddField(std::string(name)) ? m_fields.FieldCount() : 0;
  }
  void BeginRow() override { Rows.emplace_back(); }
  void Cell(int field, std::string_view value) override {
    if (field == 1) Rows.back().first = value;
    if (field == 2) Rows.back().second = value;
  }

  std::vector<std::pair<std::string_view, std::string_view>> Rows;

 private:
  TMlb2 m_fields;
};

}  // namespace

std::optional<UndoInput> ReadUndoJournal(const std::string& path, bool pathsToAdd) {
  std::string bytes;
  if (auto recovered = RecoverInterruptedRun(path)) {
    bytes = recovered->Store().ToBytes();
  } else if (!platform::FileExists(path)) {
    return std::nullopt;
  }
  UndoInput input;
  JournalRows rows;
  const TableRead read = bytes.empty() ? ReadTableFile(path, bytes, rows, input.LoadError)
                                       : ReadTableBytes(bytes, rows, input.LoadError);
  if (read != TableRead::Ok) return input;
  input.LoadError.clear();
  // Only the old path's name is restored.
  const auto nameOf = [](std::string_view oldPath) {
    const std::size_t slash = oldPath.rfind('/');
    return slash == std::string_view::npos ? oldPath : oldPath.substr(slash + 1);
  };
  std::size_t rowBytes = 0;
  for (const auto& row : rows.Rows) rowBytes += nameOf(row.first).size() + row.second.size();
  input.UndoNames.reserve(rows.Rows.size(), rowBytes);
  if (pathsToAdd) input.PathsToAdd.reserve(rows.Rows.size());
  for (auto row = rows.Rows.rbegin(); row != rows.Rows.rend(); ++row) {
    input.UndoNames.push_back(nameOf(row->first), row->second);
    if (pathsToAdd) input.PathsToAdd.emplace_back(row->second);
  }
  return input;
}

}  // namespace velto::journal
