// SPDX-License-Identifier: GPL-3.0-or-later
#include "filelist/celltext.h"

#include <gtest/gtest.h>

namespace velto::filelist {
namespace {

TEST(SizeText, ThreeSignificantDigits) {
  struct Case {
    std::int64_t Bytes;
    const char* Text;
  } const cases[] = {
      {0, "0 b"},
      {-1, "-1 b"},
      {512, "512 b"},
      {1023, "1023 b"},
      {1024, "1 kb"},
      {1536, "1.5 kb"},
      {10240, "10 kb"},
      {102400, "100 kb"},
      {1048575, "1.02E003 kb"},
      {1048576, "1 mb"},
      {1070000, "1.02 mb"},
      {1073741824, "1.02E003 mb"},
      {1073742848, "1 gb"},
      {2147483647, "2 gb"},
      {3LL << 30, "3 gb"},
      {5000000000000LL, "4.66E003 gb"},
  };
  for (const auto& c : cases) EXPECT_EQ(SizeText(c.Bytes), c.Text) << c.Bytes;
  EXPECT_EQ(SizeText(1536, ","), "1,5 kb");
}

TEST(DateText, LocaleFormatsAndMidnight) {
  const platform::LocaleFormats c;
  const platform::LocaleFormats german{"%d.%m.%Y", "%H:%M:%S", ","};
  EXPECT_EQ(DateText(platform::EncodeDateTime({2024, 3, 9, 14, 5, 7, 0}), c), "03/09/24 14:05:07");
  EXPECT_EQ(DateText(platform::EncodeDateTime({2024, 3, 9, 0, 0, 0, 999}), german), "09.03.2024");
  EXPECT_EQ(DateText(platform::EncodeDateTime({2024, 3, 9, 0, 0, 1, 0}), german),
            "09.03.2024 00:00:01");
  const platform::LocaleFormats named{"%a %j", "", "."};
  EXPECT_EQ(DateText(platform::EncodeDateTime({2024, 3, 9, 0, 0, 0, 0}), named), "Sat 069");
}

class Cells : public ::testing::Test {
 protected:
  engine::ErrorTexts m_errors;
  CellContext m_context{false, {}, &m_errors};
};

TEST_F(Cells, EveryCaption) {
  auto e = engine::MakeEntry("/music/My.Folder/song.mp3", true, 0);
  e.Size = 1536;
  e.ImgWidth = 640;
  e.ImgHeight = 480;
  e.ID3Track = 9;
  e.Media().ID3Title = "T";
  e.NewName = "new.mp3";
  e.Attrib = engine::kAttrArchive;
  e.NewAttrib = engine::kAttrReadOnly | engine::kAttrHidden;
  e.DateCreated = platform::EncodeDateTime({2020, 1, 2, 0, 0, 0, 0});
  e.ErrorCode = 100;
  e.ExifDate = platform::EncodeDateTime({2004, 5, 6, 7, 8, 9, 0});
  e.Media().ExifMake = "Canon";
  e.Media().ExifModel = "Canon EOS 5D";
  struct Case {
    const char* Caption;
    const char* Text;
    const char* WithAttributes;
  } const cases[] = {
      {"Name", "song", "song"},
      {"Directory", "/music/My.Folder/", "/music/My.Folder/"},
      {"Size", "1.5 kb", "1.5 kb"},
      {"Extension", "mp3", "mp3"},
      {"Date Created", "01/02/20", "01/02/20"},
      {"Attrib", "", "A---"},
      {"NewAttrib", "", "-RH-"},
      {"Dimensions", "640x480", "640x480"},
      {"ID3 Title", "T", "T"},
      {"ID3 Artist", "", ""},
      {"ID3 Track", "9", "9"},
      {"NewName", "new.mp3", ""},
      {"ErrorCode", "100", "100"},
      {"Error Desc", "OK", "OK"},
      {"EXIF Date", "05/06/04 07:08:09", "05/06/04 07:08:09"},
      {"EXIF Camera", "Canon EOS 5D", "Canon EOS 5D"},
      {"Unknown", "", ""},
  };
  CellContext attributes = m_context;
  attributes.AttributesMethod = true;
  for (const auto& c : cases) {
    EXPECT_EQ(CellText(e, c.Caption, m_context), c.Text) << c.Caption;
    EXPECT_EQ(CellText(e, c.Caption, attributes), c.WithAttributes) << c.Caption;
  }
  e.ErrorCode = 0;
  e.ImgHeight = 0;
  e.ID3Track = 0;
  e.ExifDate = 0;
  e.Media().ExifMake.clear();
  e.Media().ExifModel.clear();
  for (const char* caption :
       {"ErrorCode", "Error Desc", "Dimensions", "ID3 Track", "EXIF Date", "EXIF Camera"}) {
    EXPECT_EQ(CellText(e, caption, m_context), "") << caption;
  }
  const auto folder = engine::MakeEntry("/a/My.Folder", false, 0);
  EXPECT_EQ(CellText(folder, "Name", m_context), "My.Folder");
  EXPECT_EQ(CellText(folder, "Extension", m_context), "Folder");
}

TEST(CameraText, MakerAndModelWithoutSayingTheMakerTwice) {
  const struct {
    const char* Make;
    const char* Model;
    const char* Text;
  } cases[] = {{"Canon", "Canon EOS 5D", "Canon EOS 5D"},
               {"NIKON CORPORATION", "NIKON D70", "NIKON D70"},
               {"NIKON", "nikon d70", "nikon d70"},
               {"Apple", "iPhone 6", "Apple iPhone 6"},
               {"", "D70", "D70"},
               {"Sony", "", "Sony"},
               {"Canon", "Can", "Canon Can"},
               {"Sony", "Sonya 1", "Sony Sonya 1"},
               {"", "", ""}};
  for (const auto& c : cases) EXPECT_EQ(CameraText(c.Make, c.Model), c.Text) << c.Model;
}

TEST_F(Cells, FillCellsWritesCaptionAndGrowsCells) {
  engine::EntryList list;
  list.Columns = {{"Extension", 1}, {"Name", -1}, {"Size", 0}};
  list.Entries.push_back(engine::MakeEntry("/a/b.txt", true, 0));
  list.Entries[0].Size = 10;
  FillCells(list, m_context);
  EXPECT_EQ(list.Entries[0].Caption, "b");
  EXPECT_EQ(list.Entries[0].Cells, (std::vector<std::string>{"10 b", "txt"}));
}

TEST(Colours, ByResultCode) {
  auto e = engine::MakeEntry("/a/b", true, 0);
  EXPECT_EQ(RowColour(e), TextColour::ListText);
  e.ErrorCode = 100;
  EXPECT_EQ(RowColour(e), TextColour::ListText);
  EXPECT_EQ(CellColour(e, "OK", false), TextColour::Green);
  EXPECT_EQ(CellColour(e, "OK", true), TextColour::WindowText);
  EXPECT_EQ(CellColour(e, "100", false), TextColour::WindowText);
  for (const int code : {111, 112}) {
    e.ErrorCode = code;
    EXPECT_EQ(RowColour(e), TextColour::Orange);
    EXPECT_EQ(CellColour(e, "OK", false), TextColour::Orange);
  }
  e.ErrorCode = 105;
  EXPECT_EQ(RowColour(e), TextColour::Red);
  EXPECT_EQ(CellColour(e, "x", true), TextColour::Red);
  EXPECT_EQ(ColourRgb(TextColour::Orange)->Green, 128);
  EXPECT_EQ(ColourRgb(TextColour::Green)->Red, 0);
  EXPECT_FALSE(ColourRgb(TextColour::WindowText));
}

}  // namespace
}  // namespace velto::filelist
