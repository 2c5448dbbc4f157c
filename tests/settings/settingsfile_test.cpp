// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/settingsfile.h"

#include <gtest/gtest.h>

#include "platform/fs.h"
#include "settings/columns.h"
#include "settings/methodsettings.h"
#include "support/temptree.h"

namespace velto::settings {
namespace {

using test::TempTree;

TEST(OlderSettings, BracketTagsBecomeAngleTags) {
  EXPECT_EQ(ConvertBracketTags("[filename]_[IncNr:1].[Ext]"), "<name>_<IncNr:1>.<Ext>");
  // Only the exact lower-case spelling of the old tag is renamed.
  EXPECT_EQ(ConvertBracketTags("[FileName]"), "<FileName>");
  EXPECT_EQ(ConvertBracketTags("a]b["), "a>b<");
}

// The start of the main window as it runs over a file left by an older release.
void StartUp(IniStore& ini, const std::string& patterns) {
  if (ReadVersion(ini.Load()).empty()) ConvertBracketTagSettings(ini, patterns);
  ini.Edit([](IniDocument& e) {
    PrepareColumnSections(e);
    WriteVersion(e);
  });
}

TEST(OlderSettings, AFileWithoutVersionIsConvertedOnce) {
  TempTree tree;
  const std::string patterns = tree.File("data/paternlist.dat", "[filename]-[IncNr:1]\n[Ext]\n");
  IniStore ini(tree.File("data/settings.ini",
                         "[Method-NewName]\nText=[filename]_[IncNr:1]\n"
                         "[Main-Columns]\nColumn-0=filename\nColumn-1=date\n"
                         "[Main-Columns-Set]\nDate=90,left\n"));
  StartUp(ini, patterns);
  EXPECT_EQ(ReadMethodSettings(ini.Load()).Rename.Pattern, "<name>_<IncNr:1>");
  EXPECT_EQ(ReadVersion(ini.Load()), "Velto 1.1");
  EXPECT_EQ(platform::ReadFile(patterns).value_or(""), "<name>-<IncNr:1>\r\n<Ext>\r\n");
  const ColumnLayout files = ApplyColumnLayout(ini.Load(), true);
  ASSERT_EQ(files.size(), 2u);
  EXPECT_EQ(files[1].Caption, "Date Created");
  EXPECT_EQ(files[1].WidthSpec.Width, 90);
  // A file that has a version keeps its square brackets.
  ini.Edit([](IniDocument& e) { e.WriteString("Method-NewName", "Text", "[Name]"); });
  StartUp(ini, patterns);
  EXPECT_EQ(ReadMethodSettings(ini.Load()).Rename.Pattern, "[Name]");
}

TEST(OlderSettings, OldPatternListMovesIntoTheDataFolderOrIsDropped) {
  TempTree tree;
  const std::string exe = tree.Folder("bin");
  const std::string data = tree.Folder("bin/data");
  tree.File("bin/paternlist.dat", "old\r\n");
  MoveOldPatternList(exe, data);
  EXPECT_FALSE(platform::PathExists(tree.Path("bin/paternlist.dat")));
  EXPECT_EQ(platform::ReadFile(tree.Path("bin/data/paternlist.dat")).value_or(""), "old\r\n");
  tree.File("bin/paternlist.dat", "older\r\n");
  MoveOldPatternList(exe, data);
  EXPECT_FALSE(platform::PathExists(tree.Path("bin/paternlist.dat")));
  EXPECT_EQ(platform::ReadFile(tree.Path("bin/data/paternlist.dat")).value_or(""), "old\r\n");
}

}  // namespace
}  // namespace velto::settings
