#include "journal/renamerun.h"

#include "filelist/listops.h"
#include "journal/undojournal.h"
#include "platform/fs.h"
#include "platform/hiddenlist.h"
#include "platform/paths.h"
#include "platform/rename.h"

namespace velto::journal {
namespace {

// The journal outlives the working directory of the run (velto-cli keeps it between calls), so
// its paths are absolute.
std::string Absolute(const std::string& path) {
  if (path.starts_with('/')) return path;
  return platform::JoinPath(platform::CurrentDirectory(), path);
}

}  // namespace

RunResult RunRealRenamePass(engine::EntryList& list, const engine::RenameSettings& settings,
                            const engine::ErrorTexts& errorTexts, engine::PassState& state,
                            const std::string& journalPath, const RunStepCallback& onStep) {
  RunResult result;
  result.TotalFiles = list.Entries.size();
  result.AllPaths.reserve(result.TotalFiles);
  UndoJournal journal;
  std::size_t index = 0;

  state.TestOnly = false;
  state.OnEntry = [&](engine::FileEntry& entry, const std::string& newFullPath, int& status) {
    result.AllPaths.push_back(newFullPath);
    bool renamed = false;
    if (engine::MayRename(status)) {
      if (platform::RenameNoReplace(entry.FullPath, newFullPath) == 0) {
        renamed = true;
        journal.Record(Absolute(entry.FullPath), Absolute(newFullPath));
        result.SucceededPaths.push_back(newFullPath);
        // The rename itself has happened; a .hidden file that cannot be rewritten only costs
        // the new name its hidden look, so it does not fail the entry.
        platform::RenameInHiddenList(platform::ParentFolder(entry.FullPath),
                                     platform::FileNamePart(entry.FullPath), entry.NewName);
      } else {
        status = engine::kCodeUnknownError;
      }
    }
    if (!renamed) result.FailedPaths.push_back(entry.FullPath);
    if (status != engine::kCodeOk) {
      ++result.ErrorCount;
      result.Errors.push_back({entry.FullPath, entry.NewName, status, errorTexts.Text(status)});
    }
    ++index;
    if (onStep) {
      onStep(RunStep{entry, newFullPath, status, renamed, result.TotalFiles,
                     result.TotalFiles - index, result.ErrorCount});
    }
  };
  engine::RunRenamePass(list, settings, errorTexts, state);
  state.OnEntry = nullptr;

  filelist::ClearList(list);
  result.JournalRows = journal.RowCount();
  result.JournalSaved = journal.Save(journalPath);
  // A journal of an earlier run left in place would let Undo replay that run instead.
  if (!result.JournalSaved) platform::DeleteFile(journalPath);
  return result;
}

}  // namespace velto::journal
