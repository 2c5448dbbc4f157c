// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/columns.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "support/temptree.h"

namespace velto::settings {
namespace {

using test::TempTree;

std::vector<std::string> Captions(const ColumnLayout& layout) {
  std::vector<std::string> out;
  for (const auto& c : layout) out.push_back(c.Caption);
  return out;
}

TEST(Columns, CataloguesHoldEveryCaptionInOrder) {
  const std::vector<std::string>& files = AllColumnNames(true);
  const auto place = [&](std::string_view caption) {
    return std::find(files.begin(), files.end(), caption) - files.begin();
  };
  EXPECT_EQ(files.front(), "Name");
  EXPECT_EQ(files.back(), "Error Desc");
  EXPECT_LT(place("Date Created"), place("Date Modified"));
  // The EXIF columns follow the other facts of a file.
  EXPECT_EQ(place("EXIF Date"), place("ID3 Year") + 1);
  EXPECT_EQ(place("EXIF Camera"), place("EXIF Date") + 1);
  EXPECT_EQ(AllColumnNames(false),
            (std::vector<std::string>{"Name", "Directory", "Date Created", "Attrib", "NewAttrib",
                                      "NewName", "ErrorCode", "Error Desc"}));
}

TEST(Columns, AnOlderLayoutLoadsAsItWasAndTheEXIFColumnsGetTheirWidths) {
  IniDocument ini = IniDocument::Parse(
      "[Main-Columns]\nColumn-0=Name\nColumn-1=ID3 Title\nColumn-2=NewName\n"
      "[Main-Columns-Set]\nName=90,left\nID3 Title=60,right\n");
  PrepareColumnSections(ini);
  const ColumnLayout files = ApplyColumnLayout(ini, true);
  EXPECT_EQ(Captions(files), (std::vector<std::string>{"Name", "ID3 Title", "NewName"}));
  EXPECT_EQ(files[1].WidthSpec.Width, 60);
  EXPECT_TRUE(files[1].WidthSpec.RightAligned);
  EXPECT_EQ(ini.ReadString("Main-Columns-Set", "EXIF Date", ""), "130,left");
  EXPECT_EQ(ini.ReadString("Main-Columns-Set", "EXIF Camera", ""), "120,left");
  EXPECT_FALSE(ini.ValueExists("Main-Columns-Folders-Set", "EXIF Date"));
}

TEST(Columns, WidthSpecsParseAndFormat) {
  struct Case {
    const char* Text;
    int Width;
    bool Right;
  };
  const Case cases[] = {{"120,left", 120, false},    {"70,right", 70, true},  {"", 50, false},
                        {"80", 80, false},           {"80,Right", 80, false}, {"x,right", 50, true},
                        {"90,right,more", 90, false}};
  for (const auto& c : cases) {
    const ColumnWidthSpec widthSpec = ParseColumnWidthSpec(c.Text);
    EXPECT_EQ(widthSpec.Width, c.Width) << c.Text;
    EXPECT_EQ(widthSpec.RightAligned, c.Right) << c.Text;
  }
  EXPECT_EQ(FormatColumnWidthSpec({120, false}), "120,left");
  EXPECT_EQ(FormatColumnWidthSpec(DesignedColumnWidth("Size")), "70,right");
  EXPECT_EQ(FormatColumnWidthSpec(DesignedColumnWidth("ID3 Genre")), "80,left");
}

TEST(Columns, FirstStartWritesTheDefaultLayoutsAndWidths) {
  IniDocument ini;
  PrepareColumnSections(ini);
  const ColumnLayout files = ApplyColumnLayout(ini, true);
  EXPECT_EQ(Captions(files),
            (std::vector<std::string>{"Name", "Extension", "Directory", "Size", "Date Created",
                                      "NewName", "ErrorCode", "Error Desc"}));
  EXPECT_EQ(files[3].WidthSpec.Width, 70);
  EXPECT_TRUE(files[3].WidthSpec.RightAligned);
  EXPECT_EQ(files[0].CellIndex, -1);
  EXPECT_EQ(files[7].CellIndex, 6);
  EXPECT_EQ(Captions(ApplyColumnLayout(ini, false)),
            (std::vector<std::string>{"Name", "Directory", "Date Created", "NewName", "ErrorCode",
                                      "Error Desc"}));
  // The keys stand in their order, as older releases wrote them.
  EXPECT_EQ(ini.ReadSection("Main-Columns"),
            (std::vector<std::string>{"Column-0", "Column-1", "Column-2", "Column-3", "Column-4",
                                      "Column-5", "Column-6", "Column-7"}));
  EXPECT_EQ(ini.ReadSection("Main-Columns-Set").size(), AllColumnNames(true).size());
  EXPECT_EQ(ini.ReadString("Main-Columns-Folders-Set", "Error Desc", ""), "120,left");
}

TEST(Columns, OlderCaptionsAreRenamedWithTheirWidths) {
  IniDocument ini = IniDocument::Parse(
      "[Main-Columns]\nColumn-0=filename\nColumn-1=DATE\nColumn-2=Size\n"
      "[Main-Columns-Set]\nDate=130,right\nFilename=140,left\nSize=66,left\n");
  PrepareColumnSections(ini);
  const ColumnLayout files = ApplyColumnLayout(ini, true);
  EXPECT_EQ(Captions(files), (std::vector<std::string>{"Name", "Date Created", "Size"}));
  EXPECT_EQ(files[1].WidthSpec.Width, 130);
  EXPECT_TRUE(files[1].WidthSpec.RightAligned);
  EXPECT_EQ(files[0].WidthSpec.Width, 140);
  EXPECT_EQ(files[2].WidthSpec.Width, 66);
  EXPECT_FALSE(ini.ValueExists("Main-Columns-Set", "Date"));
  EXPECT_FALSE(ini.ValueExists("Main-Columns-Set", "Filename"));
}

TEST(Columns, ApplyPutsNameFirstAndStopsAtAGap) {
  IniDocument ini = IniDocument::Parse(
      "[Main-Columns]\nColumn-0=Size\nColumn-1=Directory\nColumn-2=Name\n"
      "Column-3=Size\nColumn-5=Attrib\n"
      "[Main-Columns-Set]\nName=\n");
  const ColumnLayout layout = ApplyColumnLayout(ini, true);
  EXPECT_EQ(Captions(layout), (std::vector<std::string>{"Name", "Size", "Directory"}));
  // An empty width keeps the new column's 50 pixels.
  EXPECT_EQ(layout[0].WidthSpec.Width, 50);
  for (std::size_t i = 0; i < layout.size(); ++i) {
    EXPECT_EQ(layout[i].CellIndex, static_cast<int>(i) - 1);
  }
  IniDocument noName = IniDocument::Parse("[Main-Columns-Folders]\nColumn-0=Directory\n");
  EXPECT_EQ(Captions(ApplyColumnLayout(noName, false)),
            (std::vector<std::string>{"Name", "Directory"}));
}

TEST(Columns, SaveReplacesTheCaptionsAndKeepsHiddenWidths) {
  IniDocument ini;
  PrepareColumnSections(ini);
  SaveColumnLayout(ini, true, {{"Name", -1, {150, false}}, {"Size", 0, {90, true}}});
  EXPECT_EQ(ini.ReadSection("Main-Columns"), (std::vector<std::string>{"Column-0", "Column-1"}));
  EXPECT_EQ(ini.ReadString("Main-Columns-Set", "Size", ""), "90,right");
  EXPECT_EQ(ini.ReadString("Main-Columns-Set", "Directory", ""), "100,left");
}

class ColumnPopup : public ::testing::Test {
 protected:
  void SetUp() override {
    ini.Edit(PrepareColumnSections);
    list.IsFileList = true;
    layout = ApplyColumnLayout(ini.Load(), true);
    list.Columns = ToListColumns(layout);
    engine::FileEntry entry;
    entry.Caption = "a.txt";
    for (std::size_t i = 1; i < layout.size(); ++i) entry.Cells.push_back(layout[i].Caption);
    list.Entries.push_back(entry);
  }

