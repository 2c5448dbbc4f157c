// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/columncatalogue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

namespace velto::engine {
namespace {

// Layouts and sets are stored by caption: two rows of one caption, or a caption matched in
// another case, would read one column's settings for another.
TEST(ColumnCatalogue, EachCaptionNamesOneRowExactly) {
  std::set<std::string_view> seen;
  for (const ColumnInfo& column : ColumnCatalogue()) {
    SCOPED_TRACE(column.Caption);
    EXPECT_TRUE(seen.insert(column.Caption).second);
    EXPECT_EQ(FindColumnInfo(column.Caption), &column);
    EXPECT_NE(column.Text, nullptr);
    EXPECT_TRUE(column.InFiles);
    // A date sort without its field, or a field no sort reads, is a row written wrong.
    EXPECT_EQ(column.Sort == ColumnSort::Date, column.Date != nullptr);
  }
  EXPECT_EQ(FindColumnInfo("name"), nullptr);
  EXPECT_EQ(FindColumnInfo("Date"), nullptr);
  EXPECT_EQ(FindColumnInfo(""), nullptr);
}

// The places make the "Column-n" keys of a new settings file, which stop at the first gap.
TEST(ColumnCatalogue, TheNewLayoutOfEachListHasNoGapsAndStartsWithName) {
  for (const bool fileList : {true, false}) {
    SCOPED_TRACE(fileList ? "Files" : "Folders");
    std::vector<std::string_view> layout;
    for (const ColumnInfo& column : ColumnCatalogue()) {
      const int place = fileList ? column.FilesPlace : column.FoldersPlace;
      if (place < 0) continue;
      EXPECT_TRUE(column.InList(fileList)) << column.Caption;
      const auto at = static_cast<std::size_t>(place);
      if (layout.size() <= at) layout.resize(at + 1);
      EXPECT_TRUE(layout[at].empty()) << column.Caption;
      layout[at] = column.Caption;
    }
    ASSERT_FALSE(layout.empty());
    EXPECT_EQ(layout.front(), "Name");
    EXPECT_TRUE(std::none_of(layout.begin(), layout.end(),
                             [](std::string_view caption) { return caption.empty(); }));
  }
}

}  // namespace
}  // namespace velto::engine
