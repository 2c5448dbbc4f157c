// SPDX-License-Identifier: GPL-3.0-or-later
#include "journal/renamerun.h"

#include <cerrno>
#include <cstring>
#include <limits>
#include <map>
#include <optional>
#include <unordered_map>

#include "engine/namechecks.h"
#include "filelist/listops.h"
#include "journal/folderrenames.h"
#include "journal/runfacts.h"
#include "journal/runrecord.h"
#include "journal/undojournal.h"
#include "platform/clock.h"
#include "platform/fs.h"
#include "platform/hiddenlist.h"
#include "platform/newfolders.h"
#include "platform/paths.h"
#include "platform/rename.h"

namespace velto::journal {
namespace {

// The journal outlives the working directory of the run (velto-cli keeps it between calls), so
// its paths are absolute, and spelled one way so that a folder's rows are found under it.
std::string Absolute(const std::string& path, const std::string& currentDirectory) {
  return platform::LexicallyNormal(path.starts_with('/') ? path : currentDirectory + "/" + path);
}

// The renames of listed names go into the folders' .hidden lists in memory, and a list is
// written when the run moves to another folder or after this many renames, so that renaming a
// thousand listed files rewrites their list a few times instead of a thousand.
constexpr std::size_t kRenamesPerListWrite = 256;

class HiddenListFollower {
 public:
  explicit HiddenListFollower(std::vector<engine::HiddenListFailure>& failures)
      : m_failures(failures) {}

  // Before the entry is renamed, so that a folder renamed later in the run is still there when
  // its list is written, and a rename of a list itself, or onto its name, finds the list on
  // disk as the renames before it left it. Only the edits of one folder are ever kept.
  void BeforeRename(const std::string& path, const std::string& newName) {
    const std::string_view folder = platform::ParentFolderView(path);
    const bool listItself = platform::FileNameView(path) == platform::kHiddenListName ||
                            newName == platform::kHiddenListName;
    if (listItself || folder != m_folder || m_pending.size() >= kRenamesPerListWrite) {
      Write();
      m_folder = folder;
    }
  }

  void Renamed(const std::string& path, const std::string& newName) {
    if (m_edits.Rename(m_folder, platform::FileNameView(path), newName)) {
      m_pending.push_back(platform::DirectoryPart(path) + newName);
    }
  }

  // The rename itself has happened; a .hidden file that cannot be rewritten costs the new
  // names their hidden look, which is reported for each of them.
  void Write() {
    const auto failed = m_edits.Save();
    if (!failed.empty()) {
      for (auto& path : m_pending) m_failures.push_back({std::move(path), failed.front().second});
    }
    m_pending.clear();
  }

 private:
  platform::HiddenListEdits m_edits;
  std::string m_folder;
  // The new paths of the entries whose lines the unwritten edits change.
  std::vector<std::string> m_pending;
  std::vector<engine::HiddenListFailure>& m_failures;
};

// An undo run goes through the journal backwards, so a folder is given its old name back
// before the entries inside it; those entries then lie under the old name, and their paths in
// the list follow it. Only the Folders list can hold entries inside one another.
class NestedEntries {
 public:
  NestedEntries(engine::EntryList& list, bool active) : m_list(list) {
    if (!active) return;
    for (std::size_t i = 0; i < list.Entries.size(); ++i)
      m_ahead.emplace(list.Entries[i].FullPath, i);
  }

  void Reached(const engine::FileEntry& entry) { m_ahead.erase(entry.FullPath); }

  void FolderMoved(const std::string& oldPath, const std::string& newPath) {
    const std::string inside = oldPath + "/";
    std::vector<std::size_t> moved;
    auto it = m_ahead.lower_bound(inside);
    while (it != m_ahead.end() && it->first.starts_with(inside)) {
      moved.push_back(it->second);
      it = m_ahead.erase(it);
    }
    for (const std::size_t index : moved) {
      std::string& path = m_list.Entries[index].FullPath;
      path.replace(0, oldPath.size(), newPath);
      m_ahead.emplace(path, index);
    }
  }

