// SPDX-License-Identifier: GPL-3.0-or-later
#include "journal/undorun.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "filelist/adding.h"
#include "journal/runrecord.h"
#include "journal/undojournal.h"
#include "platform/fs.h"
#include "platform/paths.h"
#include "runtestsupport.h"

namespace velto::journal::test {
namespace {

using Codes = std::vector<int>;
using Rows = std::vector<std::pair<std::string, std::string>>;

class Undo : public RunFixture {
 protected:
  UndoResult RunUndoNow() {
    m_codes.clear();
    const auto add = [](engine::EntryList& list, const engine::UndoRows& rows) {
      for (std::size_t i = 0; i < rows.size(); ++i) filelist::AddOnePath(list, rows[i].Path);
    };
    return RunUndo(m_list, m_settings, m_texts, {m_journalPath, m_journalPath}, add, m_onStep);
  }
};

TEST_F(Undo, RestoresTheNamesAndASecondUndoRepeatsTheRun) {
  AddFiles({"a.txt"});
  TakeSnapshot();
  RunWithNames({"b.txt"});
  // The method still selected plays no part in an undo run.
  m_settings.NameList = "unrelated.txt";
  UndoResult first = RunUndoNow();
  EXPECT_EQ(first.Outcome, UndoOutcome::Ran);
  EXPECT_EQ(m_codes, (Codes{100}));
  EXPECT_TRUE(platform::FileExists(m_tree.Path("a.txt")));
  EXPECT_TRUE(m_list.Entries.empty());
  EXPECT_EQ(JournalRows(), (Rows{{m_tree.Path("b.txt"), m_tree.Path("a.txt")}}));

  TakeSnapshot();
  EXPECT_EQ(RunUndoNow().Outcome, UndoOutcome::Ran);
  EXPECT_TRUE(platform::FileExists(m_tree.Path("b.txt")));
  ExpectNothingLost();
}

TEST_F(Undo, UndoesTheLastRenameFirstSoChainsComeUndone) {
  AddFiles({"b.txt", "a.txt"});
  TakeSnapshot();
  RunWithNames({"c.txt", "b.txt"});
  ASSERT_EQ(m_codes, (Codes{100, 100}));
  const TreeSnapshot before = Snapshot(m_tree.Root());
  RunUndoNow();
  EXPECT_EQ(m_codes, (Codes{100, 100}));
  EXPECT_EQ(platform::ReadFile(m_tree.Path("b.txt")).value_or(""), "b.txt");
  EXPECT_EQ(platform::ReadFile(m_tree.Path("a.txt")).value_or(""), "a.txt");
  EXPECT_FALSE(platform::PathExists(m_tree.Path("c.txt")));
  // The second undo repeats the run, in its own order.
  RunUndoNow();
  EXPECT_EQ(m_codes, (Codes{100, 100}));
  EXPECT_EQ(Snapshot(m_tree.Root()), before);
}

// The entries an undo could not restore stay in the journal, so that undo can be tried again
// once the cause is gone; only an undo without failures replaces it.
TEST_F(Undo, AnUndoWithFailuresKeepsTheJournalForAnotherTry) {
  AddFiles({"a.txt", "b.txt"});
  TakeSnapshot();
  RunWithNames({"a2.txt", "b2.txt"});
  const std::string journal = platform::ReadFile(m_journalPath).value_or("");
  m_tree.File("a.txt", "arrived");
  UndoResult first = RunUndoNow();
  EXPECT_EQ(m_codes, (Codes{100, 105}));
  EXPECT_EQ(first.Run.Journal, engine::JournalOutcome::KeptForRetry);
  EXPECT_EQ(platform::ReadFile(m_journalPath).value_or(""), journal);

  platform::DeleteFile(m_tree.Path("a.txt"));
  UndoResult second = RunUndoNow();
  // b.txt is back already and its row is skipped.
  EXPECT_EQ(m_codes, (Codes{100}));
  EXPECT_EQ(second.Run.Journal, engine::JournalOutcome::Saved);
  ExpectNothingLost();
  EXPECT_EQ(JournalRows(), (Rows{{m_tree.Path("a2.txt"), m_tree.Path("a.txt")}}));
}

TEST_F(Undo, SkipsRowsWhoseFileIsGoneAndEmptiesTheListFirst) {
  AddFiles({"a.txt", "b.txt", "c.txt"});
  RunWithNames({"a2.txt", "b2.txt", "c2.txt"});
  platform::DeleteFile(m_tree.Path("b2.txt"));
  // The renamed files were added again, as the progress window's choice does.
  AddFiles({"a2.txt"});
  TakeSnapshot();
  UndoResult result = RunUndoNow();
  EXPECT_EQ(result.Run.TotalFiles, 2u);
  EXPECT_EQ(m_codes, (Codes{100, 100}));
  EXPECT_TRUE(platform::FileExists(m_tree.Path("a.txt")));
  EXPECT_TRUE(platform::FileExists(m_tree.Path("c.txt")));
  ExpectNothingLost();
}

TEST_F(Undo, RestoresFoldersRenamedTogetherWithTheirSubfolders) {
  // In p the subfolder comes first and both are renamed; in q the parent goes first and its
  // subfolder is no longer where the list says.
  AddFolders({"p/d/sub", "p/d", "q/d", "q/d/sub"});
  TakeSnapshot();
  RunWithNames({"sub2", "d2", "d2", "sub2"});
  ASSERT_EQ(m_codes, (Codes{100, 100, 100, 106}));
  // Each row names where its entry is after the whole run.
  EXPECT_EQ(JournalRows(), (Rows{{m_tree.Path("p/d/sub"), m_tree.Path("p/d2/sub2")},
                                 {m_tree.Path("p/d"), m_tree.Path("p/d2")},
                                 {m_tree.Path("q/d"), m_tree.Path("q/d2")}}));
  ExpectNothingLost();
  const TreeSnapshot before = Snapshot(m_tree.Root());

  TakeSnapshot();
  RunUndoNow();
  EXPECT_EQ(m_codes, (Codes{100, 100, 100}));
  ExpectNothingLost();
  EXPECT_TRUE(platform::DirExists(m_tree.Path("p/d/sub")));
  EXPECT_TRUE(platform::DirExists(m_tree.Path("q/d/sub")));

  RunUndoNow();
  EXPECT_EQ(m_codes, (Codes{100, 100, 100}));
  EXPECT_EQ(Snapshot(m_tree.Root()), before);
}

TEST_F(Undo, NothingToUndo) {
  EXPECT_EQ(RunUndoNow().Outcome, UndoOutcome::NoJournal);

  AddFiles({"a.txt"});
  RunWithNames({""});  // nothing renamed: a journal without rows
  AddFiles({"b.txt"});
  EXPECT_EQ(RunUndoNow().Outcome, UndoOutcome::NoRows);
  EXPECT_EQ(m_list.Entries.size(), 1u);
}

TEST_F(Undo, ReportsADamagedJournalAndLeavesTheListAndFileAlone) {
  AddFiles({"a.txt"});
  platform::WriteFileAtomic(m_journalPath, "not a journal");
  const auto result = RunUndoNow();
  EXPECT_EQ(result.Outcome, UndoOutcome::Damaged);
  EXPECT_FALSE(result.LoadError.empty());
  EXPECT_EQ(m_list.Entries.size(), 1u);
  EXPECT_EQ(platform::ReadFile(m_journalPath).value_or(""), "not a journal");
}

TEST_F(Undo, KeepsTheJournalWhenNoRowCanBeAddedAgain) {
  AddFiles({"a.txt"});
  RunWithNames({"b.txt"});
  const std::string journal = platform::ReadFile(m_journalPath).value_or("");
  m_list.IsFileList = false;  // the Folders tab is showing
  EXPECT_EQ(RunUndoNow().Outcome, UndoOutcome::NothingAdded);
  EXPECT_EQ(platform::ReadFile(m_journalPath).value_or(""), journal);
}

// The journal is read as a table store reads it: its fields numbered as the store numbers them
// (blank and repeated names add none), and every shortened copy of it failing with the store's
// words, or read whole.
TEST(UndoJournalFile, ReadsEveryFileAsTheTableStoreDoes) {
  velto::test::TempTree tree;
  // Undo takes a row only when its renamed file is there.
  const std::string y = tree.File("a/y"), q = tree.File("b/q");
  TableFileWriter out({}, 5, 2);
  for (const char* field : {" ", "1", "1", "b", "2"}) out.Field(field, false);
  for (const auto& row : std::vector<std::vector<std::string>>{
           {"blank", tree.Path("a/x"), "repeated", y, tree.Path("a/z")},
           {"", tree.Path("b/p"), "", q, ""}}) {
    out.BeginRow();
    for (const auto& cell : row) out.Cell(cell);
    out.EndRow();
  }
  const std::string bytes = out.Finish();
  const std::string path = tree.Path("undo.dat");
  for (std::size_t size = 0; size <= bytes.size(); ++size) {
    SCOPED_TRACE(size);
    const std::string_view cut = std::string_view(bytes).substr(0, size);
    ASSERT_EQ(platform::WriteFileAtomic(path, cut), 0);
    TMlb2 store;
    const bool loaded = store.LoadFromBytes(cut);
    const auto input = ReadUndoJournal(path);
    ASSERT_TRUE(input);
    EXPECT_EQ(input->LoadError, store.LastErrorText());
    std::vector<std::string> expected;
    for (int row = store.RowCount(); loaded && row >= 1; --row) {
      expected.push_back(platform::FileNamePart(store.GetCell(1, row)) + " " +
                         store.GetCell(2, row));
    }
    std::vector<std::string> read;
    for (std::size_t i = 0; i < input->UndoNames.size(); ++i) {
      const engine::UndoRows::Row name = input->UndoNames[i];
      read.push_back(std::string(name.OldName) + " " + std::string(name.Path));
    }
    EXPECT_EQ(read, expected);
  }
  const auto whole = ReadUndoJournal(path);
  ASSERT_TRUE(whole);
  EXPECT_EQ(whole->PathsToAdd, (std::vector<std::string>{q, y}));
  // Without the list of paths to add, the rows hold the same paths in the same order.
  const auto rowsOnly = ReadUndoJournal(path, false);
  ASSERT_TRUE(rowsOnly);
  EXPECT_TRUE(rowsOnly->PathsToAdd.empty());
  ASSERT_EQ(rowsOnly->UndoNames.size(), 2u);
  EXPECT_EQ(rowsOnly->UndoNames[0].Path, q);
  EXPECT_EQ(rowsOnly->UndoNames[1].Path, y);
}

TEST(UndoJournalFile, LivesInTheDataFolder) {
  velto::test::TempTree data;
  setenv("VELTO_DATA_DIR", data.Root().c_str(), 1);
  EXPECT_EQ(UndoFilePath(), data.Path("undo.dat"));
  EXPECT_FALSE(UndoFileExists());
  UndoJournal journal;
  const std::string y = data.File("a/y");
  journal.Record(data.Path("a/x"), y);
  ASSERT_EQ(journal.Save(UndoFilePath()), 0);
  EXPECT_TRUE(UndoFileExists());
  const auto input = ReadUndoJournal(UndoFilePath());
  ASSERT_TRUE(input);
  ASSERT_EQ(input->UndoNames.size(), 1u);
  EXPECT_EQ(input->UndoNames[0].OldName, "x");
  EXPECT_EQ(input->UndoNames[0].Path, y);
  EXPECT_EQ(input->PathsToAdd, (std::vector<std::string>{y}));
  platform::WriteFileAtomic(RunRecordPath(UndoFilePath()), "VELTORUN");
  DiscardUndoJournal();
  EXPECT_FALSE(UndoFileExists());
  EXPECT_FALSE(platform::FileExists(RunRecordPath(UndoFilePath())));
  DiscardUndoJournal();
  unsetenv("VELTO_DATA_DIR");
}

}  // namespace
}  // namespace velto::journal::test
