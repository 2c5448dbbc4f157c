// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/patternlist.h"

#include <gtest/gtest.h>

#include "platform/fs.h"
#include "support/temptree.h"

namespace velto::settings {
namespace {

using test::TempTree;

TEST(PatternList, ReadsEveryLineEndAndWritesCrLf) {
  TempTree tree;
  const std::string path = tree.File("paternlist.dat", "a\nb\r\nc\r\rd\n\ne");
  const std::vector<std::string> expected = {"a", "b", "c", "", "d", "", "e"};
  EXPECT_EQ(LoadPatterns(path).value_or(std::vector<std::string>{"?"}), expected);
  SavePatterns(path, expected);
  EXPECT_EQ(platform::ReadFile(path).value_or(""), "a\r\nb\r\nc\r\n\r\nd\r\n\r\ne\r\n");
  EXPECT_EQ(LoadPatterns(path).value_or(std::vector<std::string>{"?"}), expected);
  EXPECT_EQ(LoadPatterns(tree.Path("missing.dat")), std::vector<std::string>{});
  SavePatterns(path, {});
  EXPECT_EQ(platform::ReadFile(path).value_or("x"), "");
  EXPECT_THROW(SavePatterns(tree.Path("no/folder.dat"), {"p"}), WriteError);
}

// A list that is there but cannot be read is not taken for an empty one.
TEST(PatternList, UnreadableFileIsNoList) {
  TempTree tree;
  EXPECT_EQ(LoadPatterns(tree.Folder("paternlist.dat")), std::nullopt);
}

TEST(PatternList, SelectionAfterDeletingARow) {
  // Four rows P1..P4, one deleted, three left.
  EXPECT_EQ(RowAfterDelete(1, 3), std::optional<std::size_t>(0));  // P2 gone: P1
  EXPECT_EQ(RowAfterDelete(2, 3), std::optional<std::size_t>(2));  // P3 gone: P4
  EXPECT_EQ(RowAfterDelete(3, 3), std::nullopt);                   // P4 gone: none
  EXPECT_EQ(RowAfterDelete(0, 3), std::nullopt);
  EXPECT_EQ(RowAfterDelete(0, 1), std::optional<std::size_t>(0));
  EXPECT_EQ(RowAfterDelete(0, 0), std::nullopt);
}

}  // namespace
}  // namespace velto::settings