 private:
  engine::EntryList& m_list;
  std::map<std::string, std::size_t> m_ahead;
};

std::string ErrnoText(int err) {
  return std::strerror(err);
}

// The folders made for a rename that did not happen: none holds anything of the run, and none
// may stay behind it.
void RemoveFolders(std::vector<std::string>& made) {
  for (auto folder = made.rbegin(); folder != made.rend(); ++folder)
    platform::RemoveEmptyFolder(*folder);
  made.clear();
}

// Makes the folders a rename into folders needs: 0, or the errno that kept one from being made.
using FolderMaker = std::function<int(const std::string& from, const std::string& to,
                                      std::vector<std::string>& made)>;

// The real run with chains resolved: the renames happen in the order the chains need, each
// entry is reported once it has settled, and the journal records where each entry ended.
void RunChainsOnDisk(engine::EntryList& list, std::vector<engine::ChainEntry>& chain,
                     const engine::ErrorTexts& errorTexts, engine::RunReport& result,
                     UndoJournal& journal, RunRecord& record, HiddenListFollower& hiddenLists,
                     const std::string& currentDirectory, const engine::RunStepCallback& onStep,
                     const std::function<bool()>& stopping,
                     const std::function<void(const std::string&, int)>& halt,
                     const FolderMaker& makeFolders) {
  engine::DiskPathKeys diskKeys;
  // The errno of each step the system refused, by the path it was to move and the path it was to
  // move it to (a cycle's last step moves a temporary name): a 101 tells it.
  std::unordered_map<std::string, int> refusals;
  const engine::ChainDisk disk{
      [&](const std::string& from, const std::string& to) {
        const std::string name = platform::FileNamePart(to);
        const bool moves = platform::DirectoryView(from) != platform::DirectoryView(to);
        std::vector<std::string> made;
        if (moves) {
          if (const int err = makeFolders(from, to, made)) return err;
        } else {
          hiddenLists.BeforeRename(from, name);
        }
        // Every step of a chain, temporary names included, so that the record tells where each
        // file is whenever the run ends.
        const bool isFolder = platform::DirExists(from);
        const int err = platform::RenameNoReplace(
            from, to,
            {[&](const std::string& stepFrom, const std::string& stepTo) {
               const int refused = record.Announce(Absolute(stepFrom, currentDirectory),
                                                   Absolute(stepTo, currentDirectory), isFolder);
               if (refused != 0) halt(from, refused);
               return refused;
             },
             [&record] { record.Failed(); }});
        if (err != 0) {
          RemoveFolders(made);
          refusals[from] = refusals[to] = err;
        } else if (moves) {
          for (const std::string& folder : made) journal.FolderMade(folder);
        } else {
          hiddenLists.Renamed(from, name);
        }
        return err;
      },
      [](const std::string& from, int) { return platform::TemporaryPathBeside(from); }};
  std::size_t settled = 0;
  engine::ChainReport report;
  report.Stop = stopping;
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
    const bool renamed = engine::MayRename(status, entry) && path == planned.To;
    if (renamed || path != entry.FullPath) {
      const std::string from = Absolute(entry.FullPath, currentDirectory);
      const std::string to = Absolute(path, currentDirectory);
      journal.Record(from, to, platform::InodeAt(path));
      if (!entry.IsFile) journal.FolderMoved(from, to);
    }
    if (renamed) {
      ++result.SucceededCount;
      result.SucceededPaths.push_back(path);
    } else {
      // An entry kept at its temporary name is listed there, so adding the failures back finds it.
      result.FailedPaths.push_back(path);
    }
    std::string reason;
    if (status == engine::kCodeUnknownError) {
      auto refused = refusals.find(path);
      if (refused == refusals.end()) refused = refusals.find(entry.FullPath);
      if (refused == refusals.end()) refused = refusals.find(planned.To);
      if (refused != refusals.end()) reason = ErrnoText(refused->second);
    }
    if (status != engine::kCodeOk) {
      ++result.ErrorCount;
      result.Failures.push_back(
          {entry.FullPath, entry.NewName, status, errorTexts.Text(status, entry), reason});
    }
    if (onStep) {
      onStep(engine::RunStep{entry, status, result.TotalFiles, result.TotalFiles - settled,
                             result.ErrorCount, reason});
    }
  };
  engine::RunChains(
      chain, [&diskKeys](const std::string& path) { return diskKeys(path); }, disk, report);
}

// The checks ran on folder listings, which do not see what changed on disk since; a rename that
// failed is checked again by asking the disk, so a name taken meanwhile gives 105 and a source
// gone meanwhile 107, as they would have at the checks.
int RecheckedStatus(const engine::FileEntry& entry, const std::string& newFullPath, int status) {
  std::string checkedPath;
  // A path into folders below the entry's is checked as the name that led there; one elsewhere
  // (an undo's old folder) as the path it is.
  const std::string_view directory = platform::DirectoryView(entry.FullPath);
  const bool below = newFullPath.starts_with(directory);
  engine::NameChecks checks(nullptr);
  checks.AllowFolders(true);
  const int fresh = checks.Run(entry, below ? newFullPath.substr(directory.size()) : newFullPath,
                               status, checkedPath, !below);
  return engine::MayRename(fresh) ? engine::kCodeUnknownError : fresh;
}

// Whether the rename takes the entry out of its folder (into folders of its new name, or back
// to its folder before the run).
bool Moves(const engine::FileEntry& entry, std::string_view newFullPath) {
  return platform::DirectoryView(entry.FullPath) != platform::DirectoryView(newFullPath);
}

}  // namespace

