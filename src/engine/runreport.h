#pragma once
// RunReport: what a real run, of names or of attributes, hands back when it ends, and RunStep,
// what it tells a progress display after each entry.
#include <cstddef>
#include <functional>
#include <string>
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
  // The rows of the undo journal the run saved. When JournalSaved is false the journal file of
  // any earlier run has been removed too (an attribute run always discards it), so there is
  // nothing to undo rather than the wrong run.
  int JournalRows = 0;
  bool JournalSaved = false;
};

// Cheap to build, so a caller can get one per entry and repaint only as often as it likes.
struct RunStep {
  const FileEntry& Entry;
  int Status = kCodeOk;
  std::size_t Total = 0;
  std::size_t Remaining = 0;  // "Files to rename:"
  int ErrorCount = 0;         // "Errors found:"
};

using RunStepCallback = std::function<void(const RunStep&)>;

}  // namespace velto::engine
