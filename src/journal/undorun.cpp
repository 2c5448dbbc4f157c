#include "journal/undorun.h"

#include <algorithm>

#include "filelist/listops.h"

namespace velto::journal {

bool UndoResult::Incomplete() const {
  return !Unchecked.empty() || !RecordDamage.empty() ||
         std::any_of(Skipped.begin(), Skipped.end(),
                     [](const SkippedRow& row) { return row.Why != RowCheck::AlreadyBack; });
}

UndoResult RunUndo(engine::EntryList& list, engine::RenameSettings settings,
                   const engine::ErrorTexts& errorTexts, const UndoPaths& journals,
                   const AddPathsFunction& addPaths, const engine::RunStepCallback& onStep,
                   const std::atomic<bool>* stop, bool keepRunPaths,
                   platform::FolderListings* listings, std::string_view description) {
  UndoResult result;
  auto input = ReadUndoJournal(journals.From, false);
  if (!input) return result;
  if (!input->LoadError.empty()) {
    result.Outcome = UndoOutcome::Damaged;
    result.LoadError = input->LoadError;
    return result;
  }
  result.Skipped = std::move(input->Skipped);
  result.Unchecked = std::move(input->Unchecked);
  result.RecordDamage = std::move(input->RecordDamage);
  if (input->UndoNames.empty()) {
    result.Outcome = result.Skipped.empty() ? UndoOutcome::NoRows : UndoOutcome::NothingAdded;
    return result;
  }
  filelist::ClearList(list);
  addPaths(list, input->UndoNames);
  if (list.Entries.empty()) {
    // A run over nothing would replace the journal with an empty one and lose the last undo
    // for good, for instance when the other tab was showing.
    result.Outcome = UndoOutcome::NothingAdded;
    return result;
  }
  // The names given back existed side by side before the run, so a swap back is consistent;
  // a plain undo keeps its own order, which also brings folders back before what they hold.
  settings.ResolveChains = input->NeedsChains;
  const engine::PassInput undo{.Settings = settings,
                               .Texts = errorTexts,
                               .TestOnly = false,
                               .UndoNames = &input->UndoNames,
                               .Listings = listings,
                               .KeepRunPaths = keepRunPaths,
                               .RunDescription = description};
  result.Run = RunRealRenamePass(list, undo, journals.To, onStep, stop);
  result.Outcome = UndoOutcome::Ran;
  return result;
}

}  // namespace velto::journal
