// SPDX-License-Identifier: GPL-3.0-or-later
// End-to-end tests of velto-cli's history of runs: runs that outlive the window, runs undone in
// any order, one run at a time, and a run whose record fills its disk.
#include <gtest/gtest.h>
#include <sys/mount.h>

#include <string>

#include "clirun.h"
#include "journal/undofile.h"
#include "platform/fs.h"
#include "platform/journallock.h"
#include "support/temptree.h"

namespace velto::cli {
namespace {

using test::CliResult;

class History : public ::testing::Test {
 protected:
  CliResult Cli(std::vector<std::string> args) {
    return test::RunCli(std::move(args), m_tree.Root(), m_data.Root(), m_io.Root());
  }
  std::string Content(const std::string& name) const {
    return platform::ReadFile(m_tree.Path(name)).value_or("<none>");
  }
  std::size_t RunsListed() {
    const std::string out = Cli({"history"}).Out;
    return static_cast<std::size_t>(std::count(out.begin(), out.end(), '\n'));
  }

  test::TempTree m_tree;
  test::TempTree m_data;
  test::TempTree m_io;
};

// The window discards its own journal at start-up and exit; velto-cli's runs are not its.
// A run that renames nothing, or names no file at all, adds nothing to undo.
TEST_F(History, RunsOutliveTheWindowAndRunsThatRenameNothing) {
  m_tree.File("a.txt", "a");
  m_tree.File("taken.txt", "t");
  ASSERT_EQ(Cli({"rename", "--pattern", "b.txt", "a.txt"}).Status, 0);
  setenv("VELTO_DATA_DIR", m_data.Root().c_str(), 1);
  journal::DiscardUndoJournal();
  unsetenv("VELTO_DATA_DIR");
  EXPECT_EQ(Cli({"rename", "--pattern", "taken.txt", "b.txt"}).Status, 1);
  EXPECT_EQ(Cli({"rename", "--pattern", "c.txt", "missing.txt"}).Status, 1);
  EXPECT_EQ(RunsListed(), 1u);

  const CliResult undo = Cli({"undo"});
  EXPECT_EQ(undo.Status, 0) << undo.Err;
  EXPECT_EQ(Content("a.txt"), "a");
}

// Three runs, the newest undone first and then the oldest, whatever came between; then a run
// whose file a later run renamed again: its entry fails and nothing else moves.
TEST_F(History, RunsAreUndoneInAnyOrder) {
  for (const char* name : {"x", "y", "z"}) {
    m_tree.File(name, name);
    ASSERT_EQ(Cli({"rename", "--pattern", "<Name>1", name}).Status, 0);
  }
  const CliResult listed = Cli({"history"});
  EXPECT_EQ(listed.Out.substr(0, 2), "1\t");
  EXPECT_NE(listed.Out.find("1 renamed\tnew-name '<Name>1'\t" + m_tree.Path("z") + " -> z1"),
            std::string::npos)
      << listed.Out;

  ASSERT_EQ(Cli({"undo", "--run", "1"}).Status, 0);
  EXPECT_EQ(Content("z"), "z");
  // The undo is the newest run now, so the oldest is the fourth.
  const CliResult json = Cli({"history", "--json"});
  EXPECT_EQ(json.Out.rfind("{\"Run\":1,", 0), 0u) << json.Out;
  EXPECT_NE(json.Out.find("\"Method\":\"undo of new-name '<Name>1'\""), std::string::npos);
  EXPECT_NE(json.Out.find("\"Run\":4,"), std::string::npos);
  ASSERT_EQ(Cli({"undo", "--run", "4"}).Status, 0);
  EXPECT_EQ(Content("x"), "x");
  EXPECT_EQ(Content("y1"), "y");

  ASSERT_EQ(Cli({"rename", "--pattern", "y2", "y1"}).Status, 0);
  // The run of y to y1 is the fifth now; y1 is gone.
  const CliResult stale = Cli({"undo", "--run", "5"});
  EXPECT_EQ(stale.Status, 1);
  EXPECT_EQ(stale.Out, "107 Cannot find source file\ty\t" + m_tree.Path("y1") + "\n");
  EXPECT_NE(stale.Err.find("not undone: the renamed file no longer exists"), std::string::npos)
      << stale.Err;
  EXPECT_EQ(Content("y2"), "y");
}

// While one run holds the data folder's journals, a second waits a little and then says who
// holds them, renaming nothing.
TEST_F(History, ASecondRunWaitsThenNamesTheFirst) {
  m_tree.File("a.txt");
  platform::JournalLock held;
  ASSERT_EQ(held.Acquire(m_data.Path("journal.lock"), std::chrono::milliseconds(0),
                         "another velto-cli rename"),
            0);
  const CliResult r = Cli({"rename", "--pattern", "b.txt", "a.txt"});
  EXPECT_EQ(r.Status, 1);
  EXPECT_NE(r.Err.find("another velto-cli rename (process " + std::to_string(getpid()) + ")"),
            std::string::npos)
      << r.Err;
  EXPECT_TRUE(platform::FileExists(m_tree.Path("a.txt")));
  held.Release();
  EXPECT_EQ(Cli({"rename", "--pattern", "b.txt", "a.txt"}).Status, 0);
}

// A data folder with room for a part of the record: the run stops before the rename the record
// cannot take, says so, and every rename it did comes back.
TEST_F(History, ARunWhoseRecordFillsItsDiskStopsAndIsUndone) {
  if (mount("tmpfs", m_data.Root().c_str(), "tmpfs", 0, "size=64k") != 0) {
    GTEST_SKIP() << "cannot mount a tmpfs here";
  }
  std::string paths;
  for (int i = 0; i < 2000; ++i) {
    const std::string name = "a-file-whose-name-takes-room-in-the-record-" + std::to_string(i);
    m_tree.File(name, name);
    paths += name + "\n";
  }
  const std::string list = m_io.File("paths", paths);
  const CliResult run = Cli({"rename", "--pattern", "n_<Name>", "--paths-from", list});
  const bool grown = mount(nullptr, m_data.Root().c_str(), nullptr, MS_REMOUNT, "size=8m") == 0;
  const CliResult undo = Cli({"undo"});
  umount2(m_data.Root().c_str(), MNT_DETACH);
  ASSERT_TRUE(grown);
  EXPECT_EQ(run.Status, 1);
  EXPECT_NE(run.Err.find("stopped before"), std::string::npos) << run.Err;
  EXPECT_NE(run.Err.find("No space left on device"), std::string::npos) << run.Err;
  EXPECT_EQ(undo.Status, 0) << run.Err << undo.Err;
  for (int i = 0; i < 2000; i += 97) {
    const std::string name = "a-file-whose-name-takes-room-in-the-record-" + std::to_string(i);
    EXPECT_EQ(Content(name), name);
  }
  EXPECT_EQ(platform::ListDirectory(m_tree.Root())->size(), 2000u);
}

}  // namespace
}  // namespace velto::cli