struct RenameRun::State {
  State(engine::EntryList& runList, const engine::PassInput& runInput, std::string runJournalPath,
        engine::RunStepCallback stepCallback, const std::atomic<bool>* stopFlag,
        JournalMode journalMode)
      : list(runList),
        input(runInput),
        journalPath(std::move(runJournalPath)),
        onStep(std::move(stepCallback)),
        stop(stopFlag),
        undoRun(runInput.UndoNames != nullptr),
        keepJournal(journalMode != JournalMode::None),
        keepRecord(journalMode == JournalMode::Keep),
        keepPaths(runInput.KeepRunPaths),
        recordPath(RunRecordPath(journalPath)),
        hiddenLists(result.HiddenListFailures),
        nested(runList, undoRun && !runList.IsFileList) {
    result.TotalFiles = list.Entries.size();
  }

  // An undo run leaves the journal it replays until its end. Any other run removes the journal
  // of the run before first: undo must never replay that run as if it were this one. False when
  // neither can be done, and the run must not rename anything.
  // No rename happens before the record holds it, so a run whose record cannot be made renames
  // nothing.
  bool ClearTheWay() {
    if (undoRun || journalPath.empty()) return true;
    if (currentDirectory == ".") {
      // The journal is read from other folders later; a path relative to a folder that cannot
      // be named would lead nowhere.
      result.Refused = true;
      result.RefusedReason =
          "the working folder cannot be named, so the journal could not find the renamed "
          "entries from another folder";
      return false;
    }
    const int recordError = keepRecord ? record.Create(recordPath) : 0;
    if (!keepRecord) platform::DeleteFile(recordPath);
    const int oldJournalError = platform::RemoveFile(journalPath);
    platform::DeleteFile(FactsPath(journalPath));
    if (recordError == 0 && oldJournalError == 0) {
      // When the run began and what it does, for the journal a record left by a run that does
      // not get to its end becomes.
      if (keepRecord) {
        RunFacts facts;
        facts.Time = platform::UnixNow();
        facts.Description = input.RunDescription;
        SaveRunFacts(FactsPath(journalPath), facts);
      }
      return true;
    }
    record.Close();
    platform::DeleteFile(recordPath);
    result.Refused = true;
    result.RefusedReason =
        recordError != 0
            ? "the record of its renames cannot be written in " +
                  platform::ParentFolder(journalPath) + " (" + ErrnoText(recordError) + ")"
            : "the journal of the last run, " + journalPath + ", cannot be removed (" +
                  ErrnoText(oldJournalError) + "), so undo would give back its names instead";
    return false;
  }

  bool Stopping() const { return halted || (stop != nullptr && stop->load()); }

  // The record could not take the announcement of the rename of path: that rename and every
  // one after it is left undone.
  void Halt(const std::string& path, int err) {
    if (halted) return;
    halted = true;
    result.HaltedBefore = path;
    result.HaltErrno = err;
  }

  // Entries are renamed in batches of up to this many, the folders of a batch side by side.
  static constexpr std::size_t kBatchSize = 8192;

