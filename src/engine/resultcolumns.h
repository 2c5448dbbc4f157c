// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The five columns a pass writes its results into, found by caption once per pass. A column the
// list does not show is not written; one that shows the caption writes the caption.
#include <string>
#include <string_view>

#include "engine/entrylist.h"

namespace velto::engine {

struct ResultColumn {
  int CellIndex = -1;
  bool Present = false;

  void Write(FileEntry& entry, const std::string& text) const;
};

ResultColumn FindColumn(const EntryList& list, std::string_view caption);

struct ResultColumns {
  ResultColumn NewName, Attrib, NewAttrib, ErrorCode, ErrorDesc;

  explicit ResultColumns(const EntryList& list)
      : NewName(FindColumn(list, "NewName")),
        Attrib(FindColumn(list, "Attrib")),
        NewAttrib(FindColumn(list, "NewAttrib")),
        ErrorCode(FindColumn(list, "ErrorCode")),
        ErrorDesc(FindColumn(list, "Error Desc")) {}
};

}  // namespace velto::engine
