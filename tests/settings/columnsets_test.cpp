// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/columnsets.h"

#include <gtest/gtest.h>

#include "support/temptree.h"

namespace velto::settings {
namespace {

std::vector<std::string> Captions(const std::vector<ColumnChoice>& choices, bool tickedOnly) {
  std::vector<std::string> out;
  for (const auto& c : choices) {
    if (!tickedOnly || c.Ticked) out.push_back(c.Caption);
  }
  return out;
}

TEST(ColumnSets, SetNames) {
  for (const char* ok : {"My_set-2", "A", "z9"}) EXPECT_TRUE(IsValidSetName(ok)) << ok;
  for (const char* bad : {"", "my set", "[x]", "a.b", "\xC3\xA9"}) {
    EXPECT_FALSE(IsValidSetName(bad)) << bad;
  }
  EXPECT_EQ(InvalidSetNameMessage("a b"),
            "Error\n\na b is not a valid name\n\nA Column Set Name may only contain letters, "
            "numbers,- and _.");
}

TEST(ColumnSets, SaveListReadAndDelete) {
  IniDocument sets;
  SaveColumnSet(sets, "music", {"Name", "ID3 Artist", "ID3 Title"});
  SaveColumnSet(sets, "Basic", {"Name", "Size"});
  SaveColumnSet(sets, "music", {"Name", "ID3 Title"});
  EXPECT_EQ(ListColumnSets(sets), (std::vector<std::string>{"Basic", "music"}));
  EXPECT_EQ(ReadColumnSet(sets, "MUSIC"), (std::vector<std::string>{"Name", "ID3 Title"}));
  DeleteColumnSet(sets, "Basic");
  EXPECT_EQ(ListColumnSets(sets), (std::vector<std::string>{"music"}));
}

TEST(ColumnSets, OldCaptionsInSetsAreRenamed) {
  IniDocument sets = IniDocument::Parse(
      "[a]\nColumn-0=FileName\nColumn-1=DATE\nColumn-2=Size\n[b]\nColumn-0=date\n");
  ConvertColumnSetNames(sets);
  EXPECT_EQ(ReadColumnSet(sets, "a"), (std::vector<std::string>{"Name", "Date Created", "Size"}));
  EXPECT_EQ(ReadColumnSet(sets, "b"), (std::vector<std::string>{"Date Created"}));
}

TEST(ColumnSets, ShowingASetOrdersAndTicksTheEntries) {
  const auto choices = ChoicesForSet(false, {"Directory", "Bogus", "ErrorCode"});
  EXPECT_EQ(Captions(choices, false),
            (std::vector<std::string>{"Directory", "ErrorCode", "Attrib", "Date Created",
                                      "Error Desc", "Name", "NewAttrib", "NewName"}));
  EXPECT_EQ(Captions(choices, true), (std::vector<std::string>{"Directory", "ErrorCode", "Name"}));
}

TEST(ColumnSets, MovingEntriesKeepsTheFirstPlaceForName) {
  std::vector<ColumnChoice> c = {{"Name", true}, {"A", true}, {"B", false}, {"C", true}};
  EXPECT_FALSE(CanMoveChoice(1, 4, ChoiceMove::Up));
  EXPECT_FALSE(CanMoveChoice(0, 4, ChoiceMove::Down));
  EXPECT_FALSE(CanMoveChoice(3, 4, ChoiceMove::Bottom));
  EXPECT_EQ(MoveChoice(c, 3, ChoiceMove::Top), 1u);
  EXPECT_EQ(Captions(c, false), (std::vector<std::string>{"Name", "C", "A", "B"}));
  EXPECT_EQ(MoveChoice(c, 1, ChoiceMove::Bottom), 3u);
  EXPECT_EQ(MoveChoice(c, 2, ChoiceMove::Up), 1u);
  EXPECT_EQ(Captions(c, false), (std::vector<std::string>{"Name", "B", "A", "C"}));
  EXPECT_TRUE(c[3].Ticked);
}

TEST(ColumnSets, WidthBoxChangesOnlyTheWidthPart) {
  IniDocument ini = IniDocument::Parse("[Main-Columns-Set]\nSize=70,right\nOdd=wide,left\n");
  EXPECT_EQ(ChoiceWidthText(ini, true, "Size"), "70");
  EXPECT_EQ(ChoiceWidthText(ini, true, "Odd"), "");
  EXPECT_EQ(ChoiceWidthText(ini, true, "Attrib"), "100");
  SetChoiceWidth(ini, true, "Size", "85");
  SetChoiceWidth(ini, true, "Attrib", "40");
  SetChoiceWidth(ini, true, "Size", "");
  EXPECT_EQ(ini.ReadString("Main-Columns-Set", "Size", ""), "85,right");
  EXPECT_EQ(ini.ReadString("Main-Columns-Set", "Attrib", ""), "40,left");
}

TEST(ColumnSets, OkBuildsTheTickedColumnsWithTheirWidths) {
  test::TempTree tree;
  IniStore ini(tree.Path("settings.ini"));
  ini.Edit(PrepareColumnSections);
  engine::EntryList list;
  ColumnLayout present = ApplyColumnLayout(ini.Load(), true);
  present[3].WidthSpec.Width = 99;  // "Size", dragged wider in the list
  engine::FileEntry entry;
  entry.Cells = {"x"};
  list.Entries.push_back(entry);
  std::vector<ColumnChoice> choices = ChoicesForSet(true, {"Size", "Name", "Extension"});
  const ColumnLayout layout = ApplyColumnChoices(ini, present, choices, list);
  ASSERT_EQ(layout.size(), 3u);
  EXPECT_EQ(layout[0].Caption, "Name");
  EXPECT_EQ(layout[0].CellIndex, -1);
  EXPECT_EQ(layout[1].Caption, "Size");
  EXPECT_EQ(layout[1].WidthSpec.Width, 99);
  EXPECT_TRUE(layout[1].WidthSpec.RightAligned);
  EXPECT_EQ(layout[2].CellIndex, 1);
  EXPECT_EQ(list.Columns.size(), 3u);
  EXPECT_GE(list.Entries[0].Cells.size(), 2u);
}

}  // namespace
}  // namespace velto::settings
