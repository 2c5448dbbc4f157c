// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The texts of a list's cells, each made by its column's row of the catalogue from the entry's
// fields, and the colours of rows and cells by the entry's last result code.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/columncatalogue.h"
#include "engine/entrylist.h"
#include "engine/fieldtexts.h"

namespace velto::filelist {

using engine::CameraText;
using engine::CellContext;
using engine::DateText;
using engine::SizeText;
// The attribute text of the "Attrib" and "NewAttrib" cells.
using engine::AttribText;

// The text of the column with this caption for the entry; empty for an unknown caption.
std::string CellText(const engine::FileEntry& entry, std::string_view caption,
                     const CellContext& context);

// Rewrites the caption and every cell of every entry from its fields, giving each entry at
// least one cell per column beyond the first. Whether a preview follows is the caller's.
void FillCells(engine::EntryList& list, const CellContext& context);
// The same for the entries from first up to (not including) end, so a long list can be filled
// a few rows at a time.
void FillCells(engine::EntryList& list, const CellContext& context, std::size_t first,
               std::size_t end);

enum class TextColour {
  // The list's own text colour.
  ListText,
  // The system's window text colour.
  WindowText,
  Green,
  Orange,
  Red,
};

struct Rgb {
  std::uint8_t Red = 0;
  std::uint8_t Green = 0;
  std::uint8_t Blue = 0;
};

// The colour a whole row is drawn in.
TextColour RowColour(const engine::FileEntry& entry);
// The colour of one cell's text; the caption cell is isCaption.
TextColour CellColour(const engine::FileEntry& entry, std::string_view text, bool isCaption);
// The fixed colours; nothing for the two that the system decides.
std::optional<Rgb> ColourRgb(TextColour colour);

}  // namespace velto::filelist
