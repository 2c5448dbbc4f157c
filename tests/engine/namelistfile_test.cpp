// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/namelistfile.h"

#include <gtest/gtest.h>

#include "engine/textlines.h"
#include "platform/fs.h"
#include "support/temptree.h"

namespace velto::engine {
namespace {

TEST(TextLines, SplitsAtEveryKindOfLineBreak) {
  EXPECT_EQ(SplitLines("a\r\nb\nc\rd"), (std::vector<std::string>{"a", "b", "c", "d"}));
  EXPECT_EQ(SplitLines("a\n\n b \n"), (std::vector<std::string>{"a", "", " b "}));
  EXPECT_EQ(SplitLines("\n"), std::vector<std::string>{""});
  EXPECT_TRUE(SplitLines("").empty());
}

TEST(NameListFile, LoadCutsDirectoriesAndKeepsEverythingElse) {
  test::TempTree tree;
  const auto path = tree.File("names.txt", "/music/live/one.mp3\r\n\r\n \"two\" \nc:three\rx/\n");
  EXPECT_EQ(LoadNameList(path).value_or("?"), "one.mp3\n\n \"two\" \nc:three\n\n");
  EXPECT_FALSE(LoadNameList(tree.Path("missing.txt")));
}

TEST(NameListFile, SaveEndsEveryLineWithCrLf) {
  test::TempTree tree;
  const auto path = tree.File("names.txt", "old content");
  ASSERT_EQ(SaveNameList(path, "one\n\ntwo"), 0);
  EXPECT_EQ(platform::ReadFile(path).value_or("?"), "one\r\n\r\ntwo\r\n");
  EXPECT_EQ(LoadNameList(path).value_or("?"), "one\n\ntwo\n");
  EXPECT_NE(SaveNameList(tree.Path("no/folder/names.txt"), "x"), 0);
}

}  // namespace
}  // namespace velto::engine