  void RenameOne(engine::FileEntry& entry, const std::string& newFullPath, int& status) {
    if (MayBatch(entry, newFullPath, status)) {
      Batch(entry, newFullPath, status);
      return;
    }
    RunBatch();
    RenameNow(entry, newFullPath, status);
  }

  // Files of the Files list only: a folder's rename changes the paths of what lies inside it,
  // and the renames of a .hidden list must meet the list as the renames before them left it.
  bool MayBatch(const engine::FileEntry& entry, const std::string& newFullPath, int status) {
    if (lanes <= 1 || !list.IsFileList || !entry.IsFile) return false;
    if (Stopping()) return false;
    if (!engine::MayRename(status, entry)) return true;
    // A file that goes into folders may need them made first.
    if (Moves(entry, newFullPath)) return false;
    return platform::FileNameView(entry.FullPath) != platform::kHiddenListName &&
           entry.NewName != platform::kHiddenListName &&
           batch.Takes(platform::DirectoryView(entry.FullPath));
  }

  // True when a stop came first: the entry is left as it is.
  bool Untried(const engine::FileEntry& entry) {
    if (!Stopping()) return false;
    LeftUntried(entry);
    return true;
  }

  void LeftUntried(const engine::FileEntry& entry) {
    if (keepPaths) result.FailedPaths.push_back(entry.FullPath);
    ++result.Untried;
  }

  void RenameNow(engine::FileEntry& entry, const std::string& newFullPath, int& status) {
    if (keepPaths) result.AllPaths.push_back(newFullPath);
    nested.Reached(entry);
    if (Untried(entry)) return;
    bool renamed = false;
    int refusal = 0;
    if (engine::MayRename(status, entry)) {
      const bool moves = Moves(entry, newFullPath);
      // A .hidden list names the entries of its own folder only.
      if (!moves) hiddenLists.BeforeRename(entry.FullPath, entry.NewName);
      const std::string from = Absolute(entry.FullPath, currentDirectory);
      const std::string to = Absolute(newFullPath, currentDirectory);
      std::vector<std::string> made;
      if (moves) {
        const FoldersMade folders = MakeFoldersFor(entry.FullPath, newFullPath, made);
        if (folders.Refused != 0) {
          Halt(entry.FullPath, folders.Refused);
          LeftUntried(entry);
          return;
        }
        if (folders.Error != 0) {
          Reported(entry, RecheckedStatus(entry, newFullPath, status), false);
          return;
        }
      }
      // Each step on the disk is on record before it is taken: a change of letter case may go
      // through a temporary name.
      bool stepped = false;
      const int err = platform::RenameNoReplace(
          entry.FullPath, newFullPath,
          {[&](const std::string& stepFrom, const std::string& stepTo) {
             const bool direct = stepFrom == entry.FullPath && stepTo == newFullPath;
             const int refused =
                 direct ? record.Announce(from, to, !entry.IsFile)
                        : record.Announce(Absolute(stepFrom, currentDirectory),
                                          Absolute(stepTo, currentDirectory), !entry.IsFile);
             if (refused != 0) Halt(entry.FullPath, refused);
             stepped = stepped || refused == 0;
             return refused;
           },
           [this] { record.Failed(); }});
      if (err != 0) RemoveFolders(made);
      if (halted && !stepped) {
        LeftUntried(entry);
        return;
      }
      if (err == 0) {
        renamed = true;
        if (moves) {
          Listings().Moved(entry.FullPath, newFullPath, !entry.IsFile);
          for (const std::string& folder : made) journal.FolderMade(folder);
        } else {
          Listings().Renamed(platform::DirectoryView(entry.FullPath),
                             platform::FileNameView(entry.FullPath), entry.NewName, !entry.IsFile);
        }
        Succeeded(entry, newFullPath, from, to, platform::InodeAt(newFullPath), !moves);
        if (!entry.IsFile) nested.FolderMoved(entry.FullPath, newFullPath);
      } else {
        status = RecheckedStatus(entry, newFullPath, status);
        refusal = err;
      }
    }
    Reported(entry, status, renamed, refusal);
  }

  struct FoldersMade {
    int Error = 0;    // the errno that kept a folder from being made
    int Refused = 0;  // the errno of the record, which refused to announce one
  };

