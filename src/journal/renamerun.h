#pragma once
// The real rename run: the same names and checks as the preview (without the duplicate
// check), then each entry that passed is renamed on disk without ever replacing anything. Every
// rename that happened becomes a journal row, in order; every entry that was not renamed is
// listed with its code. At the end the list is emptied (its paths are out of date) and the
// journal replaces undo.dat. While the run goes on, a write-ahead record beside the journal
// keeps its renames for a run that does not get to its end (runrecord.h). Undo runs go through
// here too, with the journal's names in the input: they write no record and leave the journal
// they replay in place until they have undone every entry without a failure, so that an undo
// that failed for some entries can be tried again.
#include <atomic>
#include <string>

#include "engine/renamepass.h"
#include "engine/runreport.h"

namespace velto::journal {

enum class JournalMode {
  Keep,  // undo.dat and the run's record, as always
  None,  // no journal: the run cannot be undone (velto-cli rename --no-undo)
  // undo.dat at the end but no record while the run goes on, as runs were before the record;
  // rename_bench measures the record against it.
  WithoutRecord,
};

// Runs the real pass over the list, whatever input.TestOnly says, and saves the journal to
// journalPath; an earlier journal there is removed before the first rename, except by an undo
// run (input.UndoNames set), which replays it. Once *stop is true, no further entry is renamed
// (nor reported through onStep), and the journal of the renames done so far is saved as usual.
// The checks ask input.Listings when given (the ones the paths were added with, say), which are
// told of each rename, or listings of the run's own.
engine::RunReport RunRealRenamePass(engine::EntryList& list, const engine::PassInput& input,
                                    const std::string& journalPath,
                                    const engine::RunStepCallback& onStep = {},
                                    const std::atomic<bool>* stop = nullptr,
                                    JournalMode journalMode = JournalMode::Keep);

}  // namespace velto::journal
