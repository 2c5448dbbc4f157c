#include "journal/runrecord.h"

#include <gtest/gtest.h>
#include <unistd.h>
#include <zlib.h>

#include <cstdint>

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

// One record as the file holds it, encoded here on its own to hold the format to its bytes.
std::string Encoded(char type, const std::string& oldPath, const std::string& newPath) {
  std::string bytes(1, type);
  const auto put = [&bytes](std::uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8) bytes.push_back(static_cast<char>(value >> shift));
  };
  put(static_cast<std::uint32_t>(oldPath.size()));
  bytes += oldPath;
  put(static_cast<std::uint32_t>(newPath.size()));
  bytes += newPath;
  put(static_cast<std::uint32_t>(
      crc32(0, reinterpret_cast<const Bytef*>(bytes.data()), static_cast<uInt>(bytes.size()))));
  return bytes;
}

// What a run killed at any point leaves: announcements with and without an outcome, the room
// reserved after them, and a record cut off in the middle of its bytes.
TEST_F(Record, KeepsTheRenamesDoneUpToTheLastOneAnnounced) {
  for (const char* name : {"a", "c", "e", "g", "dir/inside"}) m_tree.File(name);
  const std::string a = m_tree.Path("a"), b = m_tree.Path("b"), c = m_tree.Path("c"),
                    d = m_tree.Path("d"), e = m_tree.Path("e"), f = m_tree.Path("f"),
                    dir = m_tree.Path("dir"), dir2 = m_tree.Path("dir2");
  const std::string path = m_data.Path("undo.dat.run");
  {
    RunRecord record;
    ASSERT_EQ(record.Create(path), 0);
    record.Announce(a, b, false);
    rename(a.c_str(), b.c_str());
    record.Announce(c, d, false);
    record.Failed();
    record.Announce(dir, dir2, true);
    rename(dir.c_str(), dir2.c_str());
    record.Announce(e, f, false);
    rename(e.c_str(), f.c_str());
    ASSERT_EQ(record.Close(), 0);
  }
  const std::string expected = "VELTORUN" + Encoded('f', a, b) + Encoded('f', c, d) +
                               Encoded('x', "", "") + Encoded('d', dir, dir2) + Encoded('f', e, f);
  const std::string bytes = platform::ReadFile(path).value_or("");
  ASSERT_GE(bytes.size(), expected.size());
  EXPECT_EQ(bytes.substr(0, expected.size()), expected);
  EXPECT_EQ(bytes.find_first_not_of('\0', expected.size()), std::string::npos);

  const Rows rows = {{a, b}, {dir, dir2}, {e, f}};
  EXPECT_EQ(RowsOf(RunRecordJournal(bytes)), rows);
  // An announcement whose rename never came, then a record torn by the crash.
  const std::string torn = Encoded('f', m_tree.Path("g"), m_tree.Path("i"));
  EXPECT_EQ(RowsOf(RunRecordJournal(expected + Encoded('f', m_tree.Path("g"), m_tree.Path("h")) +
                                    torn.substr(0, torn.size() - 3))),
            rows);
  EXPECT_FALSE(ReadRunRecord(m_data.Path("none")));
}

// A run that does not get to its end: the record holds its renames until undo turns it into
// the journal, and undo gives every name back.
TEST_F(Record, ARunThatDidNotFinishIsUndoneFromItsRecord) {
  m_foldersAtOnce = 1;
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
