// SPDX-License-Identifier: GPL-3.0-or-later
#include "journal/folderrenames.h"

#include <gtest/gtest.h>

#include <cerrno>

#include "engine/entry.h"
#include "filelist/adding.h"
#include "journal/renamerun.h"
#include "journal/runrecord.h"
#include "journal/undorun.h"
#include "platform/fs.h"
#include "runtestsupport.h"

namespace velto::journal::test {
namespace {

using Rows = std::vector<std::pair<std::string, std::string>>;

class SideBySide : public RunFixture {
 protected:
  struct Outcome {
    std::vector<int> Codes;
    Rows JournalRows;
    std::vector<std::string> Failed;
    std::vector<std::string> Succeeded;
    std::size_t SucceededCount = 0;
    TreeSnapshot Tree;
  };

  // Four folders whose entries take turns in the list. In each folder a name freed by one
  // rename is taken by the next, and a target that arrived after the folder was listed makes
  // a rename fail, so the entry that wanted its old name must fail too.
  Outcome RunIn(const std::string& base, unsigned foldersAtOnce) {
    m_list = {};
    const std::vector<std::pair<std::string, std::string>> renames = {{"b.txt", "z.txt"},
                                                                      {"a.txt", "b.txt"},
                                                                      {"c.txt", "a.txt"},
                                                                      {"d.txt", "late.txt"},
                                                                      {"e.txt", "d.txt"}};
    std::vector<std::string> names;
    for (const auto& [from, to] : renames) {
      for (int folder = 0; folder < 4; ++folder) {
        AddFiles({base + "/f" + std::to_string(folder) + "/" + from});
        names.push_back(to);
      }
    }
    platform::FolderListings listings(0);
    for (int folder = 0; folder < 4; ++folder) {
      const std::string directory = m_tree.Path(base + "/f" + std::to_string(folder)) + "/";
      listings.KindAt(directory, "late.txt");
      m_tree.File(base + "/f" + std::to_string(folder) + "/late.txt", "arrived");
    }
    m_settings.NameList.clear();
    for (const auto& name : names) m_settings.NameList += name + "\n";
    m_codes.clear();
    const engine::RunReport report = RunRealRenamePass(m_list,
                                                       {.Settings = m_settings,
                                                        .Texts = m_texts,
                                                        .Listings = &listings,
                                                        .FoldersAtOnce = foldersAtOnce},
                                                       m_journalPath, m_onStep, &m_stop);
    const std::string root = m_tree.Path(base) + "/";
    const auto relative = [&root](std::string path) { return path.substr(root.size()); };
    Outcome out{m_codes, {}, {}, {}, report.SucceededCount, Snapshot(root)};
    for (const auto& [from, to] : JournalRows())
      out.JournalRows.emplace_back(relative(from), relative(to));
    for (const auto& path : report.FailedPaths) out.Failed.push_back(relative(path));
    for (const auto& path : report.SucceededPaths) out.Succeeded.push_back(relative(path));
    // Each file holds its first path, which starts with the base.
    for (auto& [name, content] : out.Tree) {
      if (content.starts_with(base + "/")) content.erase(0, base.size() + 1);
    }
    return out;
  }
};

TEST_F(SideBySide, FoldersRenamedAtOnceGiveWhatOneAtATimeGives) {
  const Outcome one = RunIn("one", 1);
  const Outcome four = RunIn("four", 4);
  const std::vector<int> codes = {100, 100, 100, 100, 100, 100, 100, 100, 100, 100,
                                  100, 100, 105, 105, 105, 105, 105, 105, 105, 105};
  EXPECT_EQ(one.Codes, codes);
  EXPECT_EQ(four.Codes, codes);
  EXPECT_EQ(four.JournalRows, one.JournalRows);
  EXPECT_EQ(four.JournalRows.size(), 12u);
  EXPECT_EQ(four.Failed, one.Failed);
  EXPECT_EQ(four.Succeeded, one.Succeeded);
  EXPECT_EQ(four.SucceededCount, 12u);
  EXPECT_EQ(four.Tree, one.Tree);
  EXPECT_EQ(four.Tree.at("f2/b.txt"), "f2/a.txt");
  EXPECT_EQ(four.Tree.at("f3/late.txt"), "arrived");

  // And the undo of the run side by side puts every name back.
  const auto add = [](engine::EntryList& list, const engine::UndoRows& rows) {
    for (std::size_t i = 0; i < rows.size(); ++i) filelist::AddOnePath(list, rows[i].Path);
  };
  m_list = {};
  EXPECT_EQ(
      RunUndo(m_list, m_settings, m_texts, {m_journalPath, m_journalPath}, add, m_onStep).Outcome,
      UndoOutcome::Ran);
  const TreeSnapshot back = Snapshot(m_tree.Path("four"));
  for (const char* name : {"a.txt", "b.txt", "c.txt", "d.txt", "e.txt", "late.txt"})
    EXPECT_EQ(back.at(std::string("f1/") + name), name == std::string("late.txt")
                                                      ? std::string("arrived")
                                                      : std::string("four/f1/") + name);
}

// A batch is announced whole; its renames that did not happen are marked, and its end says the
// rest were done. A batch cut short keeps, in each folder, the renames up to the last one the
// disk shows done: the chain in z is done whole although z/p is taken again after its rename.
TEST_F(SideBySide, TheRecordOfABatchKeepsEachFoldersRenamesInOrder) {
  for (const char* name : {"x/a", "x/b", "y/a", "y/b", "z/p", "z/r"}) m_tree.File(name);
  const auto path = [this](const char* name) { return m_tree.Path(name); };
  const auto move = [&path](const char* from, const char* to) {
    ASSERT_EQ(rename(path(from).c_str(), path(to).c_str()), 0);
  };
  const std::string file = m_data.Path("undo.dat.run");
  RunRecord record;
  ASSERT_EQ(record.Create(file), 0);
  record.Announce(path("x/a"), path("x/a0"), false);
  move("x/a", "x/a0");
  const Rows batch = {{path("x/b"), path("x/b1")},  {path("y/a"), path("y/a1")},
                      {path("z/p"), path("z/q")},   {path("y/b"), path("y/b1")},
                      {path("x/a0"), path("x/a1")}, {path("z/r"), path("z/p")}};
  std::string announcements;
  for (const auto& [from, to] : batch) RunRecord::AddAnnouncement(announcements, from, to);
  record.AnnounceBatch(announcements, batch.size());
  move("x/b", "x/b1");
  record.NotDoneInBatch(path("y/a"));
  move("z/p", "z/q");
  move("y/b", "y/b1");
  move("x/a0", "x/a1");
  move("z/r", "z/p");
  const std::string cut = platform::ReadFile(file).value_or("");
  record.EndBatch();
  ASSERT_EQ(record.Close(), 0);

  const auto rowsOf = [](const UndoJournal& journal) {
    const TMlb2 store = journal.Store();
    Rows rows;
    for (int row = 1; row <= store.RowCount(); ++row)
      rows.emplace_back(store.GetCell(1, row), store.GetCell(2, row));
    return rows;
  };
  // x/a, renamed twice, is one row from where it was to where it is.
  Rows done = {{path("x/a"), path("x/a1")}};
  for (const auto& row : batch)
    if (row.first != path("y/a") && row.first != path("x/a0")) done.push_back(row);
  EXPECT_EQ(rowsOf(*ReadRunRecord(file)), done);
  EXPECT_EQ(rowsOf(RunRecordJournal(cut)), done);
  // The same cut before x/a0 and z/r were renamed.
  move("x/a1", "x/a0");
  move("z/p", "z/r");
  done.front().second = path("x/a0");
  std::erase(done, std::pair{path("z/r"), path("z/p")});
  EXPECT_EQ(rowsOf(RunRecordJournal(cut)), done);
}

// A stop before a batch's renames leaves them all as they were, and the record says none was
// done although the batch came to its end.
TEST_F(SideBySide, AStopLeavesTheBatchUntriedAndMarkedSo) {
  engine::FileEntry entries[2];
  FolderRenames batch(4);
  for (int i = 0; i < 2; ++i) {
    const std::string folder = i == 0 ? "x" : "y";
    entries[i].FullPath = m_tree.File(folder + "/a");
    BatchItem item;
    item.Entry = &entries[i];
    item.NewFullPath = m_tree.Path(folder + "/b");
    item.Rename = true;
    batch.Add(std::move(item), m_tree.Path(folder) + "/", true);
  }
  RunRecord record;
  const std::string file = m_data.Path("undo.dat.run");
  ASSERT_EQ(record.Create(file), 0);
  m_stop = true;
  for (const BatchItem& item : batch.Run(&record, &m_stop)) EXPECT_TRUE(item.Untried);
  ASSERT_EQ(record.Close(), 0);
  EXPECT_TRUE(platform::FileExists(m_tree.Path("x/a")));
  EXPECT_TRUE(platform::FileExists(m_tree.Path("y/a")));
  EXPECT_EQ(ReadRunRecord(file)->RowCount(), 0);
}

// A rename of a batch that the disk refuses (its target came after the checks) is marked in
// the record, so the record replayed holds only the renames that happened.
TEST_F(SideBySide, ARenameTheDiskRefusesInABatchIsNotOnRecordAsDone) {
  engine::FileEntry entries[2];
  FolderRenames batch(4);
  for (int i = 0; i < 2; ++i) {
    const std::string folder = i == 0 ? "x" : "y";
    entries[i].FullPath = m_tree.File(folder + "/a");
    BatchItem item;
    item.Entry = &entries[i];
    item.NewFullPath = m_tree.Path(folder + "/b");
    item.Rename = true;
    batch.Add(std::move(item), m_tree.Path(folder) + "/", true);
  }
  m_tree.File("y/b", "arrived");
  RunRecord record;
  const std::string file = m_data.Path("undo.dat.run");
  ASSERT_EQ(record.Create(file), 0);
  const std::vector<BatchItem>& items = batch.Run(&record, &m_stop);
  EXPECT_EQ(items[0].Error, 0);
  EXPECT_EQ(items[1].Error, EEXIST);
  ASSERT_EQ(record.Close(), 0);
  const TMlb2 store = ReadRunRecord(file)->Store();
  ASSERT_EQ(store.RowCount(), 1);
  EXPECT_EQ(store.GetCell(1, 1), m_tree.Path("x/a"));
  EXPECT_EQ(platform::ReadFile(m_tree.Path("y/b")).value_or(""), "arrived");
}

}  // namespace
}  // namespace velto::journal::test
