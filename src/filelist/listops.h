// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The operations on an entry list: sorting by a column, moving selected entries, the drag move,
// removing and clearing, and the item count text. The selection is the window's: it comes in
// as one flag per entry, in list order, and moves along with the entries it marks.
#include <string>
#include <string_view>
#include <vector>

#include "engine/entrylist.h"

namespace velto::filelist {

using Selection = std::vector<bool>;

// Shared by both lists for the program's run; not stored.
struct SortState {
  int Column = 0;
  bool Descending = false;
};

// Whether a column of this caption can be sorted by.
bool IsSortable(std::string_view caption);

// A click on the header of the column at this position: decides the direction, then sorts the
// list unless the column cannot be sorted. True when the list was sorted; the caller then
// starts a preview in any case. natural: the text columns sort in natural order (NaturalOrder)
// rather than by the designed ordinal comparison.
bool SortByColumn(engine::EntryList& list, SortState& state, int column, bool natural = false);

// Ordinal text comparison that ignores the case of a to z only; a prefix comes first.
int CompareText(std::string_view a, std::string_view b);

// Ctrl+Up and Ctrl+Down: each selected entry trades places with its unselected neighbour, so a
// run of selected entries moves as a block, and a run held at the first (last) place stays
// together there. False when nothing was selected.
bool MoveSelectedUp(engine::EntryList& list, Selection& selected);
bool MoveSelectedDown(engine::EntryList& list, Selection& selected);

// Drops the entry at source onto the entry at target: it ends just before the target entry.
// False when nothing moved (an entry dropped on itself, or a position outside the list).
bool DragMove(engine::EntryList& list, std::size_t source, std::size_t target);

// Removes the selected entries and their paths; the selection is emptied. False when nothing
// was selected.
bool RemoveSelected(engine::EntryList& list, Selection& selected);

// Empties the list, giving back the memory of its entries.
void ClearList(engine::EntryList& list);

// "0 Items", "1 Item", "2 Items".
std::string ItemCountText(std::size_t count);

}  // namespace velto::filelist
