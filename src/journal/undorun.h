// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Undo command after its question: the list is refilled from the journal and a real run in
// undo mode gives every entry back the name it had before the run. The names it gives back
// were taken side by side before the run, so when one is held by another entry of the undo
// (a swap, a cycle, a chain cut short) the run resolves chains, whatever the settings say. The undo
// run writes its own journal, so a second undo repeats the renames of the run before.
#include <functional>
#include <string>
#include <vector>

#include "engine/undorows.h"
#include "journal/renamerun.h"
#include "journal/undojournal.h"

namespace velto::journal {

enum class UndoOutcome {
  NoJournal,     // "No undo information found."
  Damaged,       // the journal could not be read; UndoResult::LoadError says why
  NoRows,        // nothing to undo; the list is left alone
  NothingAdded,  // no row could be added again (Skipped says why for those checked out)
  Ready,         // PlanUndo only: there are rows to add and give back
  Ran,
};

// The steps of an undo before anything is added or renamed, the same for both shells: the
// journal read (the record of an interrupted run turned into it first) and its rows checked.
struct UndoPlan {
  UndoOutcome Outcome = UndoOutcome::NoJournal;
  UndoInput Input;
};
UndoPlan PlanUndo(const std::string& journalPath, bool pathsToAdd);

struct UndoResult {
  UndoOutcome Outcome = UndoOutcome::NoJournal;
  std::string LoadError;
  // The rows not undone and why, what kept rows from being checked, and damage to the record
  // the journal was made from (UndoInput).
  std::vector<SkippedRow> Skipped;
  std::string Unchecked;
  std::string RecordDamage;
  engine::RunReport Run;
  // Whether some row could not be undone, or not checked, or the record was damaged.
  bool Incomplete() const;
};

// Adds the rows' paths (rows[i].Path), in order, to the emptied list; the Files list takes only
// files and the Folders list only folders.
using AddPathsFunction = std::function<void(engine::EntryList& list, const engine::UndoRows& rows)>;

struct UndoPaths {
  // The journal to undo, and where the undo run's own journal goes (the same file for the
  // window, whose one journal an undo replaces; velto-cli keeps both).
  std::string From;
  std::string To;
};

// listings: where the run looks names up, the ones addPaths filled for instance; without them
// the run keeps its own. description: the undo run's words for its facts.
UndoResult RunUndo(engine::EntryList& list, engine::RenameSettings settings,
                   const engine::ErrorTexts& errorTexts, const UndoPaths& journals,
                   const AddPathsFunction& addPaths, const engine::RunStepCallback& onStep = {},
                   const std::atomic<bool>* stop = nullptr, bool keepRunPaths = true,
                   platform::FolderListings* listings = nullptr, std::string_view description = {});

}  // namespace velto::journal
