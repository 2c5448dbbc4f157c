// SPDX-License-Identifier: GPL-3.0-or-later
#include "journal/undocheck.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "filelist/adding.h"
#include "journal/undorun.h"
#include "platform/fs.h"
#include "platform/rename.h"
#include "runtestsupport.h"

namespace velto::journal::test {
namespace {

using Codes = std::vector<int>;

class UndoChecks : public RunFixture {
 protected:
  UndoResult RunUndoNow() {
    m_codes.clear();
    const auto add = [](engine::EntryList& list, const engine::UndoRows& rows) {
      for (std::size_t i = 0; i < rows.size(); ++i) filelist::AddOnePath(list, rows[i].Path);
    };
    m_list = {};
    return RunUndo(m_list, m_settings, m_texts, {m_journalPath, m_journalPath}, add, m_onStep);
  }
  std::string Content(const std::string& name) const {
    return platform::ReadFile(m_tree.Path(name)).value_or("<none>");
  }
};

// One changed byte in a row's paths would make undo rename a file the run never touched, or
// give one a name it never had: the row is left alone and reported, the others are undone.
TEST_F(UndoChecks, AChangedByteInTheJournalLeavesItsRowAlone) {
  const struct {
    const char* Name;
    const char* From;
    const char* To;
  } cases[] = {
      {"old path", "/a.txt", "/q.txt"},
      // Row a then names b's new file, which undo would otherwise call a.txt.
      {"new path", "/a2.txt", "/b2.txt"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    for (const char* name : {"a.txt", "b.txt", "a2.txt", "b2.txt"})
      platform::DeleteFile(m_tree.Path(name));
    m_list = {};
    AddFiles({"a.txt", "b.txt"});
    RunWithNames({"a2.txt", "b2.txt"});
    std::string bytes = platform::ReadFile(m_journalPath).value_or("");
    const std::size_t at = bytes.find(c.From);
    ASSERT_NE(at, std::string::npos);
    bytes.replace(at, std::string(c.From).size(), c.To);
    ASSERT_EQ(platform::WriteFileAtomic(m_journalPath, bytes), 0);

    const UndoResult undo = RunUndoNow();
    ASSERT_EQ(undo.Skipped.size(), 1u);
    EXPECT_EQ(undo.Skipped[0].Why, RowCheck::Damaged);
    EXPECT_TRUE(undo.Incomplete());
    EXPECT_EQ(m_codes, (Codes{100}));
    EXPECT_EQ(Content("b.txt"), "b.txt");
    EXPECT_EQ(Content("a2.txt"), "a.txt") << "the damaged row's file stays where it is";
  }
}

TEST_F(UndoChecks, AnotherFileAtTheNewNameIsNotTouched) {
  AddFiles({"a.txt"});
  RunWithNames({"a2.txt"});
  // Made while the renamed file still holds its inode, so that the two differ.
  const std::string another = m_tree.File("another", "another");
  platform::DeleteFile(m_tree.Path("a2.txt"));
  ASSERT_EQ(std::rename(another.c_str(), m_tree.Path("a2.txt").c_str()), 0);
  const UndoResult undo = RunUndoNow();
  ASSERT_EQ(undo.Skipped.size(), 1u);
  EXPECT_EQ(undo.Skipped[0].Why, RowCheck::NotTheFile);
  EXPECT_EQ(undo.Outcome, UndoOutcome::NothingAdded);
  EXPECT_EQ(Content("a2.txt"), "another");
  EXPECT_FALSE(platform::PathExists(m_tree.Path("a.txt")));
}

// An undo of a swap killed after its first step left one file under the swap's temporary
// name; the next undo finds it there and finishes. Once both have their names back, a further
// undo of the same run moves nothing.
TEST_F(UndoChecks, AnUndoOfASwapCutShortIsFinishedByTheNext) {
  AddFiles({"a.txt", "b.txt"});
  m_settings.ResolveChains = true;
  RunWithNames({"b.txt", "a.txt"});
  ASSERT_EQ(Content("a.txt"), "b.txt");
  m_settings.ResolveChains = false;
  const std::string journal = platform::ReadFile(m_journalPath).value_or("");
  const std::string facts = platform::ReadFile(FactsPath(m_journalPath)).value_or("");
  const std::string held = m_tree.Path("b.txt");
  const std::string temporary = platform::TemporaryPathBeside(held);
  ASSERT_EQ(std::rename(held.c_str(), temporary.c_str()), 0);

  RunUndoNow();
  EXPECT_EQ(m_codes, (Codes{100, 100}));
  EXPECT_EQ(Content("a.txt"), "a.txt");
  EXPECT_EQ(Content("b.txt"), "b.txt");
  EXPECT_EQ(platform::ListDirectory(m_tree.Root())->size(), 2u);

  // The run's journal again, as velto-cli keeps it beside the undo's.
  ASSERT_EQ(platform::WriteFileAtomic(m_journalPath, journal), 0);
  ASSERT_EQ(platform::WriteFileAtomic(FactsPath(m_journalPath), facts), 0);
  const UndoResult again = RunUndoNow();
  EXPECT_EQ(again.Outcome, UndoOutcome::NothingAdded);
  ASSERT_EQ(again.Skipped.size(), 2u);
  EXPECT_EQ(again.Skipped[0].Why, RowCheck::AlreadyBack);
  EXPECT_EQ(again.Skipped[1].Why, RowCheck::AlreadyBack);
  EXPECT_FALSE(again.Incomplete());
  EXPECT_EQ(Content("a.txt"), "a.txt");
}

}  // namespace
}  // namespace velto::journal::test
