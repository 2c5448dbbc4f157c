// SPDX-License-Identifier: GPL-3.0-or-later
#include "journal/undofile.h"

#include "platform/datafolder.h"
#include "platform/fs.h"
#include "platform/paths.h"

namespace velto::journal {

std::string UndoFilePath() {
  return platform::JoinPath(platform::DataFolder(), kUndoFileName);
}

std::string RunRecordPath(const std::string& journalPath) {
  return journalPath + ".run";
}

std::string FactsPath(const std::string& journalPath) {
  return journalPath + ".facts";
}

bool UndoFileExists() {
  // A run whose journal could not be saved left its record, and undo reads that.
  return platform::FileExists(UndoFilePath()) ||
         platform::FileExists(RunRecordPath(UndoFilePath()));
}

void DiscardUndoJournal() {
  platform::DeleteFile(UndoFilePath());
  platform::DeleteFile(RunRecordPath(UndoFilePath()));
  platform::DeleteFile(FactsPath(UndoFilePath()));
}

}  // namespace velto::journal
