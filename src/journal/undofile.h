// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the window's undo journal of the last real run lives: undo.dat in the data folder. The
// rename run writes it, the Undo command reads it, and the window discards it at its start and
// exit and before an attribute pass, all through this one path.
#include <string>

namespace velto::journal {

inline constexpr char kUndoFileName[] = "undo.dat";

// undo.dat in the data folder (VELTO_DATA_DIR overrides the folder).
std::string UndoFilePath();
// The write-ahead record of a run in progress, beside its journal (runrecord.h).
std::string RunRecordPath(const std::string& journalPath);
// The facts kept beside a journal (runfacts.h).
std::string FactsPath(const std::string& journalPath);
// What enables the "&Undo Renaming" command: the journal, or the record of a run beside it.
bool UndoFileExists();
// Removes the journal file, its facts, and the record a run that did not finish may have left
// beside it.
void DiscardUndoJournal();

}  // namespace velto::journal
