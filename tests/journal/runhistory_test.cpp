// SPDX-License-Identifier: GPL-3.0-or-later
#include "journal/runhistory.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <utime.h>

#include "journal/runrecord.h"
#include "platform/fs.h"
#include "support/temptree.h"

namespace velto::journal::test {
namespace {

// Runs of the given journal sizes, oldest first.
std::vector<std::string> MakeRuns(const RunHistory& history,
                                  const std::vector<std::size_t>& sizes) {
  std::vector<std::string> journals;
  for (const std::size_t size : sizes) {
    journals.push_back(history.NewJournalPath());
    EXPECT_EQ(platform::WriteFileAtomic(journals.back(), std::string(size, 'j')), 0);
  }
  return journals;
}

TEST(RunHistory, KeepsTheNewestRunsWithinItsLimits) {
  velto::test::TempTree data;
  const RunHistory history(data.Path("cli-history"));
  const auto journals = MakeRuns(history, {100, 100, 100, 100, 100});
  // A run that did not finish counts as one.
  platform::DeleteFile(journals[4]);
  ASSERT_EQ(platform::WriteFileAtomic(RunRecordPath(journals[4]), "VELTORUN"), 0);
  ASSERT_EQ(history.Runs().size(), 5u);
  EXPECT_EQ(history.Runs().front().JournalPath, journals[4]);
  EXPECT_FALSE(history.Runs().front().HasJournal);

  history.Prune(4, 1000);
  ASSERT_EQ(history.Runs().size(), 4u);
  EXPECT_EQ(history.Runs().back().JournalPath, journals[1]);
  // The record of 8 bytes and two journals fit in 250 bytes; a third would not.
  history.Prune(50, 250);
  ASSERT_EQ(history.Runs().size(), 3u);
  EXPECT_EQ(history.Runs().back().JournalPath, journals[2]);
  // The newest run stays whatever its size.
  history.Prune(50, 1);
  ASSERT_EQ(history.Runs().size(), 1u);
  EXPECT_NE(history.NewJournalPath(), journals[4]) << "serials are never given twice";
}

// Only the temporary files the program's atomic writes make, and only once no writer can be
// at work on them.
TEST(RunHistory, RemovesStrayTemporariesOfItsOwnOnly) {
  velto::test::TempTree data;
  const std::string stale = data.File(".settings.ini.0123456789abcdef.tmp");
  const std::string fresh = data.File(".undo.dat.fedcba9876543210.tmp");
  const std::string other = data.File(".notes.tmp");
  const utimbuf old{1000, 1000};
  ASSERT_EQ(utime(stale.c_str(), &old), 0);
  ASSERT_EQ(utime(other.c_str(), &old), 0);
  RemoveStrayTemporaries(data.Root());
  EXPECT_FALSE(platform::PathExists(stale));
  EXPECT_TRUE(platform::PathExists(fresh));
  EXPECT_TRUE(platform::PathExists(other));
  // In a folder of the user's, after a killed run: the .hidden list's own only, whatever age.
  const std::string list = data.File("f/..hidden.00000000000000aa.tmp");
  const std::string users = data.File("f/.notes.00000000000000aa.tmp");
  RemoveStrayTemporaries(data.Path("f"), ".hidden", 0);
  EXPECT_FALSE(platform::PathExists(list));
  EXPECT_TRUE(platform::PathExists(users));
}

}  // namespace
}  // namespace velto::journal::test
