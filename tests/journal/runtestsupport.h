// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A folder tree, a list over it and a real run of the List method, with the check every run
// test ends with: nothing was lost, and exactly the journal's renames were done.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/renamepass.h"
#include "journal/renamerun.h"
#include "support/temptree.h"

namespace velto::journal::test {

// Relative path -> file content, or "/" for a folder.
using TreeSnapshot = std::map<std::string, std::string>;

TreeSnapshot Snapshot(const std::string& root);

class RunFixture : public testing::Test {
 protected:
  RunFixture();

  // Files whose content is their own name, added to the Files list in this order.
  void AddFiles(const std::vector<std::string>& names);
  // Folders, each holding one file "inside", added to the Folders list.
  void AddFolders(const std::vector<std::string>& names);
  // Remembers the tree as it stands, for ExpectNothingLost.
  void TakeSnapshot() { m_before = Snapshot(m_tree.Root()); }
  // A file that some other program creates after the snapshot.
  void Arrive(const std::string& name, const std::string& content) {
    m_tree.File(name, content);
    m_before[name] = content;
  }

  // A real run with the settings as they stand.
  engine::RunReport Run();
  // A real run in which entry i gets the name names[i]; m_codes holds each entry's status.
  engine::RunReport RunWithNames(const std::vector<std::string>& names);
  // The same names as a preview, returning each entry's code.
  std::vector<int> PreviewWithNames(const std::vector<std::string>& names);

  // The tree now is the snapshot with the journal's renames applied, in order.
  void ExpectNothingLost() const;
  std::vector<std::pair<std::string, std::string>> JournalRows() const;

  velto::test::TempTree m_tree;
  velto::test::TempTree m_data;
  std::string m_journalPath;
  engine::EntryList m_list;
  engine::RenameSettings m_settings;
  engine::ErrorTexts m_texts;
  std::vector<int> m_codes;
  engine::RunStepCallback m_onStep;
  std::atomic<bool> m_stop{false};
  // 1 for a test whose progress callback changes the disk between two renames.
  unsigned m_foldersAtOnce = 0;

 private:
  TreeSnapshot m_before;
};

}  // namespace velto::journal::test
