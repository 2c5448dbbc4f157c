// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// velto-cli's runs, kept in cli-history in the data folder, where the window never looks: each
// run's journal (run-<serial>.dat, in the table format of undo.dat), the facts beside it, and
// while it runs its record. Serials grow with each run; to the user the newest run is number 1.
// A run that renamed nothing leaves no entry, and the oldest runs go once there are more than
// kKeptRuns or their files pass kKeptBytes. Whoever changes the history holds the data
// folder's journal lock (platform/journallock.h).
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace velto::journal {

struct KeptRun {
  std::uint64_t Serial = 0;
  std::string JournalPath;
  // False for a run that did not get to its end and has only its record yet.
  bool HasJournal = false;
};

class RunHistory {
 public:
  static constexpr std::size_t kKeptRuns = 50;
  static constexpr std::uint64_t kKeptBytes = 200ULL * 1024 * 1024;

  // The history in folder, which is made when missing.
  explicit RunHistory(std::string folder);
  const std::string& Folder() const { return m_folder; }
  // Newest first.
  std::vector<KeptRun> Runs() const;
  // Where the journal of a new run goes.
  std::string NewJournalPath() const;
  // Removes the run's journal, record and facts.
  static void Forget(const std::string& journalPath);
  // Drops the oldest runs beyond the limits; the newest run always stays.
  void Prune(std::size_t keptRuns = kKeptRuns, std::uint64_t keptBytes = kKeptBytes) const;
  // Each run that did not finish gets the journal its record holds (runrecord.h); the damage
  // found in their records, one text per damaged record.
  std::vector<std::string> RecoverInterrupted() const;

 private:
  std::string m_folder;
};

// cli-history in the data folder.
std::string CliHistoryFolder();

// Removes the temporary files that a program killed while writing one of the folder's files
// left behind (".settings.ini.<16 hex digits>.tmp"), only those of the file named ofFile when
// it is given, once they are older than minAge seconds, so that none being written by a
// program still running is touched.
void RemoveStrayTemporaries(const std::string& folder, std::string_view ofFile = {},
                            int minAge = 60);

}  // namespace velto::journal