  // Makes the folders below the entry's folder that newFullPath leads through and that are
  // missing, shallowest first, each on record before it is made; made gets their absolute
  // paths. A path elsewhere makes none: an undo gives entries back to folders that were there.
  FoldersMade MakeFoldersFor(const std::string& path, const std::string& newFullPath,
                             std::vector<std::string>& made) {
    FoldersMade outcome;
    const std::string_view directory = platform::DirectoryView(path);
    const std::string_view target = platform::DirectoryView(newFullPath);
    if (target.size() <= directory.size() || !target.starts_with(directory)) return outcome;
    for (std::size_t at = directory.size(); at < target.size();) {
      const std::size_t slash = target.find('/', at);
      at = slash + 1;
      const std::string folder(target.substr(0, slash));
      const platform::FolderStep step = platform::FolderStepAt(folder);
      if (step == platform::FolderStep::Folder) continue;
      if (step == platform::FolderStep::Blocked) {
        outcome.Error = EEXIST;
        break;
      }
      std::string absolute = Absolute(folder, currentDirectory);
      if (const int refused = record.AnnounceFolder(absolute)) {
        outcome.Refused = refused;
        break;
      }
      const int err = platform::MakeFolder(folder);
      if (err == 0) {
        Listings().FolderMade(folder);
        made.push_back(std::move(absolute));
        continue;
      }
      record.Failed();
      // Made meanwhile by someone else: it is not the run's to remove, and it serves as well.
      if (err == EEXIST && platform::FolderStepAt(folder) == platform::FolderStep::Folder) continue;
      outcome.Error = err;
      break;
    }
    if (outcome.Error != 0 || outcome.Refused != 0) RemoveFolders(made);
    return outcome;
  }

  // The entry waits in the batch; the checks of the entries after it see its name as taken
  // and its old name as free, as they would once it is renamed.
  void Batch(engine::FileEntry& entry, const std::string& newFullPath, int status) {
    if (keepPaths) result.AllPaths.push_back(newFullPath);
    BatchItem item;
    item.Entry = &entry;
    item.NewFullPath = newFullPath;
    item.Status = status;
    item.Rename = engine::MayRename(status, entry);
    if (item.Rename) {
      if (std::string from = Absolute(entry.FullPath, currentDirectory); from != entry.FullPath)
        item.From = std::move(from);
      if (std::string to = Absolute(newFullPath, currentDirectory); to != newFullPath)
        item.To = std::move(to);
      Listings().RenamePending(platform::DirectoryView(entry.FullPath),
                               platform::FileNameView(entry.FullPath), entry.NewName);
    }
    batch.Add(std::move(item), platform::DirectoryView(entry.FullPath), record.IsOpen());
    if (batch.Size() >= kBatchSize) RunBatch();
  }

  // Renames the batch and reports its entries in list order, as if each had been renamed at
  // its turn.
  void RunBatch() {
    if (batch.Size() == 0) return;
    std::vector<BatchItem>& items = batch.Run(&record, stop, &halted);
    if (batch.AnnounceError() != 0) {
      RunBatchOneByOne(items);
      return;
    }
    for (BatchItem& item : items) {
      engine::FileEntry& entry = *item.Entry;
      if (item.Untried) {
        LeftUntried(entry);
        continue;
      }
      bool renamed = false;
      if (item.Rename) {
        hiddenLists.BeforeRename(entry.FullPath, entry.NewName);
        if (item.Error == 0) {
          renamed = true;
          Listings().Renamed(platform::DirectoryView(entry.FullPath),
                             platform::FileNameView(entry.FullPath), entry.NewName, false);
          Succeeded(entry, item.NewFullPath, item.FromPath(), item.ToPath(), item.Inode);
        } else {
          item.Status = RecheckedStatus(entry, item.NewFullPath, item.Status);
        }
      }
      Reported(entry, item.Status, renamed, item.Error);
    }
    batch.Clear();
    Listings().PendingDone();
  }

