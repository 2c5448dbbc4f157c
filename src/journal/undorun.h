#pragma once
// The Undo command after its question: the list is refilled from the journal and a real run in
// undo mode gives every entry back the name it had before the last run. The undo run writes
// its own journal, so a second undo repeats the renames of the run before.
#include <functional>
#include <string>
#include <vector>

#include "engine/undorows.h"
#include "journal/renamerun.h"

namespace velto::journal {

enum class UndoOutcome {
  NoJournal,     // "No undo information found."
  Damaged,       // the journal could not be read; UndoResult::LoadError says why
  NoRows,        // nothing to undo; the list is left alone
  NothingAdded,  // no renamed path could be added again; the journal is kept
  Ran,
};

struct UndoResult {
  UndoOutcome Outcome = UndoOutcome::NoJournal;
  std::string LoadError;
  engine::RunReport Run;
};

// Adds the rows' paths (rows[i].Path), in order, to the emptied list; the Files list takes only
// files and the Folders list only folders.
using AddPathsFunction = std::function<void(engine::EntryList& list, const engine::UndoRows& rows)>;

// listings: where the run looks names up, the ones addPaths filled for instance; without them
// the run keeps its own.
UndoResult RunUndo(engine::EntryList& list, const engine::RenameSettings& settings,
                   const engine::ErrorTexts& errorTexts, const std::string& journalPath,
                   const AddPathsFunction& addPaths, const engine::RunStepCallback& onStep = {},
                   const std::atomic<bool>* stop = nullptr, bool keepRunPaths = true,
                   platform::FolderListings* listings = nullptr);

}  // namespace velto::journal
