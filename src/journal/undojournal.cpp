#include "journal/undojournal.h"

#include "platform/fs.h"
#include "platform/paths.h"

namespace velto::journal {

UndoJournal::UndoJournal() {
  m_store.AddField("1");
  m_store.AddField("2");
}

void UndoJournal::Record(const std::string& oldPath, const std::string& newPath) {
  m_store.AddRow();
  m_store.SetField(1, oldPath);
  m_store.SetField(2, newPath);
}

bool UndoJournal::Save(const std::string& path) {
  return m_store.SaveToFile(path);
}

std::optional<UndoInput> ReadUndoJournal(const std::string& path) {
  if (!platform::FileExists(path)) return std::nullopt;
  TMlb2 store;
  UndoInput input;
  if (!store.LoadFromFile(path)) {
    input.LoadError = store.LastErrorText();
    return input;
  }
  input.UndoNames.reserve(static_cast<std::size_t>(store.RowCount()));
  input.PathsToAdd.reserve(static_cast<std::size_t>(store.RowCount()));
  for (int row = 1; row <= store.RowCount(); ++row) {
    std::string renamed = store.GetCell(2, row);
    input.UndoNames.push_back({platform::FileNamePart(store.GetCell(1, row)), renamed});
    input.PathsToAdd.push_back(std::move(renamed));
  }
  return input;
}

}  // namespace velto::journal
