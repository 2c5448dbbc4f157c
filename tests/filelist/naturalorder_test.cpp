// SPDX-License-Identifier: GPL-3.0-or-later
#include "filelist/naturalorder.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include "filelist/listops.h"

namespace velto::filelist {
namespace {

using Names = std::vector<std::string>;

// Sorts entries of these names by their first column in the locale given, natural or not.
Names Sorted(const Names& names, const char* locale, bool natural) {
  engine::EntryList list;
  list.Columns = {{"Name", -1}, {"ID3 Track", 0}};
  for (const auto& name : names) list.Entries.push_back(engine::MakeEntry("/l/" + name, true, 1));
  setenv("LC_ALL", locale, 1);
  SortState state{1, false};
  SortByColumn(list, state, 0, natural);
  unsetenv("LC_ALL");
  Names out;
  for (const auto& e : list.Entries) out.emplace_back(e.Caption);
  return out;
}

TEST(NaturalSort, TextColumnsOffAndOn) {
  const struct {
    const char* Case;
    const char* Locale;
    Names Input;
    Names Off;
    Names On;
  } cases[] = {
      {"numbers by value",
       "en_US.UTF-8",
       {"IMG_10", "IMG_2", "IMG_1"},
       {"IMG_1", "IMG_10", "IMG_2"},
       {"IMG_1", "IMG_2", "IMG_10"}},
      {"letters by the locale, not by their bytes",
       "de_DE.UTF-8",
       {"Zebra", "\xc3\x84pfel", "Birne", "Apfel"},
       {"Apfel", "Birne", "Zebra", "\xc3\x84pfel"},
       {"Apfel", "\xc3\x84pfel", "Birne", "Zebra"}},
      {"\xc3\x85 after Z in Swedish",
       "sv_SE.UTF-8",
       {"\xc3\x85sa", "Zebra", "Anna"},
       {"Anna", "Zebra", "\xc3\x85sa"},
       {"Anna", "Zebra", "\xc3\x85sa"}},
      {"\xc3\x85 beside A in German",
       "de_DE.UTF-8",
       {"\xc3\x85sa", "Zebra", "Anna"},
       {"Anna", "Zebra", "\xc3\x85sa"},
       {"Anna", "\xc3\x85sa", "Zebra"}},
      {"accents second to letters in French",
       "fr_FR.UTF-8",
       {"\xc3\xa9t\xc3\xa9", "ete", "etre"},
       {"ete", "etre", "\xc3\xa9t\xc3\xa9"},
       {"ete", "\xc3\xa9t\xc3\xa9", "etre"}},
      {"kana in Japanese order",
       "ja_JP.UTF-8",
       {"\xe3\x81\x8b", "\xe3\x81\x82", "\xe3\x82\xa2"},  // か, あ, ア
       {"\xe3\x81\x82", "\xe3\x81\x8b", "\xe3\x82\xa2"},
       {"\xe3\x81\x82", "\xe3\x82\xa2", "\xe3\x81\x8b"}},
      {"case aside, a before B",
       "C",
       {"B", "a", "_x", "Zeta"},
       {"a", "B", "Zeta", "_x"},
       {"_x", "a", "B", "Zeta"}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Sorted(c.Input, c.Locale, false), c.Off) << c.Case;
    EXPECT_EQ(Sorted(c.Input, c.Locale, true), c.On) << c.Case;
  }
}

TEST(NaturalSort, OnlyTextColumnsAndBothDirections) {
  engine::EntryList list;
  list.Columns = {{"Name", -1}, {"Size", 0}};
  for (const char* name : {"x2", "x10", "x1"})
    list.Entries.push_back(engine::MakeEntry(std::string("/l/") + name, true, 1));
  list.Entries[0].Size = 1;
  list.Entries[1].Size = 3;
  list.Entries[2].Size = 2;
  SortState state{1, false};
  SortByColumn(list, state, 0, true);  // a new column: ascending
  EXPECT_EQ(list.Entries[2].Caption, "x10");
  SortByColumn(list, state, 0, true);  // again: descending
  EXPECT_EQ(list.Entries[0].Caption, "x10");
  EXPECT_EQ(list.Entries[2].Caption, "x1");
  SortByColumn(list, state, 1, true);  // sizes stay numbers
  EXPECT_EQ(list.Entries[0].Caption, "x2");
  EXPECT_EQ(list.Entries[2].Caption, "x10");
}

// LC_ALL overrides LC_COLLATE, as POSIX has it: Swedish sorts Å after Z, German with A.
TEST(NaturalSort, LcAllWinsOverLcCollate) {
  const struct {
    const char* All;
    const char* Collate;
    bool ZFirst;
  } cases[] = {{"sv_SE.UTF-8", "de_DE.UTF-8", true}, {"de_DE.UTF-8", "sv_SE.UTF-8", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.All);
    setenv("LC_ALL", c.All, 1);
    setenv("LC_COLLATE", c.Collate, 1);
    const NaturalOrder order;
    unsetenv("LC_ALL");
    unsetenv("LC_COLLATE");
    EXPECT_EQ(order.Key("Zeta") < order.Key("\xc3\x85sa"), c.ZFirst);
  }
}

}  // namespace
}  // namespace velto::filelist
