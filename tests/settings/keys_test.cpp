// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "settings/dialogsettings.h"
#include "settings/generalsettings.h"
#include "settings/mainwindowsettings.h"
#include "settings/methodsettings.h"
#include "settings/settingsfile.h"

namespace velto::settings {
namespace {

TEST(MethodKeys, DefaultsAreWrittenUnderTheirOwnNamesAndTypes) {
  IniDocument ini;
  const MethodSettings read = ReadMethodSettings(ini);
  EXPECT_EQ(read.Rename.Pattern, "Prefix_<IncNr:1>.<Ext>");
  EXPECT_EQ(read.Rename.WordSeparators, " .,_-(|");
  WriteMethodSettings(ini, read);
  EXPECT_EQ(ini.Serialise(),
            "[Method-NewName]\nText=Prefix_<IncNr:1>.<Ext>\nTagPageIndex=0\n"
            "[Method-NewCase]\nCase=0\nWordSeperator=< .,_-(|>\nApplyTo=0\n"
            "[Method-Remove]\nIgnoreExtension=1\nBackWards=0\nStart=1\nLength=1\n"
            "[Method-Replace]\nTextToBeReplaced=\nReplaceItWith=\nCaseSensitive=0\n"
            "IgnoreExtension=0\n"
            "[Method-Add]\nIgnoreExtension=1\nBackWards=0\nPosition=1\nText=\n"
            "[Method-Attrib]\nArchive=0\nReadOnly=0\nHidden=0\nSystem=0\n");
}

TEST(MethodKeys, EveryOptionRoundTrips) {
  IniDocument ini;
  MethodSettings m;
  engine::RenameSettings& r = m.Rename;
  r.Pattern = "<Name>_x";
  m.NewNameTagPageIndex = 3;
  r.CaseMode = engine::kCaseUpperWords;
  r.WordSeparators = " -";
  r.ApplyTo = engine::kApplyExtension;
  r.RemoveIgnoreExtension = false;
  r.RemoveBackwards = true;
  r.RemoveStart = "4";
  r.RemoveLength = "12";
  r.FindText = "a";
  r.ReplaceText = "b";
  r.ReplaceCaseSensitive = true;
  r.ReplaceIgnoreExtension = true;
  r.AddIgnoreExtension = false;
  r.AddBackwards = true;
  r.AddPosition = "9";
  r.AddText = "new";
  r.ArchiveChoice = engine::kAttribSet;
  r.ReadOnlyChoice = engine::kAttribUnset;
  r.HiddenChoice = engine::kAttribSet;
  r.SystemChoice = engine::kAttribUnset;
  WriteMethodSettings(ini, m);
  ini.WriteInteger("Velto", "MethodIndex", 5);
  const MethodSettings back = ReadMethodSettings(ini);
  const engine::RenameSettings& b = back.Rename;
  EXPECT_EQ(b.Method, engine::MethodId::Add);
  EXPECT_EQ(b.Pattern, r.Pattern);
  EXPECT_EQ(back.NewNameTagPageIndex, 3);
  EXPECT_EQ(b.CaseMode, r.CaseMode);
  EXPECT_EQ(b.WordSeparators, " -");
  EXPECT_EQ(b.ApplyTo, r.ApplyTo);
  EXPECT_EQ(b.RemoveIgnoreExtension, false);
  EXPECT_EQ(b.RemoveBackwards, true);
  EXPECT_EQ(b.RemoveStart, "4");
  EXPECT_EQ(b.RemoveLength, "12");
  EXPECT_EQ(b.FindText, "a");
  EXPECT_EQ(b.ReplaceText, "b");
  EXPECT_TRUE(b.ReplaceCaseSensitive);
  EXPECT_TRUE(b.ReplaceIgnoreExtension);
  EXPECT_FALSE(b.AddIgnoreExtension);
  EXPECT_TRUE(b.AddBackwards);
  EXPECT_EQ(b.AddPosition, "9");
  EXPECT_EQ(b.AddText, "new");
  EXPECT_EQ(b.ArchiveChoice, engine::kAttribSet);
  EXPECT_EQ(b.ReadOnlyChoice, engine::kAttribUnset);
  EXPECT_EQ(b.HiddenChoice, engine::kAttribSet);
  EXPECT_EQ(b.SystemChoice, engine::kAttribUnset);
}

TEST(MethodKeys, StoredValuesOutOfTheOrdinary) {
  struct Case {
    const char* Name;
    const char* File;
    std::string engine::RenameSettings::*Field;
    const char* Expected;
  };
  const Case cases[] = {
      {"separator keeps its leading blank", "[Method-NewCase]\nWordSeperator=< -_>\n",
       &engine::RenameSettings::WordSeparators, " -_"},
      {"three letters give the middle one", "[Method-NewCase]\nWordSeperator=abc\n",
       &engine::RenameSettings::WordSeparators, "b"},
      {"one character gives none", "[Method-NewCase]\nWordSeperator=x\n",
       &engine::RenameSettings::WordSeparators, ""},
      {"an empty value stays empty", "[Method-NewCase]\nWordSeperator=\n",
       &engine::RenameSettings::WordSeparators, ""},
      {"start past 255 is kept at 255", "[Method-Remove]\nStart=300\n",
       &engine::RenameSettings::RemoveStart, "255"},
      {"a length that is not a number is 1", "[Method-Remove]\nLength=ab\n",
       &engine::RenameSettings::RemoveLength, "1"},
      {"a position of 0 is 1", "[Method-Add]\nPosition=0\n", &engine::RenameSettings::AddPosition,
       "1"},
  };
  for (const auto& c : cases) {
    IniDocument ini = IniDocument::Parse(c.File);
    EXPECT_EQ(ReadMethodSettings(ini).Rename.*c.Field, c.Expected) << c.Name;
  }
}

TEST(MethodKeys, ChoicesOutOfRangeReadAsDesigned) {
  IniDocument ini = IniDocument::Parse(
      "[Velto]\nMethodIndex=7\n[Method-NewCase]\nCase=9\nApplyTo=-1\n"
      "[Method-Attrib]\nArchive=3\nHidden=0x2\n");
  const engine::RenameSettings r = ReadMethodSettings(ini).Rename;
  EXPECT_EQ(r.Method, engine::MethodId::NewName);
  EXPECT_EQ(r.CaseMode, engine::kCaseLower);
  EXPECT_EQ(r.ApplyTo, engine::kApplyBoth);
  EXPECT_EQ(r.ArchiveChoice, engine::kAttribNoChange);
  EXPECT_EQ(r.HiddenChoice, engine::kAttribUnset);
}

TEST(GeneralKeys, DefaultsRoundTripAndReplaceCharIsCorrectedOnRead) {
  IniDocument ini;
  const GeneralSettings defaults = ReadGeneralSettings(ini, false);
  EXPECT_EQ(defaults.ID3First, 2);
  EXPECT_EQ(defaults.ID3Second, 1);
  EXPECT_FALSE(defaults.FileInfoShow);  // the panel's present state when the file says nothing
  EXPECT_TRUE(defaults.ConfirmClearList);
  EXPECT_EQ(defaults.ReplaceChar, "_");
  WriteGeneralSettings(ini, {1, 0, true, false, "-"});
  EXPECT_EQ(ini.Serialise(),
            "[Velto]\nID3-1st=1\nID3-2nd=0\nReplaceChar=-\n"
            "[wndset-Main]\nFileInfo-Show=1\nConfirmClearList=0\n");
  const GeneralSettings back = ReadGeneralSettings(ini, false);
  EXPECT_EQ(back.ID3First, 1);
  EXPECT_EQ(back.ID3Second, 0);
  EXPECT_TRUE(back.FileInfoShow);
  EXPECT_FALSE(back.ConfirmClearList);

  struct Case {
    const char* Stored;
    const char* Used;
  };
  const Case cases[] = {{"/", "_"},   {"", ""},    {"ab", "ab"}, {"*", "_"},
                        {":\"", "_"}, {"a<", "_"}, {"?", "?"}};
  for (const auto& c : cases) {
    ini.WriteString("Velto", "ReplaceChar", c.Stored);
    EXPECT_EQ(ReadGeneralSettings(ini, true).ReplaceChar, c.Used) << c.Stored;
    EXPECT_EQ(ini.ReadString("Velto", "ReplaceChar", "?"), c.Stored);
  }
}

TEST(GeneralKeys, OtherMusicTagsIsOffAndUnwrittenUntilSwitchedOn) {
  IniDocument ini;
  GeneralSettings general = ReadGeneralSettings(ini, true);
  EXPECT_FALSE(general.OtherMusicTags);
  WriteGeneralSettings(ini, general);
  EXPECT_FALSE(ini.ValueExists("Velto", "OtherMusicTags"));
  general.OtherMusicTags = true;
  WriteGeneralSettings(ini, general);
  EXPECT_EQ(ini.ReadString("Velto", "OtherMusicTags", ""), "1");
  EXPECT_TRUE(ReadGeneralSettings(ini, true).OtherMusicTags);
  general.OtherMusicTags = false;
  WriteGeneralSettings(ini, general);
  EXPECT_EQ(ini.ReadString("Velto", "OtherMusicTags", ""), "0");
  EXPECT_FALSE(ReadGeneralSettings(ini, true).OtherMusicTags);
}

TEST(MainWindowKeys, DefaultsAndExitWrites) {
  IniDocument ini;
  MainWindowSettings v = ReadMainWindowSettings(ini);
  EXPECT_EQ(v.X, 100);
  EXPECT_EQ(v.W, 640);
  EXPECT_EQ(v.H, 480);
  EXPECT_EQ(v.SideBarW, 270);
  EXPECT_EQ(v.FileInfoH, 200);
  EXPECT_EQ(v.ToolBarDock, "top");
  EXPECT_TRUE(v.AutoRefresh);
  WriteMainWindowSettings(ini, v, true);
  EXPECT_EQ(ini.Serialise(),
            "[wndset-Main]\nX=100\nY=100\nW=640\nH=480\nState=0\nSideBar-W=270\n"
            "FileInfo-H=200\nInitialOpenDir=\nInitialSaveDir=\nToolBarDock=top\n"
            "[Velto]\nAutoRefresh=1\nMethodIndex=0\nFilesFolders=0\n");

  // Maximised, panel hidden, toolbar floating: the normal size and panel height stay as stored.
  IniDocument second;
  MainWindowSettings m;
  m.X = -4;
  m.W = 999;
  m.State = true;
  m.FileInfoH = 55;
  m.InitialOpenDir = "/home/u/";
  m.ToolBarDock = "";
  m.ToolBarX = 50;
  m.ToolBarY = 60;
  m.AutoRefresh = false;
  m.MethodIndex = 6;
  m.FilesFolders = 1;
  WriteMainWindowSettings(second, m, false);
  const MainWindowSettings back = ReadMainWindowSettings(second);
  EXPECT_EQ(back.X, -4);
  EXPECT_EQ(back.W, 640);
  EXPECT_TRUE(back.State);
  EXPECT_EQ(back.FileInfoH, 200);
  EXPECT_EQ(back.InitialOpenDir, "/home/u/");
  EXPECT_EQ(back.ToolBarDock, "");
  EXPECT_EQ(back.ToolBarX, 50);
  EXPECT_EQ(back.ToolBarY, 60);
  EXPECT_FALSE(back.AutoRefresh);
  EXPECT_EQ(back.MethodIndex, 6);
  EXPECT_EQ(back.FilesFolders, 1);
}

TEST(MainWindowKeys, AutoRefreshInHexadecimalOrLetters) {
  IniDocument ini = IniDocument::Parse("[Velto]\nAutoRefresh=0x1\n");
  EXPECT_TRUE(ReadMainWindowSettings(ini).AutoRefresh);
  ini.WriteString("Velto", "AutoRefresh", "0x0");
  EXPECT_FALSE(ReadMainWindowSettings(ini).AutoRefresh);
  ini.WriteString("Velto", "AutoRefresh", "off");
  EXPECT_TRUE(ReadMainWindowSettings(ini).AutoRefresh);
}

TEST(MainWindowKeys, PlacingTheWindowAndToolbarOnTheScreen) {
  const ScreenSize screen{1024, 768};
  MainWindowSettings v;
  v.X = 5000;
  v.Y = 20;
  WindowGeometry g = PlaceMainWindow(v, screen);
  EXPECT_EQ(g.Left, (1024 - 640) / 2);
  EXPECT_EQ(g.Top, 20);
  v.X = -600;  // partly on the screen
  v.Y = -500;  // entirely above it
  v.State = true;
  g = PlaceMainWindow(v, screen);
  EXPECT_EQ(g.Left, -600);
  EXPECT_EQ(g.Top, (768 - 480) / 2);
  EXPECT_TRUE(g.Maximised);

  struct Case {
    const char* Dock;
    int X;
    int Y;
    ToolBarPlace Place;
  };
  const Case cases[] = {
      {"bottom", 0, 0, ToolBarPlace::Bottom}, {"top", 50, 60, ToolBarPlace::Top},
      {"", 50, 60, ToolBarPlace::Floating},   {"", 2000, 60, ToolBarPlace::Top},
      {"", 50, -1, ToolBarPlace::Top},        {"left", 50, 60, ToolBarPlace::Top}};
  for (const auto& c : cases) {
    MainWindowSettings t;
    t.ToolBarDock = c.Dock;
    t.ToolBarX = c.X;
    t.ToolBarY = c.Y;
    const ToolBarPlacement p = PlaceToolBar(t, screen);
    EXPECT_EQ(p.Place, c.Place) << c.Dock << c.X;
    if (p.Place == ToolBarPlace::Floating) {
      EXPECT_EQ(p.X, 50);
      EXPECT_EQ(p.Y, 60);
    }
  }
}

TEST(DialogKeys, DefaultsAndRoundTrips) {
  IniDocument ini;
  AddDirSettings a = ReadAddDirSettings(ini);
  EXPECT_TRUE(a.IncludeSubDirs);
  EXPECT_EQ(a.Path, "");
  EXPECT_EQ(a.Mask, "*.*");
  EXPECT_EQ(ReadInsertTagPageIndex(ini), 0);
  EXPECT_EQ(ReadManualMenuWidth(ini, 180), 180);
  EXPECT_EQ(ReadProgressAddFiles(ini), 0);
  WriteAddDirSettings(ini, {false, "/music", "*.mp3;*.ogg"});
  WriteInsertTagPageIndex(ini, 2);
  WriteManualMenuWidth(ini, 240);
  WriteProgressAddFiles(ini, 2);
  a = ReadAddDirSettings(ini);
  EXPECT_FALSE(a.IncludeSubDirs);
  EXPECT_EQ(a.Path, "/music");
  EXPECT_EQ(a.Mask, "*.mp3;*.ogg");
  EXPECT_EQ(ReadInsertTagPageIndex(ini), 2);
  EXPECT_EQ(ReadManualMenuWidth(ini, 180), 240);
  EXPECT_EQ(ReadProgressAddFiles(ini), 2);
  WriteProgressAddFiles(ini, 3);  // "All files"
  EXPECT_EQ(ReadProgressAddFiles(ini), 3);
  WriteProgressAddFiles(ini, 4);
  EXPECT_EQ(ReadProgressAddFiles(ini), 0);
  EXPECT_EQ(ini.ReadString("wndset-AddDir", "IncludeSubDirs", ""), "0");
  EXPECT_EQ(ini.ReadString("wndset-Manual", "Menu-W", ""), "240");
}

}  // namespace
}  // namespace velto::settings

