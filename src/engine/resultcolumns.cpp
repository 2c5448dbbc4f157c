// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/resultcolumns.h"

namespace velto::engine {

void ResultColumn::Write(FileEntry& entry, const std::string& text) const {
  if (!Present) return;
  if (CellIndex < 0) {
    entry.Caption = text;
    return;
  }
  entry.Cells.Set(static_cast<std::size_t>(CellIndex), text);
}

ResultColumn FindColumn(const EntryList& list, std::string_view caption) {
  const int index = ColumnIndexOf(list.Columns, caption);
  if (index < 0) return {};
  return {list.Columns[static_cast<std::size_t>(index)].CellIndex, true};
}

}  // namespace velto::engine
