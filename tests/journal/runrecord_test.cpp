// SPDX-License-Identifier: GPL-3.0-or-later
#include "journal/runrecord.h"

#include <gtest/gtest.h>
#include <unistd.h>
#include <zlib.h>

#include <cstdint>

#include <map>
#include <optional>

#include "filelist/adding.h"
#include "journal/renamerun.h"
#include "journal/runfacts.h"
#include "journal/undorun.h"
#include "platform/fs.h"
#include "platform/rename.h"
#include "runtestsupport.h"
#include "support/diskfull.h"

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

// A run whose new names lead into folders announces each folder it makes before it makes it,
// then the rename into it; the record's journal carries the folders in the row's third field.
TEST_F(Record, EachFolderARunMakesIsOnRecordBeforeItIsMade) {
  m_settings.MakeFolders = true;
  AddFiles({"a.txt"});
  const std::string record = RunRecordPath(m_journalPath);
  std::string kept;
  m_onStep = [&](const engine::RunStep& step) {
    m_codes.push_back(step.Status);
    kept = platform::ReadFile(record).value_or("");
  };
  const std::string x = m_tree.Path("x"), y = m_tree.Path("x/y");
  RunWithNames({"x/y/a.txt"});
  EXPECT_EQ(m_codes, (std::vector<int>{100}));
  const std::string expected = "VELTORUN" + Encoded('m', x, "") + Encoded('m', y, "") +
                               Encoded('f', m_tree.Path("a.txt"), m_tree.Path("x/y/a.txt"));
  EXPECT_EQ(kept.substr(0, expected.size()), expected);
  const TMlb2 store = RunRecordJournal(kept).Store();
  ASSERT_EQ(store.FieldCount(), 3);
  EXPECT_EQ(store.GetCell(3, 1),
            std::to_string(x.size()) + ":" + x + std::to_string(y.size()) + ":" + y);
  // A folder announced and then not made (an 'x' after it) is not the run's.
  const std::string notMade = "VELTORUN" + Encoded('m', x, "") + Encoded('x', "", "") +
                              Encoded('m', y, "") +
                              Encoded('f', m_tree.Path("a.txt"), m_tree.Path("x/y/a.txt"));
  EXPECT_EQ(RunRecordJournal(notMade).Store().GetCell(3, 1), std::to_string(y.size()) + ":" + y);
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

// Files a, b and c of a folder, each holding its own name, and what the folder holds now.
class Cycle : public RunFixture {
 protected:
  std::string MakeFolder(const std::string& name) {
    for (const char* file : {"a", "b", "c"}) m_tree.File(name + "/" + file, file);
    return m_tree.Path(name);
  }
  static std::map<std::string, std::string> Held(const std::string& folder) {
    std::map<std::string, std::string> held;
    const auto items = platform::ListDirectory(folder);
    for (const auto& item : items.value_or(std::vector<platform::DirItem>{}))
      held[item.Name] = platform::ReadFile(folder + "/" + item.Name).value_or("");
    return held;
  }
  UndoResult Undo(const std::string& journal) {
    const auto add = [](engine::EntryList& list, const engine::UndoRows& rows) {
      for (std::size_t i = 0; i < rows.size(); ++i) filelist::AddOnePath(list, rows[i].Path);
    };
    m_list = {};
    return RunUndo(m_list, m_settings, m_texts, {journal, journal}, add);
  }
};

// a to b, b to c, c to a go through a temporary name in four steps. A run killed after any of
// them, or between the announcement of a step and the step, is undone from its record whole:
// every file under its old name and no temporary name left.
TEST_F(Cycle, ACycleCutAtAnyStepIsUndoneWhole) {
  const std::map<std::string, std::string> before{{"a", "a"}, {"b", "b"}, {"c", "c"}};
  for (int done = 0; done <= 4; ++done) {
    for (const bool announcedNext : {false, true}) {
      if (done == 4 && announcedNext) continue;
      SCOPED_TRACE(std::to_string(done) + (announcedNext ? " and one announced" : ""));
      const std::string folder =
          MakeFolder("cut" + std::to_string(done) + (announcedNext ? "x" : ""));
      const std::string a = folder + "/a", b = folder + "/b", c = folder + "/c",
                        t = platform::TemporaryPathBeside(a);
      const std::vector<std::pair<std::string, std::string>> steps = {
          {a, t}, {c, a}, {b, c}, {t, b}};
      const std::string journal = folder + ".dat";
      RunRecord record;
      ASSERT_EQ(record.Create(RunRecordPath(journal)), 0);
      for (int step = 0; step < done; ++step) {
        ASSERT_EQ(record.Announce(steps[step].first, steps[step].second, false), 0);
        ASSERT_EQ(rename(steps[step].first.c_str(), steps[step].second.c_str()), 0);
      }
      if (announcedNext) record.Announce(steps[done].first, steps[done].second, false);
      ASSERT_EQ(record.Close(), 0);

      const UndoResult undo = Undo(journal);
      EXPECT_EQ(undo.Run.ErrorCount, 0);
      EXPECT_EQ(Held(folder), before);
    }
  }
}

// A broken record in the middle of the file does not hide the ones after it; the damage is
// told, and so is a record without its signature.
TEST_F(Record, DamageInTheMiddleIsToldAndTheRecordsAfterItCount) {
  for (const char* name : {"b", "d"}) m_tree.File(name);
  const std::string a = m_tree.Path("a"), b = m_tree.Path("b"), c = m_tree.Path("c"),
                    d = m_tree.Path("d");
  std::string broken = Encoded('f', a, b);
  broken[5] ^= 0x10;
  std::string damage;
  const UndoJournal journal =
      RunRecordJournal("VELTORUN" + broken + Encoded('f', c, d) + std::string(64, '\0'), &damage);
  EXPECT_EQ(RowsOf(journal), (Rows{{c, d}}));
  EXPECT_NE(damage.find("damaged at byte 8"), std::string::npos) << damage;
  for (const std::string& bytes : {std::string(), std::string("VELTOXXX") + Encoded('f', c, d)}) {
    damage.clear();
    EXPECT_EQ(RunRecordJournal(bytes, &damage).RowCount(), 0);
    EXPECT_FALSE(damage.empty());
  }
  // A record torn at the end of the file is how a killed run may leave it: no damage.
  damage.clear();
  const std::string whole = Encoded('f', c, d);
  RunRecordJournal("VELTORUN" + whole + whole.substr(0, 7), &damage);
  EXPECT_EQ(damage, "");
}

// Whoever can write the data folder must not be able to point the run's files at another file.
TEST_F(Record, TheRunsFilesAreNeverWrittenThroughALink) {
  AddFiles({"a.txt"});
  const std::string victim = m_tree.File("victim", "keep");
  for (const std::string& path :
       {RunRecordPath(m_journalPath), m_journalPath, FactsPath(m_journalPath)}) {
    ASSERT_EQ(symlink(victim.c_str(), path.c_str()), 0);
  }
  RunWithNames({"b.txt"});
  EXPECT_EQ(m_codes, (std::vector<int>{100}));
  EXPECT_EQ(platform::ReadFile(victim).value_or(""), "keep");
  EXPECT_EQ(JournalRows(), (Rows{{m_tree.Path("a.txt"), m_tree.Path("b.txt")}}));
}

// The record takes the renames until the disk is full: the rename it cannot announce is not
// done, nor any after it, and the renames done come back from the record.
TEST_F(Record, ARecordThatCannotGrowStopsTheRunBeforeTheNextRename) {
  m_foldersAtOnce = 1;
  std::vector<std::string> names;
  std::vector<std::string> newNames;
  for (int i = 0; i < 400; ++i) {
    names.push_back("a-file-of-a-rather-long-name-" + std::to_string(i));
    newNames.push_back("renamed-" + std::to_string(i));
  }
  AddFiles(names);
  TakeSnapshot();
  const TreeSnapshot before = Snapshot(m_tree.Root());
  std::optional<velto::test::DiskFull> full;
  m_onStep = [&](const engine::RunStep& step) {
    m_codes.push_back(step.Status);
    if (!full) full.emplace();
  };
  const engine::RunReport report = RunWithNames(newNames);
  full.reset();
  ASSERT_FALSE(report.HaltedBefore.empty());
  EXPECT_EQ(report.HaltErrno, EFBIG);
  EXPECT_GT(report.SucceededCount, 0u);
  EXPECT_EQ(report.SucceededCount + report.Untried, names.size());
  EXPECT_EQ(report.Journal, engine::JournalOutcome::NotSaved);
  EXPECT_TRUE(
      platform::FileExists(m_tree.Path(report.HaltedBefore.substr(m_tree.Root().size() + 1))));
  const auto add = [](engine::EntryList& list, const engine::UndoRows& rows) {
    for (std::size_t i = 0; i < rows.size(); ++i) filelist::AddOnePath(list, rows[i].Path);
  };
  m_list = {};
  const UndoResult undo = RunUndo(m_list, m_settings, m_texts, {m_journalPath, m_journalPath}, add);
  EXPECT_EQ(undo.Run.SucceededCount, report.SucceededCount);
  EXPECT_EQ(Snapshot(m_tree.Root()), before);
}

}  // namespace
}  // namespace velto::journal::test
