// SPDX-License-Identifier: GPL-3.0-or-later
#include "filelist/listops.h"

#include <gtest/gtest.h>

#include "filelist/adding.h"
#include "filelist/listfile.h"
#include "platform/fs.h"
#include "support/temptree.h"

namespace velto::filelist {
namespace {

engine::EntryList Letters(std::string_view letters) {
  engine::EntryList list;
  list.Columns = {{"Name", -1}, {"Size", 0}, {"ID3 Track", 1}, {"NewName", 2}, {"Date Created", 3}};
  for (const char c : letters) {
    const std::string path = std::string("/l/") + c;
    list.Append(engine::MakeEntry(path, true, 4));
  }
  return list;
}

std::string Order(const engine::EntryList& list) {
  std::string out;
  for (const auto& e : list.Entries) out += e.Caption;
  return out;
}

Selection Select(std::string_view marks) {
  Selection s;
  for (const char c : marks) s.push_back(c == 'x');
  return s;
}

TEST(Sorting, DirectionRuleAndUnsortableColumns) {
  auto list = Letters("abc");
  list.Entries[0].Size = 30;
  list.Entries[1].Size = -1;
  list.Entries[2].Size = 5;
  SortState state;
  EXPECT_TRUE(SortByColumn(list, state, 1));
  EXPECT_EQ(Order(list), "bca");
  EXPECT_TRUE(SortByColumn(list, state, 1));
  EXPECT_EQ(Order(list), "acb");
  EXPECT_TRUE(SortByColumn(list, state, 1));
  EXPECT_EQ(Order(list), "bca");
  // "NewName" sorts nothing but still sets the direction to ascending...
  EXPECT_FALSE(SortByColumn(list, state, 3));
  EXPECT_EQ(Order(list), "bca");
  EXPECT_FALSE(state.Descending);
  // ...so the sorted column, clicked next, sorts descending.
  EXPECT_TRUE(SortByColumn(list, state, 1));
  EXPECT_EQ(Order(list), "acb");
}

TEST(Sorting, TextAndDateComparisons) {
  auto list = Letters("xyzw");
  const char* tracks[] = {"9", "10", "", "2"};
  for (std::size_t i = 0; i < 4; ++i) list.Entries[i].Cells.Set(1, tracks[i]);
  SortState state;
  SortByColumn(list, state, 2);
  EXPECT_EQ(Order(list), "zywx");

  list.Entries[0].Caption = "_x";
  list.Entries[1].Caption = "Zeta";
  list.Entries[2].Caption = "B";
  list.Entries[3].Caption = "a";
  state = {1, false};
  SortByColumn(list, state, 0);
  ASSERT_EQ(list.Entries.size(), 4u);
  EXPECT_EQ(list.Entries[0].Caption, "a");
  EXPECT_EQ(list.Entries[1].Caption, "B");
  EXPECT_EQ(list.Entries[2].Caption, "Zeta");
  EXPECT_EQ(list.Entries[3].Caption, "_x");

  EXPECT_EQ(CompareText("abc", "ABC"), 0);
  EXPECT_LT(CompareText("ab", "abc"), 0);
  EXPECT_GT(CompareText("\xc3\xa9", "z"), 0);
}

TEST(Sorting, EqualKeysKeepTheirOrderAndEntriesMoveWhole) {
  auto list = Letters("abcdefgh");
  const int sizes[] = {3, 1, 2, 1, 3, 0, 2, 1};
  for (std::size_t i = 0; i < list.Entries.size(); ++i) {
    list.Entries[i].Size = sizes[i];
    list.Entries[i].FullPath = "/l/" + std::string(list.Entries[i].Caption);
    list.Entries[i].Cells.Set(2, std::string(list.Entries[i].Caption) + ".new");
  }
  SortState state;
  SortByColumn(list, state, 1);
  EXPECT_EQ(Order(list), "fbdhcgae");
  SortByColumn(list, state, 1);
  EXPECT_EQ(Order(list), "aecgbdhf");
  for (const auto& entry : list.Entries) {
    EXPECT_EQ(entry.FullPath, "/l/" + std::string(entry.Caption));
    EXPECT_EQ(entry.Cells[2], std::string(entry.Caption) + ".new");
  }
}

// Each date column sorts by its own field, whatever the other dates of the entries say.
TEST(Sorting, EachDateColumnSortsByItsOwnDate) {
  using Field = platform::DateTime engine::FileEntry::*;
  const struct {
    const char* Caption;
    Field Date;
  } cases[] = {{"Date Created", &engine::FileEntry::DateCreated},
               {"Date Modified", &engine::FileEntry::DateModified},
               {"EXIF Date", &engine::FileEntry::ExifDate}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Caption);
    engine::EntryList list;
    list.Columns = {{"Name", -1}, {c.Caption, 0}};
    for (const char* path : {"/d/a", "/d/b", "/d/c"}) list.Append(engine::MakeEntry(path, true, 1));
    // Its own dates put c before a before b; the other two dates put a first.
    for (const Field field : {&engine::FileEntry::DateCreated, &engine::FileEntry::DateModified,
                              &engine::FileEntry::ExifDate}) {
      const double days[] = {2, 3, 1};
      for (std::size_t i = 0; i < 3; ++i)
        list.Entries[i].*field = 45000 + (field == c.Date ? days[i] : static_cast<double>(i));
    }
    SortState state;
    EXPECT_TRUE(SortByColumn(list, state, 1));
    EXPECT_EQ(Order(list), "cab");
  }
}

TEST(Sorting, DatesWithinAMillisecondAreEqual) {
  auto list = Letters("ab");
  list.Entries[0].DateCreated = 45000.0 + 0.4 / 86400000.0;
  list.Entries[1].DateCreated = 45000.0;
  SortState state;
  SortByColumn(list, state, 4);
  EXPECT_EQ(Order(list), "ab");
  list.Entries[0].DateCreated = 45000.0 + 2.0 / 86400000.0;
  SortByColumn(list, state, 4);
  SortByColumn(list, state, 4);
  EXPECT_EQ(Order(list), "ba");
}

TEST(Moving, SelectedEntriesMoveAsABlock) {
  struct Case {
    const char* Name;
    bool Up;
    const char* Selected;
    const char* Order;
    const char* SelectedAfter;
  } const cases[] = {
      {"run moves up", true, ".xx.", "bcad", "xx.."},
      {"first stays", true, "x...", "abcd", "x..."},
      {"a run held at the top stays together", true, "xx.x", "abdc", "xxx."},
      {"run moves down", false, ".xx.", "adbc", "..xx"},
      {"last stays", false, "...x", "abcd", "...x"},
  };
  for (const auto& c : cases) {
    auto list = Letters("abcd");
    auto selected = Select(c.Selected);
    EXPECT_TRUE(c.Up ? MoveSelectedUp(list, selected) : MoveSelectedDown(list, selected));
    EXPECT_EQ(Order(list), c.Order) << c.Name;
    EXPECT_EQ(selected, Select(c.SelectedAfter)) << c.Name;
  }
  auto list = Letters("abcd");
  Selection none(4, false);
  EXPECT_FALSE(MoveSelectedUp(list, none));
}

TEST(Moving, DragEndsBeforeTheTarget) {
  struct Case {
    std::size_t From;
    std::size_t To;
    const char* Order;
  } const cases[] = {{0, 2, "bacd"}, {3, 1, "adbc"}, {2, 2, "abcd"},
                     {0, 1, "abcd"}, {1, 0, "bacd"}, {0, 9, "abcd"}};
  for (const auto& c : cases) {
    auto list = Letters("abcd");
    DragMove(list, c.From, c.To);
    EXPECT_EQ(Order(list), c.Order) << c.From << " onto " << c.To;
  }
}

TEST(Removing, SelectedEntriesLeaveTheList) {
  auto list = Letters("abcd");
  auto selected = Select("x.x.");
  EXPECT_TRUE(RemoveSelected(list, selected));
  EXPECT_EQ(Order(list), "bd");
  for (const auto& [path, held] : {std::pair{"/l/a", false}, {"/l/b", true}, {"/l/c", false}}) {
    EXPECT_EQ(list.HasPath(path), held) << path;
  }
  EXPECT_EQ(selected, Select(".."));
  EXPECT_FALSE(RemoveSelected(list, selected));
  EXPECT_EQ(ItemCountText(list.Entries.size()), "2 Items");
  ClearList(list);
  EXPECT_TRUE(list.Entries.empty());
  EXPECT_FALSE(list.HasPath("/l/b"));
  EXPECT_EQ(ItemCountText(0), "0 Items");
  EXPECT_EQ(ItemCountText(1), "1 Item");
}

TEST(ListFiles, SaveAndLoadRoundTrip) {
  test::TempTree tree;
  engine::EntryList list;
  const std::string a = tree.File("a b.txt");
  const std::string c = tree.File("c.txt");
  AddPaths(list, c + "\n" + a);
  const std::string file = tree.Path("list.txt");
  ASSERT_TRUE(SaveListFile(file, list).Ok);
  EXPECT_EQ(platform::ReadFile(file), c + "\r\n" + a + "\r\n");

  engine::EntryList loaded;
  const auto read = ReadListFile(file);
  ASSERT_TRUE(read.Ok);
  AddPaths(loaded, read.Text);
  EXPECT_EQ(ListFileText(loaded), ListFileText(list));

  const auto missing = ReadListFile(tree.Path("none.txt"));
  EXPECT_FALSE(missing.Ok);
  EXPECT_EQ(missing.Error,
            "Cannot open file \"" + tree.Path("none.txt") + "\". No such file or directory");
  const auto refused = SaveListFile(tree.Path("no/such/folder.txt"), list);
  EXPECT_FALSE(refused.Ok);
  EXPECT_NE(refused.Error.find("Cannot create file"), std::string::npos);
}

}  // namespace
}  // namespace velto::filelist
