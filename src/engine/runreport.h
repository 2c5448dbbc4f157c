// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// RunReport: what a real run, of names or of attributes, hands back when it ends, and RunStep,
// what it tells a progress display after each entry.
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/entry.h"
#include "engine/errortexts.h"

namespace velto::engine {

// One row of the failure list.
struct RunFailure {
  std::string FullPath;
  // The entry's new name, or for an attribute run its new attribute text ("-RH-").
  std::string NewText;
  int Code = kCodeOk;
  std::string Text;
  // Why the system refused the rename (its error text, "Permission denied"), for a 101 of a
  // rename; empty otherwise.
  std::string Reason{};
};

// What became of the undo journal at the end of a run.
enum class JournalOutcome {
  Saved,         // undo.dat holds the renames of this run
  KeptForRetry,  // an undo run with failures: undo.dat still holds the run it undid
  NotSaved,      // undo.dat could not be written; JournalError says why
  NotKept,       // an attribute run, or a rename run asked to keep none
};

// A renamed entry whose line in its folder's .hidden could not be changed with it: the entry
// kept its new name but is no longer hidden.
struct HiddenListFailure {
  std::string Path;  // the entry's new full path
  int Errno = 0;
};

struct RunReport {
  std::size_t TotalFiles = 0;
  // Entries changed on disk, counted even when their paths are not kept.
  std::size_t SucceededCount = 0;
  // Entries changed on disk: the new full path of each renamed entry, the FullPath of each
  // entry whose attributes were written.
  std::vector<std::string> SucceededPaths;
  // The FullPath of every entry not renamed, or whose attribute change failed.
  std::vector<std::string> FailedPaths;
  // Every entry's path after the run: its directory joined with its new name, renamed or not.
  std::vector<std::string> AllPaths;
  std::vector<RunFailure> Failures;
  int ErrorCount = 0;
  // Entries left as they were because the run was asked to stop; they are in FailedPaths too.
  std::size_t Untried = 0;
  // The rows of the undo journal the run saved. When it is not saved, the journal file of any
  // earlier run has been removed too (an attribute run always discards it), so there is nothing
  // to undo rather than the wrong run; a rename run's record stays when it could be written,
  // and undo reads the renames from there.
  int JournalRows = 0;
  JournalOutcome Journal = JournalOutcome::NotKept;
  std::string JournalError;
  // The run renamed nothing because neither could its journal be written nor the journal of
  // the run before be removed, which undo would then replay; RefusedReason says why.
  bool Refused = false;
  std::string RefusedReason;
  // The run stopped before renaming HaltedBefore because the record of its renames could not be
  // written (HaltErrno): no rename happens before it is on record, so the entries from there on
  // were left as they were (counted in Untried), and the renames done are undoable.
  std::string HaltedBefore;
  int HaltErrno = 0;
  std::vector<HiddenListFailure> HiddenListFailures;
  // As PassCounts::HeldByList.
  std::size_t HeldByList = 0;
};

// Cheap to build, so a caller can get one per entry and repaint only as often as it likes.
struct RunStep {
  const FileEntry& Entry;
  int Status = kCodeOk;
  std::size_t Total = 0;
  std::size_t Remaining = 0;  // "Files to rename:"
  int ErrorCount = 0;         // "Errors found:"
  // Why the system refused the rename, for a 101; empty otherwise.
  std::string_view Reason{};
};

using RunStepCallback = std::function<void(const RunStep&)>;

}  // namespace velto::engine
