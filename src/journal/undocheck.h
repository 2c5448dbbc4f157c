// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Before an undo renames anything, each row of the journal is checked against the facts kept
// beside it (runfacts.h): the row's paths must be the ones the run wrote, and the file at its
// new path the one the run renamed. A row that fails is not undone and is reported with its
// reason; nothing about it is guessed. A file that an undo cut short left under a temporary
// name of its swap is found there by its inode, and one already back under its old name is
// left as it is, so an undo can always be run again to its end.
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "journal/runfacts.h"
#include "platform/rename.h"

namespace velto::journal {

enum class RowCheck {
  Undo,         // the file is at the path given back, to get its old name
  AlreadyBack,  // the file has its old name already
  Gone,         // nothing the run renamed is at the new path, nor anywhere else of ours
  NotTheFile,   // another file is at the new path now
  Damaged,      // the row's paths are not the ones the run wrote
};

// Why a row is not undone, as the shells say it.
std::string RowCheckText(RowCheck check);

class RowChecker {
 public:
  // facts: the journal's, or nullptr when there are none to check against (then a row is
  // undone when something is at its new path).
  explicit RowChecker(const RunFacts* facts) : m_facts(facts) {}
  // Row number row (from 0, in journal order) from oldPath to newPath, with the folders its
  // rename made; where the file is now, when it is to be undone, goes to current.
  RowCheck Check(std::size_t row, std::string_view oldPath, std::string_view newPath,
                 std::string& current, std::string_view folders = {});

 private:
  bool KeepsInodes(const std::string& folder);
  // The folder the rows of the last check lay in, opened once for the rows that follow there.
  const platform::RenamesInFolder& Opened(const std::string& folder);
  // Where in the folder a temporary name holds the inode; empty when none does.
  std::string TemporaryHolding(const std::string& folder, std::uint64_t inode);

  const RunFacts* m_facts;
  std::map<std::string, bool> m_keepsInodes;
  std::map<std::string, std::map<std::uint64_t, std::string>> m_temporaries;
  std::string m_openedPath;
  std::unique_ptr<platform::RenamesInFolder> m_opened;
};

}  // namespace velto::journal
