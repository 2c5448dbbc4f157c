// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The columns a list may show, one row each with everything that is the column's own: its
// caption (the name settings.ini and the column sets store it by), the lists that offer it, its
// width and alignment in a new settings file and its place in a new file's layout, the facts its
// text is made of, how a click on its header sorts and how its text is made. Every part that
// needs to know a column reads its row; a new column is a new row.
#include <span>
#include <string>
#include <string_view>

#include "engine/entry.h"
#include "engine/errortexts.h"
#include "engine/factneeds.h"
#include "platform/clock.h"
#include "platform/localeformats.h"

namespace velto::engine {

struct CellContext {
  // The Attributes method is chosen: "Attrib" and "NewAttrib" show, "NewName" does not.
  bool AttributesMethod = false;
  platform::LocaleFormats Formats;
  const ErrorTexts* Errors = nullptr;
};

enum class ColumnSort {
  // A click on the header leaves the order as it is.
  None,
  // By the cell texts, ordinal or natural.
  Text,
  Size,
  // By the date-time field the row names; those less than a millisecond apart are equal.
  Date,
};

struct ColumnInfo {
  std::string_view Caption = {};
  // Every column of the Folders list is one of the Files list too.
  bool InFiles = true;
  bool InFolders = false;
  int Width = 50;
  bool RightAligned = false;
  // The "Column-n" of the column in the layout a new settings file gets, or -1 for none.
  int FilesPlace = -1;
  int FoldersPlace = -1;
  FactNeeds Needs = {};
  ColumnSort Sort = ColumnSort::Text;
  platform::DateTime FileEntry::*Date = nullptr;
  std::string (*Text)(const FileEntry&, const CellContext&) = nullptr;

  bool InList(bool fileList) const { return fileList ? InFiles : InFolders; }
};

// The rows in the order the column popup offers hidden columns and velto-cli info prints them.
std::span<const ColumnInfo> ColumnCatalogue();
// The row of this caption, exactly as written; nullptr for a caption no row has.
const ColumnInfo* FindColumnInfo(std::string_view caption);

}  // namespace velto::engine
