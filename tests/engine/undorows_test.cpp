// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/undorows.h"

#include <gtest/gtest.h>

#include <utility>

namespace velto::engine {
namespace {

// Rows are read back exactly, empty texts and short names included, after the rows move (the
// window moves them from the journal's input into its run).
TEST(UndoRows, KeepEachNameAndPathThroughAMove) {
  UndoRows rows = {{"a.txt", "/d/b.txt"}, {"", "/d/empty"}, {"x", ""}};
  rows.push_back("long name of a file.mp3", "/a/long/folder/of/many/parts/c.mp3");
  const UndoRows moved = std::move(rows);
  const std::pair<std::string_view, std::string_view> expected[] = {
      {"a.txt", "/d/b.txt"},
      {"", "/d/empty"},
      {"x", ""},
      {"long name of a file.mp3", "/a/long/folder/of/many/parts/c.mp3"}};
  ASSERT_EQ(moved.size(), std::size(expected));
  for (std::size_t i = 0; i < moved.size(); ++i) {
    EXPECT_EQ(moved[i].OldName, expected[i].first) << i;
    EXPECT_EQ(moved[i].Path, expected[i].second) << i;
  }
  EXPECT_TRUE(UndoRows().empty());
}

}  // namespace
}  // namespace velto::engine
