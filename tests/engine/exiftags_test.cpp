// SPDX-License-Identifier: GPL-3.0-or-later
// The EXIF tags of patterns: values, padding, and the warning 112 with its own text for an
// entry that lacks a value, through the preview pass as the list shows it.
#include <gtest/gtest.h>

#include "engine/renamepass.h"
#include "support/temptree.h"

namespace velto::engine {
namespace {

class ExifTagsTest : public ::testing::Test {
 protected:
  ExifTagsTest() {
    list.Columns = {{"Name", -1}, {"NewName", 0}, {"ErrorCode", 1}, {"Error Desc", 2}};
  }

  FileEntry& Add(const std::string& name) {
    list.Entries.push_back(MakeEntry(tree.File(name), true, 3));
    return list.Entries.back();
  }
  // A photo taken on 6 May 2004 at 07:08:09 with a Canon.
  FileEntry& AddPhoto(const std::string& name) {
    FileEntry& e = Add(name);
    e.ExifDate = platform::EncodeDateTime({2004, 5, 6, 7, 8, 9, 0});
    e.Media().ExifMake = "Canon";
    e.Media().ExifModel = "Canon EOS 5D";
    e.HasID3 = true;
    return e;
  }
  void Preview(const std::string& pattern, MethodId method = MethodId::NewName) {
    RenameSettings settings;
    settings.Method = method;
    settings.Pattern = pattern;
    settings.AddText = pattern;
    counts = RunRenamePass(list, {.Settings = settings, .Texts = texts});
  }

  test::TempTree tree;
  EntryList list;
  ErrorTexts texts;
  PassCounts counts;
};

TEST_F(ExifTagsTest, TagsGiveThePaddedDateAndTheCameraInAnyLetterCase) {
  AddPhoto("a.jpg");
  Preview("<EXIF Year>-<exif month>-<Exif Day>_<EXIF Hour><EXIF Min><EXIF Sec>_<EXIF Model>.<Ext>");
  EXPECT_EQ(list.Entries[0].NewName, "2004-05-06_070809_Canon EOS 5D.jpg");
  EXPECT_EQ(list.Entries[0].ErrorCode, 100);
  Preview("<EXIF Make>");
  EXPECT_EQ(list.Entries[0].NewName, "Canon");
}

TEST_F(ExifTagsTest, AMissingValueWarnsWithAnEXIFTextAndIsStillRenamed) {
  const struct {
    const char* Name;
    const char* Pattern;
    const char* NewName;
  } cases[] = {
      {"No date", "<EXIF Year>_<Name>.<Ext>", "_nodate.jpg"},
      {"No make", "<EXIF Make>x.<Ext>", "x.jpg"},
      {"No model", "<EXIF Model>x.<Ext>", "x.jpg"},
  };
  for (const auto& c : cases) {
    list.Entries.clear();
    FileEntry& e = Add("nodate.jpg");
    e.HasID3 = true;
    if (std::string(c.Name) != "No date") e.ExifDate = 1000;
    if (std::string(c.Name) == "No model") e.Media().ExifMake = "Canon";
    Preview(c.Pattern);
    EXPECT_EQ(e.NewName, c.NewName) << c.Name;
    EXPECT_EQ(e.ErrorCode, 112) << c.Name;
    EXPECT_EQ(e.Cells, (std::vector<std::string>{c.NewName, "112", "No EXIF value found"}))
        << c.Name;
    EXPECT_EQ(counts.ErrorCount, 1) << c.Name;
  }
}

TEST_F(ExifTagsTest, AMissingID3TagKeepsItsOwnTextBesideAMissingEXIFValue) {
  FileEntry& e = Add("song.mp3");
  Preview("<ID3 Title><EXIF Year>.<Ext>");
  EXPECT_EQ(e.Cells, (std::vector<std::string>{".mp3", "112", "No ID3 TAG found"}));
  // A tag found, then the next pass without EXIF values: the text names EXIF again.
  e.HasID3 = true;
  Preview("<ID3 Title><EXIF Year>.<Ext>");
  EXPECT_EQ(e.Cells[2], "No EXIF value found");
  // And a pass without EXIF tags forgets it.
  e.HasID3 = false;
  Preview("<ID3 Title>.<Ext>");
  EXPECT_EQ(e.Cells[2], "No ID3 TAG found");
}

TEST_F(ExifTagsTest, AStoppingCodeStaysAndOtherEntriesAreNotTouched) {
  for (int i = 0; i < 27; ++i) Add("f" + std::to_string(i) + ".jpg");
  AddPhoto("photo.jpg");
  Preview("<IncAlpha:A><EXIF Year>.<Ext>");
  EXPECT_EQ(list.Entries[0].ErrorCode, 112);
  EXPECT_EQ(list.Entries[26].ErrorCode, 113);  // past Z, whatever EXIF says
  EXPECT_EQ(list.Entries[27].ErrorCode, 113);
  Preview("<Name>.<Ext>");
  for (const auto& e : list.Entries) EXPECT_EQ(e.ErrorCode, 100);
}

TEST_F(ExifTagsTest, TheAddMethodExpandsThemToo) {
  AddPhoto("a.jpg");
  Preview("<EXIF Year>_", MethodId::Add);
  EXPECT_EQ(list.Entries[0].NewName, "2004_a.jpg");
}

}  // namespace
}  // namespace velto::engine
