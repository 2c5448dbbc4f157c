// SPDX-License-Identifier: GPL-3.0-or-later
// velto-cli starts from the settings the window saved, and its options override them.
#include <gtest/gtest.h>

#include "cli/clirun.h"
#include "support/temptree.h"

namespace velto::cli {
namespace {

using test::RunCli;
using test::TempTree;

// An MP3 file that is nothing but an ID3v1 tag with this title.
std::string Id3v1Tag(const std::string& title) {
  std::string tag = "TAG" + title;
  tag.resize(127, '\0');
  tag.push_back('\xFF');
  return tag;
}

class SavedSettings : public ::testing::Test {
 protected:
  test::CliResult Preview(std::vector<std::string> args) {
    args.insert(args.begin(), "preview");
    return RunCli(args, files.Root(), data.Root(), io.Root());
  }

  TempTree files;
  TempTree data;
  TempTree io;
};

TEST_F(SavedSettings, SavedMethodAppliesUntilAnOptionReplacesIt) {
  files.File("a.txt");
  data.File("settings.ini",
            "[Velto]\nVersion=Velto 1.1\nMethodIndex=1\n[Method-NewCase]\nCase=1\n"
            "[Method-NewName]\nText=n_<Name>.<Ext>\n");
  EXPECT_EQ(Preview({"a.txt"}).Out, "100 OK\tA.TXT\ta.txt\n");
  EXPECT_EQ(Preview({"--case", "upper-first", "a.txt"}).Out, "100 OK\tA.Txt\ta.txt\n");
  // Another method keeps its own saved values.
  EXPECT_EQ(Preview({"--method", "new-name", "a.txt"}).Out, "100 OK\tn_a.txt\ta.txt\n");
  EXPECT_EQ(Preview({"--method", "new-name", "--pattern", "x.<Ext>", "a.txt"}).Out,
            "100 OK\tx.txt\ta.txt\n");
}

TEST_F(SavedSettings, IgnoreSettingsStartsFromTheDefaults) {
  files.File("song.mp3", Id3v1Tag("AC/DC"));
  data.File("settings.ini",
            "[Velto]\nVersion=Velto 1.1\nMethodIndex=1\nID3-1st=1\nID3-2nd=0\nReplaceChar=+\n");
  EXPECT_EQ(Preview({"song.mp3"}).Out, "100 OK\tsong.mp3\tsong.mp3\n");
  EXPECT_EQ(Preview({"--ignore-settings", "song.mp3"}).Out, "100 OK\tPrefix_1.mp3\tsong.mp3\n");
  // The default ID3 order reads ID3v2 first and then ID3v1, and replaces "/" by "_".
  EXPECT_EQ(Preview({"--ignore-settings", "--pattern", "<ID3 Title>", "song.mp3"}).Out,
            "100 OK\tAC_DC\tsong.mp3\n");
}

TEST_F(SavedSettings, SavedSwitchesCanBeTurnedOff) {
  files.File("abcdef.txt");
  data.File("settings.ini",
            "[Velto]\nMethodIndex=2\n[Method-Remove]\nBackWards=1\nStart=1\nLength=1\n");
  EXPECT_EQ(Preview({"abcdef.txt"}).Out, "100 OK\tabcde.txt\tabcdef.txt\n");
  EXPECT_EQ(Preview({"--no-backwards", "abcdef.txt"}).Out, "100 OK\tbcdef.txt\tabcdef.txt\n");
  data.File("settings.ini",
            "[Velto]\nMethodIndex=4\n[Method-Replace]\nTextToBeReplaced=A\nReplaceItWith=x\n"
            "CaseSensitive=1\n");
  EXPECT_EQ(Preview({"abcdef.txt"}).Out, "100 OK\tabcdef.txt\tabcdef.txt\n");
  EXPECT_EQ(Preview({"--no-case-sensitive", "abcdef.txt"}).Out, "100 OK\txbcdef.txt\tabcdef.txt\n");
}

TEST_F(SavedSettings, PatternOfAnOlderReleaseUsesAngleTags) {
  files.File("a.txt");
  data.File("settings.ini", "[Method-NewName]\nText=[filename]_1.[Ext]\n");
  EXPECT_EQ(Preview({"a.txt"}).Out, "100 OK\ta_1.txt\ta.txt\n");
}

TEST_F(SavedSettings, AnalysisUsesTheSavedID3OrderAndReplacement) {
  files.File("song.mp3", Id3v1Tag("AC/DC"));
  data.File("settings.ini",
            "[Velto]\nVersion=Velto 1.1\nID3-1st=1\nID3-2nd=0\nReplaceChar=+\n"
            "[Method-NewName]\nText=<ID3 Title>.<Ext>\n");
  EXPECT_EQ(Preview({"song.mp3"}).Out, "100 OK\tAC+DC.mp3\tsong.mp3\n");
  data.File("settings.ini",
            "[Velto]\nVersion=Velto 1.1\nID3-1st=2\nID3-2nd=0\nReplaceChar=/\n"
            "[Method-NewName]\nText=t<ID3 Title>.<Ext>\n");
  // Only ID3v2 is read now, and the file has none: the tag is empty, with its warning.
  EXPECT_EQ(Preview({"song.mp3"}).Out, "112 No ID3 TAG found\tt.mp3\tsong.mp3\n");
}

}  // namespace
}  // namespace velto::cli
