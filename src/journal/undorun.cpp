#include "journal/undorun.h"

#include "filelist/listops.h"
#include "journal/undojournal.h"

namespace velto::journal {

UndoResult RunUndo(engine::EntryList& list, const engine::RenameSettings& settings,
                   const engine::ErrorTexts& errorTexts, const std::string& journalPath,
                   const AddPathsFunction& addPaths, const engine::RunStepCallback& onStep,
                   const std::atomic<bool>* stop, bool keepRunPaths,
                   platform::FolderListings* listings) {
  UndoResult result;
  auto input = ReadUndoJournal(journalPath, false);
  if (!input) return result;
  if (!input->LoadError.empty()) {
    result.Outcome = UndoOutcome::Damaged;
    result.LoadError = input->LoadError;
    return result;
  }
  if (input->UndoNames.empty()) {
    result.Outcome = UndoOutcome::NoRows;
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
  const engine::PassInput undo{.Settings = settings,
                               .Texts = errorTexts,
                               .TestOnly = false,
                               .UndoNames = &input->UndoNames,
                               .Listings = listings,
                               .KeepRunPaths = keepRunPaths};
  result.Run = RunRealRenamePass(list, undo, journalPath, onStep, stop);
  result.Outcome = UndoOutcome::Ran;
  return result;
}

}  // namespace velto::journal
