#pragma once
// Where the undo journal of the last real run lives: undo.dat in the data folder. The rename
// run writes it, the Undo command reads it, and the attribute pass and the window's start and
// exit discard it, all through this one path.
#include <string>

namespace velto::engine {

inline constexpr char kUndoFileName[] = "undo.dat";

// undo.dat in the data folder (VELTO_DATA_DIR overrides the folder).
std::string UndoFilePath();
// What enables the "&Undo Renaming" command.
bool UndoFileExists();
// Removes the journal file if there is one.
void DiscardUndoJournal();

}  // namespace velto::engine
