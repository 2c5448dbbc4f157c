// SPDX-License-Identifier: GPL-3.0-or-later
// Runs whose new names lead into folders below each entry's own: the checks, the folders made
// and recorded, and an undo that moves every file back and removes those folders.
#include <gtest/gtest.h>
#include <unistd.h>

#include "filelist/adding.h"
#include "journal/runrecord.h"
#include "journal/undorun.h"
#include "platform/fs.h"
#include "runtestsupport.h"

namespace velto::journal::test {
namespace {

using Codes = std::vector<int>;

class MakeFolders : public RunFixture {
 protected:
  MakeFolders() { m_settings.MakeFolders = true; }

  UndoResult Undo() {
    m_codes.clear();
    const auto add = [](engine::EntryList& list, const engine::UndoRows& rows) {
      for (std::size_t i = 0; i < rows.size(); ++i) filelist::AddOnePath(list, rows[i].Path);
    };
    m_list = {};
    return RunUndo(m_list, m_settings, m_texts, {m_journalPath, m_journalPath}, add, m_onStep);
  }
};

TEST_F(MakeFolders, TheChecksLookIntoTheFolderTheNameLeadsTo) {
  AddFiles({"a.txt", "b.txt", "c.txt"});
  m_tree.File("sub/taken.txt", "x");
  m_tree.File("blocker", "a file");
  ASSERT_EQ(symlink(m_tree.Path("sub").c_str(), m_tree.Path("link").c_str()), 0);
  const struct {
    const char* Case;
    std::vector<std::string> Names;
    Codes Expected;
  } cases[] = {
      {"folders to be made, and one there",
       {"new/a.txt", "new/deeper/b.txt", "sub/c.txt"},
       {100, 100, 100}},
      {"the same path twice inside a new folder",
       {"new/same.txt", "new/same.txt", "c.txt"},
       {100, 109, 100}},
      {"a name taken inside the folder", {"sub/taken.txt", "b.txt", "c.txt"}, {105, 100, 100}},
      {"a file or a link where a folder goes",
       {"blocker/a.txt", "link/b.txt", "c.txt"},
       {105, 105, 100}},
      {"parts that name no folder below", {"../a.txt", "new//b.txt", "./c.txt"}, {102, 102, 102}},
      {"an empty last part, a forbidden character in a folder's part",
       {"new/", "ne:w/b.txt", "/c.txt"},
       {102, 102, 102}},
  };
  for (const auto& c : cases) EXPECT_EQ(PreviewWithNames(c.Names), c.Expected) << c.Case;
  m_settings.MakeFolders = false;
  EXPECT_EQ(PreviewWithNames({"new/a.txt", "b.txt", "c.txt"}), (Codes{102, 100, 100}))
      << "without the option a / is not supported, as ever";
}

TEST_F(MakeFolders, ATreeSortedIntoFoldersIsUndoneWithTheFoldersGone) {
  AddFiles({"a.txt", "b.txt", "d/c.txt"});
  m_tree.File("kept/old.txt", "old.txt");
  const TreeSnapshot before = Snapshot(m_tree.Root());
  const engine::RunReport run = RunWithNames({"2024/05/a.txt", "2024/b1.txt", "kept/c.txt"});
  EXPECT_EQ(m_codes, (Codes{100, 100, 100}));
  EXPECT_EQ(run.SucceededCount, 3u);
  const TreeSnapshot sorted = {{"2024", "/"},
                               {"2024/05", "/"},
                               {"2024/05/a.txt", "a.txt"},
                               {"2024/b1.txt", "b.txt"},
                               {"d", "/"},
                               {"d/kept", "/"},
                               {"d/kept/c.txt", "d/c.txt"},
                               {"kept", "/"},
                               {"kept/old.txt", "old.txt"}};
  EXPECT_EQ(Snapshot(m_tree.Root()), sorted);
  TMlb2 store;
  ASSERT_TRUE(store.LoadFromFile(m_journalPath));
  ASSERT_EQ(store.FieldCount(), 3);
  const std::string made2024 = m_tree.Path("2024");
  EXPECT_EQ(store.GetCell(3, 1), std::to_string(made2024.size()) + ":" + made2024 +
                                     std::to_string(made2024.size() + 3) + ":" + made2024 + "/05");
  EXPECT_EQ(store.GetCell(3, 2), "");

  const UndoResult undone = Undo();
  EXPECT_EQ(undone.Outcome, UndoOutcome::Ran);
  EXPECT_EQ(m_codes, (Codes{100, 100, 100}));
  EXPECT_EQ(Snapshot(m_tree.Root()), before) << "the folders the run made are gone, kept stays";

  // The undo of the undo sorts the files again, making the folders anew, and its undo removes
  // them again.
  Undo();
  EXPECT_EQ(m_codes, (Codes{100, 100, 100}));
  EXPECT_EQ(Snapshot(m_tree.Root()), sorted);
  Undo();
  EXPECT_EQ(Snapshot(m_tree.Root()), before);
}

TEST_F(MakeFolders, AFolderThatHoldsSomethingNewStaysAfterTheUndo) {
  AddFiles({"a.txt"});
  RunWithNames({"new/a.txt"});
  m_tree.File("new/mine.txt", "mine");
  Undo();
  EXPECT_TRUE(platform::FileExists(m_tree.Path("a.txt")));
  EXPECT_EQ(platform::ReadFile(m_tree.Path("new/mine.txt")).value_or(""), "mine");
}

TEST_F(MakeFolders, ATargetTakenOrBlockedOnDiskFailsThatEntryAndMakesNothing) {
  m_foldersAtOnce = 1;
  AddFiles({"a.txt", "b.txt", "c.txt"});
  // Arrive after the checks, so that only the run itself meets them.
  m_onStep = [&](const engine::RunStep& step) {
    m_codes.push_back(step.Status);
    if (m_codes.size() == 1) m_tree.File("late", "a file where a folder goes");
  };
  RunWithNames({"new/same.txt", "new/same.txt", "late/c.txt"});
  EXPECT_EQ(m_codes, (Codes{100, 105, 105}));
  EXPECT_TRUE(platform::FileExists(m_tree.Path("b.txt")));
  EXPECT_TRUE(platform::FileExists(m_tree.Path("c.txt")));
  EXPECT_EQ(platform::ReadFile(m_tree.Path("new/same.txt")).value_or(""), "a.txt");
  EXPECT_EQ(platform::ReadFile(m_tree.Path("late")).value_or(""), "a file where a folder goes");
}

// A kill between making the folders of a rename and the rename leaves them on record: the
// undo of the record removes them, and one that was announced but not made is not the run's.
TEST_F(MakeFolders, FoldersOnRecordOfAKilledRunAreRemovedByItsUndo) {
  AddFiles({"a.txt", "b.txt"});
  RunRecord record;
  ASSERT_EQ(record.Create(RunRecordPath(m_journalPath)), 0);
  ASSERT_EQ(record.AnnounceFolder(m_tree.Path("x")), 0);
  ASSERT_EQ(platform::MakeFolders(m_tree.Path("x")), true);
  ASSERT_EQ(record.Announce(m_tree.Path("a.txt"), m_tree.Path("x/a.txt"), false), 0);
  ASSERT_EQ(rename(m_tree.Path("a.txt").c_str(), m_tree.Path("x/a.txt").c_str()), 0);
  ASSERT_TRUE(platform::MakeFolders(m_tree.Path("theirs")));
  ASSERT_EQ(record.AnnounceFolder(m_tree.Path("theirs")), 0);
  record.Failed();
  ASSERT_EQ(record.AnnounceFolder(m_tree.Path("y")), 0);
  ASSERT_TRUE(platform::MakeFolders(m_tree.Path("y")));
  ASSERT_EQ(record.Announce(m_tree.Path("b.txt"), m_tree.Path("y/b.txt"), false), 0);
  ASSERT_EQ(record.Close(), 0);

  Undo();
  EXPECT_EQ(m_codes, (Codes{100}));
  EXPECT_TRUE(platform::FileExists(m_tree.Path("a.txt")));
  EXPECT_TRUE(platform::FileExists(m_tree.Path("b.txt")));
  EXPECT_FALSE(platform::PathExists(m_tree.Path("x")));
  EXPECT_FALSE(platform::PathExists(m_tree.Path("y")));
  EXPECT_TRUE(platform::DirExists(m_tree.Path("theirs")));
}

}  // namespace
}  // namespace velto::journal::test
