// SPDX-License-Identifier: GPL-3.0-or-later
#include "filelist/celltext.h"

#include <algorithm>

namespace velto::filelist {

std::string CellText(const engine::FileEntry& e, std::string_view caption,
                     const CellContext& context) {
  const engine::ColumnInfo* column = engine::FindColumnInfo(caption);
  return column != nullptr ? column->Text(e, context) : std::string();
}

void FillCells(engine::EntryList& list, const CellContext& context) {
  FillCells(list, context, 0, list.Entries.size());
}

void FillCells(engine::EntryList& list, const CellContext& context, std::size_t first,
               std::size_t end) {
  std::size_t cells = list.Columns.empty() ? 0 : list.Columns.size() - 1;
  // Looked up once, not once per row: a long list is filled a million rows at a time.
  std::vector<const engine::ColumnInfo*> rows;
  rows.reserve(list.Columns.size());
  for (const auto& column : list.Columns) {
    if (column.CellIndex >= 0)
      cells = std::max(cells, static_cast<std::size_t>(column.CellIndex) + 1);
    rows.push_back(engine::FindColumnInfo(column.Caption));
  }
  // A row's texts, made one by one and packed once; a cell no column shows keeps its text.
  std::vector<std::string> texts;
  std::vector<std::string_view> views;
  end = std::min(end, list.Entries.size());
  for (std::size_t row = first; row < end; ++row) {
    engine::FileEntry& e = list.Entries[row];
    texts.resize(std::max(cells, e.Cells.size()));
    for (std::size_t i = 0; i < texts.size(); ++i) {
      texts[i] = i < e.Cells.size() ? e.Cells[i] : std::string_view();
    }
    for (std::size_t c = 0; c < list.Columns.size(); ++c) {
      const engine::ListColumn& column = list.Columns[c];
      std::string text = rows[c] != nullptr ? rows[c]->Text(e, context) : std::string();
      if (column.CellIndex < 0) {
        e.Caption = std::move(text);
      } else {
        texts[static_cast<std::size_t>(column.CellIndex)] = std::move(text);
      }
    }
    views.assign(texts.begin(), texts.end());
    e.Cells.Assign(views);
  }
}

TextColour RowColour(const engine::FileEntry& entry) {
  if (entry.ErrorCode == 0 || entry.ErrorCode == engine::kCodeOk) return TextColour::ListText;
  return engine::IsWarning(entry.ErrorCode) ? TextColour::Orange : TextColour::Red;
}

TextColour CellColour(const engine::FileEntry& entry, std::string_view text, bool isCaption) {
  if (entry.ErrorCode != engine::kCodeOk) return RowColour(entry);
  return !isCaption && text == "OK" ? TextColour::Green : TextColour::WindowText;
}

std::optional<Rgb> ColourRgb(TextColour colour) {
  switch (colour) {
    case TextColour::Green:
      return Rgb{0, 128, 0};
    case TextColour::Orange:
      return Rgb{255, 128, 0};
    case TextColour::Red:
      return Rgb{255, 0, 0};
    case TextColour::ListText:
    case TextColour::WindowText:
      break;
  }
  return std::nullopt;
}

}  // namespace velto::filelist