  TempTree tree;
  IniStore ini{tree.Path("settings.ini")};
  engine::EntryList list;
  ColumnLayout layout;
};

TEST_F(ColumnPopup, ListsShownColumnsThenHiddenOnesInCatalogueOrder) {
  const auto items = ColumnPopupItems(layout, true);
  const std::vector<std::string> shownCaptions = Captions(layout);
  std::vector<std::string> hidden;
  for (const std::string& caption : AllColumnNames(true)) {
    if (std::find(shownCaptions.begin(), shownCaptions.end(), caption) == shownCaptions.end())
      hidden.push_back(caption);
  }
  ASSERT_EQ(items.size(), layout.size() + hidden.size());
  for (std::size_t i = 0; i < items.size(); ++i) {
    const bool shown = i < layout.size();
    SCOPED_TRACE(items[i].Caption);
    EXPECT_EQ(items[i].Caption, shown ? layout[i].Caption : hidden[i - layout.size()]);
    EXPECT_EQ(items[i].Ticked, shown);
    EXPECT_EQ(items[i].Enabled, items[i].Caption != "Name");
  }
}

TEST_F(ColumnPopup, HidingAndShowingBringsTheColumnBackAtTheEndWithItsWidth) {
  layout[2].WidthSpec.Width = 177;  // "Directory", widened by the user
  layout = HideColumn(ini, layout, "Directory", list);
  EXPECT_EQ(Captions(layout), (std::vector<std::string>{"Name", "Extension", "Size", "Date Created",
                                                        "NewName", "ErrorCode", "Error Desc"}));
  EXPECT_EQ(list.Entries[0].Cells,
            (std::vector<std::string>{"Extension", "Size", "Date Created", "NewName", "ErrorCode",
                                      "Error Desc"}));
  EXPECT_EQ(list.Columns.size(), 7u);
  layout = ShowColumn(ini, layout, "Directory", list);
  EXPECT_EQ(layout.back().Caption, "Directory");
  EXPECT_EQ(layout.back().WidthSpec.Width, 177);
  EXPECT_EQ(layout.back().CellIndex, 6);
  EXPECT_EQ(list.Entries[0].Cells.size(), 7u);
  EXPECT_EQ(Captions(ApplyColumnLayout(ini.Load(), true)), Captions(layout));
}

TEST_F(ColumnPopup, NameCannotBeHidden) {
  EXPECT_EQ(Captions(HideColumn(ini, layout, "Name", list)), Captions(layout));
  EXPECT_EQ(Captions(ShowColumn(ini, layout, "Nonsense", list)), Captions(layout));
  EXPECT_EQ(list.Entries[0].Cells.size(), 7u);
}

}  // namespace
}  // namespace velto::settings
