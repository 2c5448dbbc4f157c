#include "journal/runrecord.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include "journal/renamerun.h"
#include "platform/fs.h"
#include "runtestsupport.h"

namespace velto::journal::test {
namespace {

using Rows = std::vector<std::pair<std::string, std::string>>;

Rows RowsOf(const UndoJournal& journal) {
  const TMlb2 store = journal.Store();
  Rows rows;
  for (int row = 1; row <= store.RowCount(); ++row)
    rows.emplace_back(store.GetCell(1, row), store.GetCell(2, row));
  return rows;
}

class Record : public RunFixture {};

// What a run killed at any point leaves: announcements with and without an outcome, and the
// last record cut off in the middle of its bytes.
TEST_F(Record, KeepsTheRenamesDoneUpToTheLastOneAnnounced) {
  for (const char* name : {"a", "c", "e", "g", "dir/inside"}) m_tree.File(name);
  const std::string path = m_data.Path("undo.dat.run");
  {
    RunRecord record;
    ASSERT_EQ(record.Create(path), 0);
    record.Announce(m_tree.Path("a"), m_tree.Path("b"), false);
    rename(m_tree.Path("a").c_str(), m_tree.Path("b").c_str());
    record.Announce(m_tree.Path("c"), m_tree.Path("d"), false);
    record.Failed();
    record.Announce(m_tree.Path("dir"), m_tree.Path("dir2"), true);
    rename(m_tree.Path("dir").c_str(), m_tree.Path("dir2").c_str());
    record.Announce(m_tree.Path("e"), m_tree.Path("f"), false);
    rename(m_tree.Path("e").c_str(), m_tree.Path("f").c_str());
    ASSERT_EQ(record.Close(), 0);
  }
  const auto done = ReadRunRecord(path);
  ASSERT_TRUE(done);
  const Rows expected = {{m_tree.Path("a"), m_tree.Path("b")},
                         {m_tree.Path("dir"), m_tree.Path("dir2")},
                         {m_tree.Path("e"), m_tree.Path("f")}};
  EXPECT_EQ(RowsOf(*done), expected);

  // An announcement whose rename never came, then a record torn by the crash.
  std::string bytes = platform::ReadFile(path).value_or("");
  {
    RunRecord more;
    ASSERT_EQ(more.Create(path), 0);
    more.Close();
  }
  RunRecord scratch;
  ASSERT_EQ(scratch.Create(m_data.Path("scratch")), 0);
  scratch.Announce(m_tree.Path("g"), m_tree.Path("h"), false);
  scratch.Announce(m_tree.Path("g"), m_tree.Path("i"), false);
  scratch.Close();
  const std::string extra = platform::ReadFile(m_data.Path("scratch")).value_or("").substr(8);
  bytes += extra.substr(0, extra.size() - 3);
  ASSERT_EQ(platform::WriteFileAtomic(path, bytes), 0);
  EXPECT_EQ(RowsOf(*ReadRunRecord(path)), expected);
  EXPECT_FALSE(ReadRunRecord(m_data.Path("none")));
}

// A run that does not get to its end: the record holds its renames until undo turns it into
// the journal, and undo gives every name back.
TEST_F(Record, ARunThatDidNotFinishIsUndoneFromItsRecord) {
  AddFiles({"a.txt", "b.txt", "c.txt"});
  TakeSnapshot();
  const std::string record = RunRecordPath(m_journalPath);
  bool recordDuringRun = false;
  std::string kept;
  m_onStep = [&](const engine::RunStep& step) {
    m_codes.push_back(step.Status);
    recordDuringRun = platform::FileExists(record);
    // What a kill after the second rename would leave.
    if (m_codes.size() == 2) kept = platform::ReadFile(record).value_or("");
  };
  RunWithNames({"a2.txt", "b2.txt", "c2.txt"});
  EXPECT_TRUE(recordDuringRun);
  EXPECT_FALSE(platform::FileExists(record)) << "a finished run removes its record";
  ASSERT_EQ(platform::WriteFileAtomic(record, kept), 0);
  platform::DeleteFile(m_journalPath);

  const auto journal = RecoverInterruptedRun(m_journalPath);
  ASSERT_TRUE(journal);
  EXPECT_EQ(journal->RowCount(), 2);
  EXPECT_FALSE(platform::FileExists(record));
  EXPECT_EQ(JournalRows(), (Rows{{m_tree.Path("a.txt"), m_tree.Path("a2.txt")},
                                 {m_tree.Path("b.txt"), m_tree.Path("b2.txt")}}));
}

}  // namespace
}  // namespace velto::journal::test
