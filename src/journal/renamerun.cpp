#include "journal/renamerun.h"

#include "engine/namechecks.h"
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

// The renames of listed names go into the folders' .hidden lists in memory, and a list is
// written when the run moves to another folder or after this many renames, so that renaming a
// thousand listed files rewrites their list a few times instead of a thousand.
constexpr std::size_t kRenamesPerListWrite = 256;

class HiddenListFollower {
 public:
  // Before the entry is renamed, so that a folder renamed later in the run is still there when
  // its list is written, and a rename of a list itself, or onto its name, finds the list on
  // disk as the renames before it left it. Only the edits of one folder are ever kept.
  void BeforeRename(const std::string& path, const std::string& newName) {
    std::string folder = platform::ParentFolder(path);
    const bool listItself = platform::FileNamePart(path) == platform::kHiddenListName ||
                            newName == platform::kHiddenListName;
    if (listItself || folder != m_folder || m_pending >= kRenamesPerListWrite) {
      Write();
      m_folder = std::move(folder);
    }
  }

  void Renamed(const std::string& path, const std::string& newName) {
    m_edits.Rename(m_folder, platform::FileNamePart(path), newName);
    ++m_pending;
  }

  // The rename itself has happened; a .hidden file that cannot be rewritten only costs the new
  // names their hidden look, so it fails no entry.
  void Write() {
    m_edits.Save();
    m_pending = 0;
  }

 private:
  platform::HiddenListEdits m_edits;
  std::string m_folder;
  std::size_t m_pending = 0;
};

// The real run with chains resolved: the renames happen in the order the chains need, each
// entry is reported once it has settled, and the journal records where each entry ended.
void RunChainsOnDisk(engine::EntryList& list, std::vector<engine::ChainEntry>& chain,
                     const engine::ErrorTexts& errorTexts, engine::RunReport& result,
                     UndoJournal& journal, HiddenListFollower& hiddenLists,
                     const engine::RunStepCallback& onStep, const std::atomic<bool>* stop) {
  engine::DiskPathKeys diskKeys;
  const engine::ChainDisk disk{
      [&](const std::string& from, const std::string& to) {
        const std::string name = platform::FileNamePart(to);
        hiddenLists.BeforeRename(from, name);
        const int err = platform::RenameNoReplace(from, to);
        if (err == 0) hiddenLists.Renamed(from, name);
        return err;
      },
      [](const std::string& from, int) { return platform::TemporaryPathBeside(from); }};
  std::size_t settled = 0;
  engine::ChainReport report;
  report.Stop = [stop] { return stop != nullptr && stop->load(); };
  report.Settled = [&](std::size_t index, int status, const std::string& path) {
    engine::FileEntry& entry = list.Entries[index];
    engine::ChainEntry& planned = chain[index];
    result.AllPaths.push_back(planned.To);
    ++settled;
    if (status < 0) {
      result.FailedPaths.push_back(entry.FullPath);
      ++result.Untried;
      return;
    }
    planned.Status = status;
    // An entry renamed to the name it has succeeds as in a plain run; one kept at its temporary
    // name failed, but the journal must know where it is.
    const bool renamed = engine::MayRename(status) && path == planned.To;
    if (renamed || path != entry.FullPath) {
      journal.Record(Absolute(entry.FullPath), Absolute(path));
      if (!entry.IsFile) journal.FolderMoved(Absolute(entry.FullPath), Absolute(path));
    }
    if (renamed) {
      ++result.SucceededCount;
      result.SucceededPaths.push_back(path);
    } else {
      // An entry kept at its temporary name is listed there, so adding the failures back finds it.
      result.FailedPaths.push_back(path);
    }
    if (status != engine::kCodeOk) {
      ++result.ErrorCount;
      result.Failures.push_back(
          {entry.FullPath, entry.NewName, status, errorTexts.Text(status, entry)});
    }
    if (onStep) {
      onStep(engine::RunStep{entry, status, result.TotalFiles, result.TotalFiles - settled,
                             result.ErrorCount});
    }
  };
  engine::RunChains(
      chain, [&diskKeys](const std::string& path) { return diskKeys(path); }, disk, report);
}

