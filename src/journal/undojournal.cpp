#include "journal/undojournal.h"

#include "journal/runrecord.h"
#include "platform/fs.h"
#include "platform/paths.h"

namespace velto::journal {

void UndoJournal::Record(const std::string& oldPath, const std::string& newPath) {
  if (m_indexed) m_byNewPath.emplace(newPath, m_rows.size());
  m_rows.push_back({m_paths.Keep(oldPath).data(), m_paths.Keep(newPath).data()});
}

void UndoJournal::FolderMoved(const std::string& oldPath, const std::string& newPath) {
  if (!m_indexed) {
    for (std::size_t row = 0; row < m_rows.size(); ++row)
      m_byNewPath.emplace(m_rows[row].NewPath, row);
    m_indexed = true;
  }
  const std::string inside = oldPath + "/";
  std::vector<std::size_t> moved;
  auto it = m_byNewPath.lower_bound({inside, 0});
  while (it != m_byNewPath.end() && it->first.starts_with(inside)) {
    moved.push_back(it->second);
    it = m_byNewPath.erase(it);
  }
  for (const std::size_t row : moved) {
    const std::string path = newPath + (m_rows[row].NewPath + oldPath.size());
    m_rows[row].NewPath = m_paths.Keep(path).data();
    m_byNewPath.emplace(path, row);
  }
}

TMlb2 UndoJournal::Store() const {
  TMlb2 store;
  store.AddField("1");
  store.AddField("2");
  for (const Row& row : m_rows) {
    store.AddRow();
    store.SetField(1, row.OldPath);
    store.SetField(2, row.NewPath);
  }
  return store;
}

int UndoJournal::Save(const std::string& path) const {
  // Each row: its size, then each path's size and bytes.
  std::size_t rowBytes = 0;
  for (const Row& row : m_rows) {
    rowBytes += 12 + std::string_view(row.OldPath).size() + std::string_view(row.NewPath).size();
  }
  TableFileWriter out({}, 2, m_rows.size());
  out.Reserve(rowBytes);
  out.Field("1", false);
  out.Field("2", false);
  for (const Row& row : m_rows) {
    out.BeginRow();
    out.Cell(row.OldPath);
    out.Cell(row.NewPath);
    out.EndRow();
  }
  return platform::WriteFileAtomic(path, out.Finish());
}

std::optional<UndoInput> ReadUndoJournal(const std::string& path) {
  TMlb2 store;
  if (auto recovered = RecoverInterruptedRun(path)) {
    store = recovered->Store();
  } else if (!platform::FileExists(path)) {
    return std::nullopt;
  } else if (!store.LoadFromFile(path)) {
    UndoInput input;
    input.LoadError = store.LastErrorText();
    return input;
  }
  UndoInput input;
  input.UndoNames.reserve(static_cast<std::size_t>(store.RowCount()));
  input.PathsToAdd.reserve(static_cast<std::size_t>(store.RowCount()));
  for (int row = store.RowCount(); row >= 1; --row) {
    std::string renamed = store.GetCell(2, row);
    input.UndoNames.push_back({platform::FileNamePart(store.GetCell(1, row)), renamed});
    input.PathsToAdd.push_back(std::move(renamed));
  }
  return input;
}

}  // namespace velto::journal
