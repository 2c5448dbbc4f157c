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
  EXPECT_EQ(LoadPatterns(path), expected);
  SavePatterns(path, expected);
  EXPECT_EQ(platform::ReadFile(path).value_or(""), "a\r\nb\r\nc\r\n\r\nd\r\n\r\ne\r\n");
  EXPECT_EQ(LoadPatterns(path), expected);
  EXPECT_TRUE(LoadPatterns(tree.Path("missing.dat")).empty());
  SavePatterns(path, {});
  EXPECT_EQ(platform::ReadFile(path).value_or("x"), "");
  EXPECT_THROW(SavePatterns(tree.Path("no/folder.dat"), {"p"}), WriteError);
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