// The checks ran on folder listings, which do not see what changed on disk since; a rename that
// failed is checked again by asking the disk, so a name taken meanwhile gives 105 and a source
// gone meanwhile 107, as they would have at the checks.
int RecheckedStatus(const engine::FileEntry& entry, int status) {
  std::string newFullPath;
  const int fresh = engine::NameChecks(nullptr).Run(entry, entry.NewName, status, newFullPath);
  return engine::MayRename(fresh) ? engine::kCodeUnknownError : fresh;
}

}  // namespace

engine::RunReport RunRealRenamePass(engine::EntryList& list, const engine::PassInput& input,
                                    const std::string& journalPath,
                                    const engine::RunStepCallback& onStep,
                                    const std::atomic<bool>* stop) {
  engine::RunReport result;
  result.TotalFiles = list.Entries.size();
  const bool keepPaths = input.KeepRunPaths;
  if (keepPaths) result.AllPaths.reserve(result.TotalFiles);
  UndoJournal journal;
  HiddenListFollower hiddenLists;
  std::size_t index = 0;

  // The journal reaches the disk only at the end; a run cut short (killed, crashed) must not
  // leave the journal of the run before, which undo would then replay.
  platform::DeleteFile(journalPath);
  platform::FolderListings listings;
  const auto renameOne = [&](engine::FileEntry& entry, const std::string& newFullPath,
                             int& status) {
    if (keepPaths) result.AllPaths.push_back(newFullPath);
    if (stop != nullptr && stop->load()) {
      if (keepPaths) result.FailedPaths.push_back(entry.FullPath);
      ++result.Untried;
      return;
    }
    bool renamed = false;
    if (engine::MayRename(status)) {
      hiddenLists.BeforeRename(entry.FullPath, entry.NewName);
      if (platform::RenameNoReplace(entry.FullPath, newFullPath) == 0) {
        renamed = true;
        listings.Renamed(engine::EntryDirectory(entry), platform::FileNamePart(entry.FullPath),
                         entry.NewName, !entry.IsFile);
        journal.Record(Absolute(entry.FullPath), Absolute(newFullPath));
        if (!entry.IsFile) journal.FolderMoved(Absolute(entry.FullPath), Absolute(newFullPath));
        ++result.SucceededCount;
        if (keepPaths) result.SucceededPaths.push_back(newFullPath);
        hiddenLists.Renamed(entry.FullPath, entry.NewName);
      } else {
        status = RecheckedStatus(entry, status);
      }
    }
    if (!renamed && keepPaths) result.FailedPaths.push_back(entry.FullPath);
    if (status != engine::kCodeOk) {
      ++result.ErrorCount;
      result.Failures.push_back(
          {entry.FullPath, entry.NewName, status, input.Texts.Text(status, entry)});
    }
    ++index;
    if (onStep) {
      onStep(engine::RunStep{entry, status, result.TotalFiles, result.TotalFiles - index,
                             result.ErrorCount});
    }
  };
  engine::PassInput real = input;
  real.TestOnly = false;
  if (input.Settings.ResolveChains) {
    // The chains rename only after the pass, so its checks keep listings of their own.
    engine::RunRenamePass(list, real, {}, [&](std::vector<engine::ChainEntry>& chain) {
      RunChainsOnDisk(list, chain, input.Texts, result, journal, hiddenLists, onStep, stop);
    });
  } else {
    real.Listings = &listings;
    engine::RunRenamePass(list, real, renameOne);
  }
  hiddenLists.Write();

  filelist::ClearList(list);
  result.JournalRows = journal.RowCount();
  result.JournalSaved = journal.Save(journalPath);
  // A journal of an earlier run left in place would let Undo replay that run instead.
  if (!result.JournalSaved) platform::DeleteFile(journalPath);
  return result;
}

}  // namespace velto::journal