namespace velto::settings {
namespace {

// Options beyond the designed panel: absent from the file until first turned on, then kept.
TEST(OptionKeys, WrittenOnceOnAndReadBack) {
  IniDocument ini;
  MethodSettings m = ReadMethodSettings(ini);
  GeneralSettings g = ReadGeneralSettings(ini, true);
  EXPECT_FALSE(m.Rename.CaseAllLetters || m.Rename.CaseTransliterate || m.Rename.ReplaceRegex ||
               g.ResolveChains || g.SkipMissing || g.NaturalSort || g.MakeFolders ||
               g.AnyCharacter);
  WriteMethodSettings(ini, m);
  WriteGeneralSettings(ini, g);
  for (const char* key : {"AllLetters", "Transliterate", "RegularExpression", "ResolveChains",
                          "SkipMissing", "NaturalSort", "MakeFolders", "AnyCharacter"}) {
    EXPECT_EQ(ini.Serialise().find(key), std::string::npos) << key;
  }
  const struct {
    const char* Section;
    const char* Key;
    bool engine::RenameSettings::*Field;
  } options[] = {{"Method-NewCase", "AllLetters", &engine::RenameSettings::CaseAllLetters},
                 {"Method-NewCase", "Transliterate", &engine::RenameSettings::CaseTransliterate},
                 {"Method-Replace", "RegularExpression", &engine::RenameSettings::ReplaceRegex}};
  for (const auto& option : options) {
    m.Rename.*option.Field = true;
    WriteMethodSettings(ini, m);
    EXPECT_EQ(ini.ReadString(option.Section, option.Key, ""), "1") << option.Key;
    EXPECT_TRUE(ReadMethodSettings(ini).Rename.*option.Field) << option.Key;
    m.Rename.*option.Field = false;
    WriteMethodSettings(ini, m);
    EXPECT_EQ(ini.ReadString(option.Section, option.Key, ""), "0") << option.Key;
  }
  g.NaturalSort = true;
  g.ResolveChains = true;
  g.AnyCharacter = true;
  g.SkipMissing = true;
  g.MakeFolders = true;
  WriteGeneralSettings(ini, g);
  EXPECT_EQ(ini.ReadString("Velto", "SkipMissing", ""), "1");
  EXPECT_EQ(ini.ReadString("Velto", "NaturalSort", ""), "1");
  EXPECT_EQ(ini.ReadString("Velto", "ResolveChains", ""), "1");
  EXPECT_EQ(ini.ReadString("Velto", "MakeFolders", ""), "1");
  EXPECT_EQ(ini.ReadString("Velto", "AnyCharacter", ""), "1");
  EXPECT_TRUE(ReadGeneralSettings(ini, true).NaturalSort);
  EXPECT_TRUE(ReadGeneralSettings(ini, true).ResolveChains);
  // velto-cli starts from the saved options, like the window.
  EXPECT_TRUE(ReadStartingRenameSettings(ini).ResolveChains);
  EXPECT_TRUE(ReadStartingRenameSettings(ini).AnyCharacter);
  EXPECT_TRUE(ReadStartingRenameSettings(ini).SkipMissing);
  EXPECT_TRUE(ReadStartingRenameSettings(ini).MakeFolders);
}

}  // namespace
}  // namespace velto::settings
