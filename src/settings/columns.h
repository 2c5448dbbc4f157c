// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The columns of the Files and Folders lists as the settings file keeps them: the captions each
// list may show and their designed widths (from the rows of engine/columncatalogue.h), and the
// layouts (one section of captions left to right, one of widths by caption). A layout read back
// always starts with "Name", which shows the entry's caption; the other columns show the cells
// after it in order. Widths of hidden columns are kept, so a column shown again comes back as
// wide as it was.
#include <string>
#include <string_view>
#include <vector>

#include "engine/entrylist.h"
#include "settings/inidocument.h"
#include "settings/inistore.h"

namespace velto::settings {

// Every caption a list may show, in the catalogue's order.
const std::vector<std::string>& AllColumnNames(bool fileList);

struct ColumnWidthSpec {
  int Width = 50;
  bool RightAligned = false;
};

// "120,left" or "70,right".
std::string FormatColumnWidthSpec(const ColumnWidthSpec& widthSpec);
// The text before the first comma is the width, right-aligned exactly when the rest is "right";
// an empty text, or a width that is not a whole number, keeps 50 pixels.
ColumnWidthSpec ParseColumnWidthSpec(std::string_view text);
// The width and alignment a caption has in a new settings file.
ColumnWidthSpec DesignedColumnWidth(std::string_view caption);

struct ColumnSections {
  std::string Columns;
  std::string Widths;
};
// "Main-Columns" and "Main-Columns-Set", or their "-Folders" forms.
ColumnSections LayoutSections(bool fileList);

struct LayoutColumn {
  std::string Caption;
  // -1 shows the entry's caption, n its cell n.
  int CellIndex = -1;
  ColumnWidthSpec WidthSpec;
};
// A list's columns, left to right as shown.
using ColumnLayout = std::vector<LayoutColumn>;

// The list's columns as stored: captions in order up to the first missing "Column-n", each once,
// with its stored width; "Name" first (added when the section lacks it), then cells 0, 1, ...
ColumnLayout ApplyColumnLayout(const IniDocument& ini, bool fileList);
// Replaces the stored captions with the present ones and stores each one's width.
void SaveColumnLayout(IniDocument& ini, bool fileList, const ColumnLayout& present);
// Widths only: each present column's width, under its caption.
void SaveColumnWidths(IniDocument& ini, bool fileList, const ColumnLayout& present);

// At start: old captions "date" and "filename" of the Files list renamed, the default layouts of
// lists that have none, and the designed width of every caption that has none.
void PrepareColumnSections(IniDocument& ini);

// The engine's view of a layout.
std::vector<engine::ListColumn> ToListColumns(const ColumnLayout& layout);

struct PopupItem {
  std::string Caption;
  bool Ticked = false;
  bool Enabled = true;
};
// The column popup: shown columns left to right (ticked, "Name" disabled), then the hidden
// captions in catalogue order.
std::vector<PopupItem> ColumnPopupItems(const ColumnLayout& present, bool fileList);

// The popup's two steps. Each stores the present widths, updates the entries' cells and
// list.Columns, stores the layout and returns it as read back; the caller refills the cells. Hiding
// "Name", hiding a column that is not shown and showing one that is (or that the catalogue lacks)
// change nothing.
ColumnLayout HideColumn(IniStore& ini, const ColumnLayout& present, std::string_view caption,
                        engine::EntryList& list);
ColumnLayout ShowColumn(IniStore& ini, const ColumnLayout& present, std::string_view caption,
                        engine::EntryList& list);

}  // namespace velto::settings
