// SPDX-License-Identifier: GPL-3.0-or-later
#include "journal/undorun.h"

#include <algorithm>

#include "filelist/listops.h"

namespace velto::journal {

bool UndoResult::Incomplete() const {
  return !Unchecked.empty() || !RecordDamage.empty() ||
         std::any_of(Skipped.begin(), Skipped.end(),
                     [](const SkippedRow& row) { return row.Why != RowCheck::AlreadyBack; });
}

UndoPlan PlanUndo(const std::string& journalPath, bool pathsToAdd) {
  UndoPlan plan;
  auto input = ReadUndoJournal(journalPath, pathsToAdd);
  if (!input) return plan;
  plan.Input = std::move(*input);
  if (!plan.Input.LoadError.empty()) {
    plan.Outcome = UndoOutcome::Damaged;
  } else if (plan.Input.UndoNames.empty()) {
    plan.Outcome = plan.Input.Skipped.empty() ? UndoOutcome::NoRows : UndoOutcome::NothingAdded;
  } else {
    plan.Outcome = UndoOutcome::Ready;
  }
  return plan;
}

UndoResult RunUndo(engine::EntryList& list, engine::RenameSettings settings,
                   const engine::ErrorTexts& errorTexts, const UndoPaths& journals,
                   const AddPathsFunction& addPaths, const engine::RunStepCallback& onStep,
                   const std::atomic<bool>* stop, bool keepRunPaths,
                   platform::FolderListings* listings, std::string_view description) {
  UndoResult result;
  UndoPlan plan = PlanUndo(journals.From, false);
  UndoInput& input = plan.Input;
  result.Outcome = plan.Outcome;
  result.LoadError = std::move(input.LoadError);
  result.Skipped = std::move(input.Skipped);
  result.Unchecked = std::move(input.Unchecked);
  result.RecordDamage = std::move(input.RecordDamage);
  if (plan.Outcome != UndoOutcome::Ready) return result;
  filelist::ClearList(list);
  addPaths(list, input.UndoNames);
  if (list.Entries.empty()) {
    // A run over nothing would replace the journal with an empty one and lose the last undo
    // for good, for instance when the other tab was showing.
    result.Outcome = UndoOutcome::NothingAdded;
    return result;
  }
  // The names given back existed side by side before the run, so a swap back is consistent;
  // a plain undo keeps its own order, which also brings folders back before what they hold.
  settings.ResolveChains = input.NeedsChains;
  const engine::PassInput undo{.Settings = settings,
                               .Texts = errorTexts,
                               .TestOnly = false,
                               .UndoNames = &input.UndoNames,
                               .UndoFolders = &input.FoldersMade,
                               .Listings = listings,
                               .KeepRunPaths = keepRunPaths,
                               .RunDescription = description};
  result.Run = RunRealRenamePass(list, undo, journals.To, onStep, stop);
  result.Outcome = UndoOutcome::Ran;
  return result;
}

}  // namespace velto::journal
