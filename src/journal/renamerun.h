#pragma once
// The real rename run: the same names and checks as the preview (without the duplicate
// check), then each entry that passed is renamed on disk without ever replacing anything. Every
// rename that happened becomes a journal row, in order; every entry that was not renamed is
// listed with its code. At the end the list is emptied (its paths are out of date) and the
// journal replaces undo.dat. Undo runs go through here too, with the journal's names in the input.
#include <atomic>
#include <string>

#include "engine/renamepass.h"
#include "engine/runreport.h"

namespace velto::journal {

// Runs the real pass over the list, whatever input.TestOnly says, and saves the journal to
// journalPath; an earlier journal there is removed before the first rename. input.UndoNames
// makes it an undo run. Once *stop is true, no further entry is renamed (nor reported through
// onStep), and the journal of the renames done so far is saved as usual.
engine::RunReport RunRealRenamePass(engine::EntryList& list, const engine::PassInput& input,
                                    const std::string& journalPath,
                                    const engine::RunStepCallback& onStep = {},
                                    const std::atomic<bool>* stop = nullptr);

}  // namespace velto::journal
