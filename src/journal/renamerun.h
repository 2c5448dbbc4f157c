// SPDX-License-Identifier: GPL-3.0-or-later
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
#include <cstddef>
#include <memory>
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

// The real pass over the list, whatever input.TestOnly says, a few entries at a time; the
// journal goes to journalPath (none for an empty one, which JournalMode::None may give). An earlier
// journal there is removed before the first rename, except by an undo run (input.UndoNames set),
// which replays it. Once *stop is true, no further entry is renamed (nor reported through onStep),
// and the journal of the renames done so far is saved as usual. The list, the input (and what it
// points to), the callback and the flag stay in place until the last step. The checks ask
// input.Listings when given (the ones the paths were added with, say), which are told of each
// rename, or listings of the run's own.
class RenameRun {
 public:
  RenameRun(engine::EntryList& list, const engine::PassInput& input, std::string journalPath,
            engine::RunStepCallback onStep = {}, const std::atomic<bool>* stop = nullptr,
            JournalMode journalMode = JournalMode::Keep);
  ~RenameRun();
  RenameRun(const RenameRun&) = delete;
  RenameRun& operator=(const RenameRun&) = delete;

  // Names, checks and renames up to count further entries. False once every entry has had its
  // turn, the .hidden lists are written and the list is emptied, or when the run was refused
  // before its first rename (the list then stays as it was).
  bool Step(std::size_t count);
  // Once Step has returned false: saves the journal (or keeps or drops it, as the run says).
  // It reads and writes only the run's own journal, record and report, so it may run on
  // another thread than the steps did.
  void SaveJournal();
  engine::RunReport TakeReport();

  // The run keeps the emptied list's entries until it is destroyed, so that whoever destroys it
  // decides where the time of freeing them goes; or until this frees them, once Step has
  // returned false.
  void FreeEntries();

 private:
  struct State;
  std::unique_ptr<State> m_state;
};

// A whole run in one call.
engine::RunReport RunRealRenamePass(engine::EntryList& list, const engine::PassInput& input,
                                    const std::string& journalPath,
                                    const engine::RunStepCallback& onStep = {},
                                    const std::atomic<bool>* stop = nullptr,
                                    JournalMode journalMode = JournalMode::Keep);

}  // namespace velto::journal
