// SPDX-License-Identifier: GPL-3.0-or-later
// A real rename run over 100,000 files in 100 folders (checks, no-replace renames, journal
// rows, saving undo.dat), next to the bare renameat2 calls that rename the same files, the
// undo run that puts the names of the last run back, and a run whose names are all listed in
// .hidden files.
// The cost of the write-ahead record is the run with it next to the same run without it (both
// save undo.dat at the end), in pairs.
#include <fcntl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/renamepass.h"
#include "filelist/adding.h"
#include "journal/renamerun.h"
#include "journal/undorun.h"
#include "platform/fs.h"

namespace {

constexpr int kFolders = 100;
constexpr int kFilesPerFolder = 1000;
const std::string kRoot = "/tmp/velto-rename-bench";

double Seconds(std::chrono::steady_clock::time_point since) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

std::string FilePath(int folder, int file, const char* prefix) {
  return kRoot + "/d" + std::to_string(folder) + "/" + prefix + std::to_string(file) + ".txt";
}

void FillList(velto::engine::EntryList& list) {
  for (int d = 0; d < kFolders; ++d) {
    for (int f = 0; f < kFilesPerFolder; ++f)
      velto::filelist::AddOnePath(list, FilePath(d, f, "f"));
  }
}

// Every file of the folders, whatever their names are now.
void FillListAsTheyAre(velto::engine::EntryList& list) {
  for (int d = 0; d < kFolders; ++d) {
    const std::string folder = kRoot + "/d" + std::to_string(d);
    for (const auto& item :
         velto::platform::ListDirectory(folder).value_or(std::vector<velto::platform::DirItem>{}))
      velto::filelist::AddOnePath(list, folder + "/" + item.Name);
  }
}

}  // namespace

