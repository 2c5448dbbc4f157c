#include "engine/resultcolumns.h"

namespace velto::engine {

void ResultColumn::Write(FileEntry& entry, const std::string& text) const {
  if (!Present) return;
  if (CellIndex < 0) {
    entry.Caption = text;
    return;
  }
  const auto index = static_cast<std::size_t>(CellIndex);
  if (entry.Cells.size() <= index) entry.Cells.resize(index + 1);
  entry.Cells[index] = text;
}

ResultColumn FindColumn(const EntryList& list, std::string_view caption) {
  const int index = ColumnIndexOf(list.Columns, caption);
  if (index < 0) return {};
  return {list.Columns[static_cast<std::size_t>(index)].CellIndex, true};
}

}  // namespace velto::engine
