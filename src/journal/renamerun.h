#pragma once
// The real rename run: the same names and checks as the preview (without the duplicate
// check), then each entry that passed is renamed on disk without ever replacing anything. Every
// rename that happened becomes a journal row, in order; every entry that was not renamed is
// listed with its code. At the end the list is emptied (its paths are out of date) and the
// journal replaces undo.dat. Undo runs go through here too, with UndoMode set in the state.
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
  // When false, the journal file of any earlier run has been removed too, so there is nothing
  // to undo rather than the wrong run.
  bool JournalSaved = false;
};

// Runs the real pass over the list and saves the journal to journalPath; an earlier journal
// there is removed before the first rename. state.TestOnly is set to false; state.UndoMode and
// state.UndoNames are read as they stand. Once *stop is true, no further entry is renamed (nor
// reported through onStep), and the journal of the renames done so far is saved as usual.
RunResult RunRealRenamePass(engine::EntryList& list, const engine::RenameSettings& settings,
                            const engine::ErrorTexts& errorTexts, engine::PassState& state,
                            const std::string& journalPath, const RunStepCallback& onStep = {},
                            const std::atomic<bool>* stop = nullptr);

}  // namespace velto::journal