  // The record had no room for the batch's announcements at once: its entries go one at a
  // time, each announced alone, so that the run renames as many as the record can take and
  // stops before the first it cannot.
  void RunBatchOneByOne(std::vector<BatchItem>& items) {
    Listings().PendingDone();
    for (BatchItem& item : items) {
      engine::FileEntry& entry = *item.Entry;
      if (Stopping()) {
        LeftUntried(entry);
        continue;
      }
      bool renamed = false;
      if (item.Rename) {
        hiddenLists.BeforeRename(entry.FullPath, entry.NewName);
        if (const int err = record.Announce(item.FromPath(), item.ToPath(), false)) {
          Halt(entry.FullPath, err);
          LeftUntried(entry);
          continue;
        }
        item.Error = platform::RenameNoReplace(entry.FullPath, item.NewFullPath);
        if (item.Error == 0) {
          renamed = true;
          Listings().Renamed(platform::DirectoryView(entry.FullPath),
                             platform::FileNameView(entry.FullPath), entry.NewName, false);
          Succeeded(entry, item.NewFullPath, item.FromPath(), item.ToPath(),
                    platform::InodeAt(item.NewFullPath));
        } else {
          record.Failed();
          item.Status = RecheckedStatus(entry, item.NewFullPath, item.Status);
        }
      }
      Reported(entry, item.Status, renamed, item.Error);
    }
    batch.Clear();
  }

  void Succeeded(engine::FileEntry& entry, const std::string& newFullPath, const std::string& from,
                 const std::string& to, std::uint64_t inode, bool followHiddenList = true) {
    journal.Record(from, to, inode);
    if (!entry.IsFile) journal.FolderMoved(from, to);
    ++result.SucceededCount;
    if (keepPaths) result.SucceededPaths.push_back(newFullPath);
    if (followHiddenList) hiddenLists.Renamed(entry.FullPath, entry.NewName);
  }

  // refusal: the errno of a rename the system refused, which a 101 tells.
  void Reported(const engine::FileEntry& entry, int status, bool renamed, int refusal = 0) {
    if (!renamed && keepPaths) result.FailedPaths.push_back(entry.FullPath);
    const std::string reason =
        status == engine::kCodeUnknownError && refusal != 0 ? ErrnoText(refusal) : std::string();
    if (status != engine::kCodeOk) {
      ++result.ErrorCount;
      result.Failures.push_back(
          {entry.FullPath, entry.NewName, status, input.Texts.Text(status, entry), reason});
    }
    ++index;
    if (onStep) {
      onStep(engine::RunStep{entry, status, result.TotalFiles, result.TotalFiles - index,
                             result.ErrorCount, reason});
    }
  }

  void StartPass() {
    engine::PassInput real = input;
    real.TestOnly = false;
    if (input.Settings.ResolveChains) {
      // The chains rename only after the pass, so its checks keep listings of their own.
      real.Listings = nullptr;
      pass.emplace(list, real, engine::EntryHook{}, [this](std::vector<engine::ChainEntry>& chain) {
        RunChainsOnDisk(
            list, chain, input.Texts, result, journal, record, hiddenLists, currentDirectory,
            onStep, [this] { return Stopping(); },
            [this](const std::string& path, int err) { Halt(path, err); },
            [this](const std::string& from, const std::string& to, std::vector<std::string>& made) {
              const FoldersMade folders = MakeFoldersFor(from, to, made);
              if (folders.Refused != 0) Halt(from, folders.Refused);
              return folders.Refused != 0 ? folders.Refused : folders.Error;
            });
      });
    } else {
      real.Listings = &Listings();
      pass.emplace(list, real,
                   [this](engine::FileEntry& entry, const std::string& newFullPath, int& status) {
                     RenameOne(entry, newFullPath, status);
                   });
    }
  }

  // The caller's listings, the ones its paths were added with, or the run's own.
  platform::FolderListings& Listings() {
    return input.Listings != nullptr ? *input.Listings : ownListings;
  }

  void EndRenames() {
    hiddenLists.Write();
    if (input.UndoFolders != nullptr) {
      for (const std::string& folder : *input.UndoFolders) platform::RemoveEmptyFolder(folder);
    }
    // The paths are reported; the entries' facts are out of date now. They are freed with the
    // run.
    spent.Entries.swap(list.Entries);
    filelist::ClearList(list);
  }