int main() {
  std::filesystem::remove_all(kRoot);
  for (int d = 0; d < kFolders; ++d) {
    velto::platform::MakeFolders(kRoot + "/d" + std::to_string(d));
    for (int f = 0; f < kFilesPerFolder; ++f) {
      const int fd = open(FilePath(d, f, "f").c_str(), O_CREAT | O_WRONLY | O_CLOEXEC, 0644);
      if (fd >= 0) close(fd);
    }
  }
  const int total = kFolders * kFilesPerFolder;

  // The bare system calls: f → b and back, timing the first way only.
  std::vector<std::string> from, to;
  for (int d = 0; d < kFolders; ++d) {
    for (int f = 0; f < kFilesPerFolder; ++f) {
      from.push_back(FilePath(d, f, "f"));
      to.push_back(FilePath(d, f, "b"));
    }
  }
  auto start = std::chrono::steady_clock::now();
  int failures = 0;
  for (std::size_t i = 0; i < from.size(); ++i) {
    failures += syscall(SYS_renameat2, AT_FDCWD, from[i].c_str(), AT_FDCWD, to[i].c_str(), 1) != 0;
  }
  const double bare = Seconds(start);
  for (std::size_t i = 0; i < from.size(); ++i) rename(to[i].c_str(), from[i].c_str());

  setenv("VELTO_DATA_DIR", kRoot.c_str(), 1);
  const velto::engine::ErrorTexts texts;
  velto::engine::RenameSettings settings;
  settings.Pattern = "r<IncNr:1>.<Ext>";
  velto::engine::EntryList list;
  FillList(list);
  start = std::chrono::steady_clock::now();
  const auto run = velto::journal::RunRealRenamePass(list, {.Settings = settings, .Texts = texts},
                                                     kRoot + "/undo.dat");
  const double real = Seconds(start);

  // Runs with and without the record in turn, in pairs, so that each pair sees
  // the machine alike; the figures are the medians over the pairs.
  constexpr int kPairs = 7;
  std::vector<double> withRecord, withoutRecord;
  for (int round = 0; round < 2 * kPairs; ++round) {
    const bool keep = round % 2 == 0;
    velto::engine::RenameSettings renaming;
    renaming.Pattern = (keep ? "p<IncNr:1>.<Ext>" : "q<IncNr:1>.<Ext>");
    velto::engine::EntryList current;
    FillListAsTheyAre(current);
    start = std::chrono::steady_clock::now();
    velto::journal::RunRealRenamePass(
        current, {.Settings = renaming, .Texts = texts}, kRoot + "/undo-pairs.dat", {}, nullptr,
        keep ? velto::journal::JournalMode::Keep : velto::journal::JournalMode::WithoutRecord);
    (keep ? withRecord : withoutRecord).push_back(Seconds(start));
  }
  // Back to r-names, in the order the folders list the files: the run the undo below undoes.
  {
    velto::engine::EntryList current;
    FillListAsTheyAre(current);
    velto::engine::RenameSettings back;
    back.Pattern = "r<IncNr:1>.<Ext>";
    velto::journal::RunRealRenamePass(current, {.Settings = back, .Texts = texts},
                                      kRoot + "/undo-pairs.dat");
  }

  const auto add = [](velto::engine::EntryList& target, const velto::engine::UndoRows& rows) {
    for (std::size_t i = 0; i < rows.size(); ++i) velto::filelist::AddOnePath(target, rows[i].Path);
  };
  start = std::chrono::steady_clock::now();
  // The last run's: undo checks that each file is the one the run renamed, so it undoes only
  // the journal of the run that left the files where they are.
  const std::string journal = kRoot + "/undo-pairs.dat";
  const auto undo = velto::journal::RunUndo(list, settings, texts, {journal, journal}, add);
  const double undoTime = Seconds(start);

  // Every file listed in its folder's .hidden: each rename moves its line there too.
  FillListAsTheyAre(list);
  for (int d = 0; d < kFolders; ++d) {
    const std::string folder = kRoot + "/d" + std::to_string(d);
    std::string names;
    for (const auto& item :
         velto::platform::ListDirectory(folder).value_or(std::vector<velto::platform::DirItem>{}))
      names += item.Name + "\n";
    velto::platform::WriteFileAtomic(folder + "/.hidden", names);
  }
  start = std::chrono::steady_clock::now();
  const auto hidden = velto::journal::RunRealRenamePass(
      list, {.Settings = settings, .Texts = texts}, kRoot + "/undo.dat");
  const double hiddenTime = Seconds(start);

  std::printf("files:                          %d\n", total);
  std::printf("bare renameat2 calls:           %.3f s (%d failed)\n", bare, failures);
  std::printf("real run:                       %.3f s (%zu renamed, %d errors)\n", real,
              run.SucceededPaths.size(), run.ErrorCount);
  std::printf("real run / bare renameat2:      %.2f\n", real / bare);
  std::vector<double> shares;
  for (int i = 0; i < kPairs; ++i) shares.push_back(withRecord[i] / withoutRecord[i] - 1.0);
  std::printf("run with the write-ahead record: %.3f s (median of %d)\n", Median(withRecord),
              kPairs);
  std::printf("the same run without it:         %.3f s (median of %d)\n", Median(withoutRecord),
              kPairs);
  std::sort(shares.begin(), shares.end());
  std::printf(
      "write-ahead record:              %+.1f%% of the run without it, median of the "
      "pairs, from %+.1f%% to %+.1f%% (goal < 5%%)\n",
      100.0 * Median(shares), 100.0 * shares.front(), 100.0 * shares.back());
  std::printf("undo run (adding included):     %.3f s (%zu renamed)\n", undoTime,
              undo.Run.SucceededPaths.size());
  std::printf("real run, all names in .hidden: %.3f s (%zu renamed)\n", hiddenTime,
              hidden.SucceededPaths.size());
  std::filesystem::remove_all(kRoot);
  return failures == 0 && run.ErrorCount == 0 && hidden.ErrorCount == 0 ? 0 : 1;
}
