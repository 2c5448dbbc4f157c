// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What each velto-cli run that renames goes through: the data folder's journal lock for the
// whole run, the runs of the history that did not finish turned into journals first, and a
// journal of its own in the history; at the end a run that renamed nothing leaves no entry,
// and the oldest runs go beyond the history's limits.
#include <string>

#include "engine/renamesettings.h"
#include "engine/runreport.h"
#include "journal/runhistory.h"
#include "platform/journallock.h"

namespace velto::cli {

class RunSlot {
 public:
  // False, with the reason on standard error, when another run holds the lock past a short
  // wait or the lock cannot be had at all.
  bool Open(const char* command);
  const journal::RunHistory& History() const { return m_history; }
  const std::string& JournalPath() const { return m_journalPath; }
  // The run has ended with this report.
  void Close(const engine::RunReport& report);

 private:
  const char* m_command = "";
  platform::JournalLock m_lock;
  journal::RunHistory m_history{journal::CliHistoryFolder()};
  std::string m_journalPath;
};

// The method of the settings in a few words, as the history lists a run:
// "new-name '<Name>_<IncNr:1>.<Ext>'".
std::string RunWords(const engine::RenameSettings& settings);

}  // namespace velto::cli
