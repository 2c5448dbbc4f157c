#include "journal/folderrenames.h"

#include <gtest/gtest.h>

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
  const auto add = [](engine::EntryList& list, const std::vector<std::string>& paths) {
    for (const auto& path : paths) filelist::AddOnePath(list, path);
  };
  m_list = {};
  EXPECT_EQ(RunUndo(m_list, m_settings, m_texts, m_journalPath, add, m_onStep).Outcome,
            UndoOutcome::Ran);
  const TreeSnapshot back = Snapshot(m_tree.Path("four"));
  for (const char* name : {"a.txt", "b.txt", "c.txt", "d.txt", "e.txt", "late.txt"})
    EXPECT_EQ(back.at(std::string("f1/") + name), name == std::string("late.txt")
                                                      ? std::string("arrived")
                                                      : std::string("four/f1/") + name);
}

// Between 'p' and 'q' each folder's renames have their outcomes in order; a run that ended in
// between keeps each folder's last rename only when the disk shows it done.
TEST_F(SideBySide, TheRecordKeepsEachFoldersRenamesInOrder) {
  for (const char* name : {"x/a", "x/b", "y/a", "y/b"}) m_tree.File(name);
  const auto path = [this](const char* name) { return m_tree.Path(name); };
  const std::string file = m_data.Path("undo.dat.run");
  RunRecord record;
  ASSERT_EQ(record.Create(file), 0);
  record.Announce(path("x/a"), path("x/a0"), false);
  rename(path("x/a").c_str(), path("x/a0").c_str());
  record.BeginLanes();
  record.Announce(path("x/b"), path("x/b1"), false);
  record.Announce(path("y/a"), path("y/a1"), false);
  record.FailedIn(path("y/a"));
  record.Announce(path("y/b"), path("y/b1"), false);
  rename(path("y/b").c_str(), path("y/b1").c_str());
  record.Announce(path("x/a0"), path("x/a1"), false);
  rename(path("x/b").c_str(), path("x/b1").c_str());
  rename(path("x/a0").c_str(), path("x/a1").c_str());
  const std::string cut = platform::ReadFile(file).value_or("");
  record.EndLanes();
  ASSERT_EQ(record.Close(), 0);

  const Rows done = {{path("x/a"), path("x/a0")},
                     {path("x/b"), path("x/b1")},
                     {path("y/b"), path("y/b1")},
                     {path("x/a0"), path("x/a1")}};
  const auto rowsOf = [](const UndoJournal& journal) {
    const TMlb2 store = journal.Store();
    Rows rows;
    for (int row = 1; row <= store.RowCount(); ++row)
      rows.emplace_back(store.GetCell(1, row), store.GetCell(2, row));
    return rows;
  };
  Rows complete = rowsOf(*ReadRunRecord(file));
  std::sort(complete.begin() + 1, complete.end());
  Rows expected = done;
  std::sort(expected.begin() + 1, expected.end());
  EXPECT_EQ(complete, expected);
  // Cut before the 'q': each folder's last announcement counts because the disk shows it.
  Rows fromCut = rowsOf(RunRecordJournal(cut));
  std::sort(fromCut.begin() + 1, fromCut.end());
  EXPECT_EQ(fromCut, expected);
  // The same cut with x/a0 not renamed yet leaves it out, and x/b1 in.
  rename(path("x/a1").c_str(), path("x/a0").c_str());
  Rows notYet = rowsOf(RunRecordJournal(cut));
  std::sort(notYet.begin() + 1, notYet.end());
  expected.erase(std::find(expected.begin(), expected.end(), done[3]));
  EXPECT_EQ(notYet, expected);
}

}  // namespace
}  // namespace velto::journal::test