  void SaveJournal() {
    result.JournalRows = journal.RowCount();
    if (halted && record.IsOpen() && result.SucceededCount == 0 && journal.RowCount() == 0) {
      record.Discard();
      result.Journal = engine::JournalOutcome::NotKept;
      return;
    }
    if (halted && record.IsOpen()) {
      // The record holds every step on the disk up to the one it refused, a change of letter
      // case cut short at its temporary name included; undo reads the renames from there.
      result.Journal = engine::JournalOutcome::NotSaved;
      result.JournalError = ErrnoText(result.HaltErrno);
      record.Close();
      platform::DeleteFile(journalPath);
      return;
    }
    if (!keepJournal) {
      result.Journal = engine::JournalOutcome::NotKept;
    } else if (undoRun && (result.ErrorCount > 0 || result.Untried > 0)) {
      result.Journal = engine::JournalOutcome::KeptForRetry;
    } else if (const int err = journal.Save(journalPath); err == 0) {
      result.Journal = engine::JournalOutcome::Saved;
      // Without them undo still works, checking less of each row before it renames.
      SaveRunFacts(FactsPath(journalPath),
                   FactsOf(journal, platform::UnixNow(), std::string(input.RunDescription)));
      // Never needed now, so never waited for.
      record.Discard();
    } else {
      result.Journal = engine::JournalOutcome::NotSaved;
      result.JournalError = ErrnoText(err);
      // The record of a rename run still holds its renames, and undo reads them from there (one
      // cut short by a failing write holds those before the failure, in order); a journal left
      // of the run before would undo the wrong run.
      if (record.IsOpen()) {
        record.Close();
      } else {
        platform::DeleteFile(recordPath);
      }
      platform::DeleteFile(journalPath);
    }
  }

  engine::EntryList& list;
  const engine::PassInput input;
  const std::string journalPath;
  const engine::RunStepCallback onStep;
  const std::atomic<bool>* stop;
  // Set once the record refuses an announcement; the lanes of a batch read it too.
  std::atomic<bool> halted{false};
  const bool undoRun;
  const bool keepJournal;
  const bool keepRecord;
  const bool keepPaths;
  const std::string recordPath;
  engine::RunReport result;
  RunRecord record;
  const std::string currentDirectory = platform::CurrentDirectory();
  UndoJournal journal;
  HiddenListFollower hiddenLists;
  NestedEntries nested;
  std::size_t index = 0;
  platform::FolderListings ownListings;
  std::optional<engine::RenamePass> pass;
  const unsigned lanes = input.FoldersAtOnce != 0 ? input.FoldersAtOnce : RenameLanes();
  FolderRenames batch{lanes};
  engine::EntryList spent;
  bool over = false;
};

RenameRun::RenameRun(engine::EntryList& list, const engine::PassInput& input,
                     std::string journalPath, engine::RunStepCallback onStep,
                     const std::atomic<bool>* stop, JournalMode journalMode)
    : m_state(std::make_unique<State>(list, input, std::move(journalPath), std::move(onStep), stop,
                                      journalMode)) {
  State& s = *m_state;
  if (!s.ClearTheWay()) {
    s.over = true;
    return;
  }
  if (s.keepPaths) s.result.AllPaths.reserve(s.result.TotalFiles);
  s.StartPass();
}

RenameRun::~RenameRun() = default;

bool RenameRun::Step(std::size_t count) {
  State& s = *m_state;
  if (s.over) return false;
  const bool more = s.pass->Step(count);
  s.RunBatch();
  if (more) return true;
  s.result.HeldByList = s.pass->Counts().HeldByList;
  // The pass's memory (with chains, every entry's planned rename) goes with the run.
  s.EndRenames();
  s.over = true;
  return false;
}

void RenameRun::SaveJournal() {
  if (!m_state->result.Refused) m_state->SaveJournal();
}

void RenameRun::FreeEntries() {
  m_state->spent.Clear();
}

engine::RunReport RenameRun::TakeReport() {
  return std::move(m_state->result);
}

engine::RunReport RunRealRenamePass(engine::EntryList& list, const engine::PassInput& input,
                                    const std::string& journalPath,
                                    const engine::RunStepCallback& onStep,
                                    const std::atomic<bool>* stop, JournalMode journalMode) {
  RenameRun run(list, input, journalPath, onStep, stop, journalMode);
  while (run.Step(std::numeric_limits<std::size_t>::max())) {
  }
  // Before the journal's bytes are made, so that they take the entries' memory.
  run.FreeEntries();
  run.SaveJournal();
  return run.TakeReport();
}

}  // namespace velto::journal
