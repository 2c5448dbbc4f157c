#pragma once
// The real rename run: the same names and checks as the preview (without the duplicate
// check), then each entry that passed is renamed on disk without ever replacing anything. Every
// rename that happened becomes a journal row, in order; every entry that was not renamed is
// listed with its code. At the end the list is emptied (its paths are out of date) and the
// journal replaces undo.dat. While the run goes on, a write-ahead record beside the journal
// keeps its renames for a run that does not get to its end (runrecord.h). Undo runs go through
// here too, with UndoMode set in the state: they write no record and leave the journal they
// replay in place until they have undone every entry without a failure, so that an undo that
// failed for some entries can be tried again.
#include <atomic>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "engine/renamepass.h"

namespace velto::journal {

// One row of the progress window's error list.
struct RunError {
  std::string OldFileName;  // the entry's FullPath
  std::string NewFileName;  // its new name
  int ErrorCode = 0;
  std::string ErrorDesc;
};

// What the progress window shows after each entry. Cheap to build, so a caller can get one per
// entry and repaint only as often as it likes.
struct RunStep {
  const engine::FileEntry& Entry;
  const std::string& NewFullPath;
  int Status = 0;
  bool Renamed = false;
  std::size_t Total = 0;
  std::size_t Remaining = 0;  // "Files to rename:"
  int ErrorCount = 0;         // "Errors found:"
};

using RunStepCallback = std::function<void(const RunStep&)>;

// What became of the journal at the end of a run.
enum class JournalOutcome {
  Saved,         // undo.dat holds the renames of this run
  KeptForRetry,  // an undo run with failures: undo.dat still holds the run it undid
  NotSaved,      // undo.dat could not be written; JournalError says why
  NotKept,       // the run was asked to keep none (JournalMode::None)
};

// A renamed entry whose line in its folder's .hidden could not be changed with it: the entry
// kept its new name but is no longer hidden.
struct HiddenListFailure {
  std::string Path;  // the entry's new full path
  int Errno = 0;
};

struct RunResult {
  std::size_t TotalFiles = 0;
  // The new full path of every entry renamed on disk.
  std::vector<std::string> SucceededPaths;
  // The FullPath of every entry not renamed.
  std::vector<std::string> FailedPaths;
  // Every entry's directory joined with its new name, renamed or not.
  std::vector<std::string> AllPaths;
  std::vector<RunError> Errors;
  int ErrorCount = 0;
  // Entries left as they were because the run was asked to stop; they are in FailedPaths too.
  std::size_t Untried = 0;
  int JournalRows = 0;
  // When the journal is not saved, the journal of any earlier run has been removed too, so
  // there is nothing to undo rather than the wrong run; the record of the run stays when it
  // could be written, and undo reads the renames from it.
  JournalOutcome Journal = JournalOutcome::NotSaved;
  std::string JournalError;
  // The run renamed nothing because neither could its journal be written nor the journal of
  // the run before be removed, which undo would then replay; RefusedReason says why.
  bool Refused = false;
  std::string RefusedReason;
  std::vector<HiddenListFailure> HiddenListFailures;
};

enum class JournalMode {
  Keep,  // undo.dat and the run's record, as always
  None,  // no journal: the run cannot be undone (velto-cli rename --no-undo)
};

// Runs the real pass over the list and saves the journal to journalPath; an earlier journal
// there is removed before the first rename (except by an undo run, which replays it).
// state.TestOnly is set to false; state.UndoMode and state.UndoNames are read as they stand.
// Once *stop is true, no further entry is renamed (nor reported through onStep), and the
// journal of the renames done so far is saved as usual.
RunResult RunRealRenamePass(engine::EntryList& list, const engine::RenameSettings& settings,
                            const engine::ErrorTexts& errorTexts, engine::PassState& state,
                            const std::string& journalPath, const RunStepCallback& onStep = {},
                            const std::atomic<bool>* stop = nullptr,
                            JournalMode journalMode = JournalMode::Keep);

}  // namespace velto::journal
