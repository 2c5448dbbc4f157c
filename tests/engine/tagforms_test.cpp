// SPDX-License-Identifier: GPL-3.0-or-later
// The tag forms beyond the first tags: alternatives for facts that may be missing, numbering by
// a step and a width, dates in a format, and the texts of patterns that write them wrong; and
// entries with missing facts left as they are. Through the preview pass, as the list shows it.
#include <gtest/gtest.h>

#include <vector>

#include "engine/dateformat.h"
#include "engine/renamepass.h"
#include "support/temptree.h"

namespace velto::engine {
namespace {

class TagFormsTest : public ::testing::Test {
 protected:
  // A photo taken on 6 May 2004 at 07:08:09, a picture without EXIF data, an MP3 without an
  // ID3 tag and one whose tag names Abba, all of one folder and modified on 31 December 2021
  // at 23:59:58.
  TagFormsTest() {
    list.Columns = {{"Name", -1}, {"NewName", 0}, {"ErrorCode", 1}, {"Error Desc", 2}};
    for (const char* name : {"photo.jpg", "plain.jpg", "song.mp3", "tagged.mp3"}) {
      FileEntry& e = list.Entries.emplace_back(MakeEntry(tree.File(name), true, 3));
      e.DateModified = platform::EncodeDateTime({2021, 12, 31, 23, 59, 58, 0});
      e.NumFiles = 4;
    }
    list.Entries[0].ExifDate = platform::EncodeDateTime({2004, 5, 6, 7, 8, 9, 0});
    list.Entries[3].HasID3 = true;
    list.Entries[3].Media().ID3Artist = "Abba";
    platform::FixClock(platform::EncodeDateTime({2027, 1, 4, 18, 30, 0, 0}));
  }
  ~TagFormsTest() override { platform::FixClock(std::nullopt); }

  void Preview(const std::string& pattern, bool skipMissing = false) {
    RenameSettings settings;
    settings.Pattern = pattern;
    settings.SkipMissing = skipMissing;
    counts = RunRenamePass(list, {.Settings = settings, .Texts = texts});
  }
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const FileEntry& e : list.Entries) names.push_back(e.NewName);
    return names;
  }
  std::vector<int> Codes() const {
    std::vector<int> codes;
    for (const FileEntry& e : list.Entries) codes.push_back(e.ErrorCode);
    return codes;
  }

  test::TempTree tree;
  EntryList list;
  ErrorTexts texts;
  PassCounts counts;
};

TEST_F(TagFormsTest, PatternsGiveTheirNamesAndCodes) {
  using NameList = std::vector<std::string>;
  using CodeList = std::vector<int>;
  const CodeList ok = {100, 100, 100, 100};
  const struct {
    const char* Pattern;
    NameList Expected;
    CodeList ExpectedCodes;
  } cases[] = {
      {"<EXIF Year|Year Modified>", {"2004", "2021", "2021", "2021"}, ok},
      {"<ID3 Artist|'Unknown Artist'>",
       {"Unknown Artist", "Unknown Artist", "Unknown Artist", "Abba"},
       ok},
      {"<id3 artist|'the Unknown'>", {"the Unknown", "the Unknown", "the Unknown", "Abba"}, ok},
      {"<EXIF Model|ID3 Artist|Name>", {"photo", "plain", "song", "Abba"}, ok},
      // A run tag has a value for every entry.
      {"<EXIF Year|Year>", {"2004", "2027", "2027", "2027"}, ok},
      {"<Year|EXIF Year>", {"2027", "2027", "2027", "2027"}, ok},
      {"<IncNr:7|Name>", {"07", "08", "09", "10"}, ok},
      {"<EXIF Year|ID3 Year>", {"2004", "", "", ""}, {100, 112, 112, 112}},
      {"<IncNr:10,10,4>", {"0010", "0020", "0030", "0040"}, ok},
      {"<IncNr:5,5,0>", {"05", "10", "15", "20"}, ok},
      {"<IncNr:1,1,0>_<IncNr>", {"1_1", "2_2", "3_3", "4_4"}, ok},
      {"<IncNr:3,-1,0>", {"3", "2", "1", "0"}, ok},
      {"<IncNr:2,-1,2>", {"02", "01", "00", ""}, {100, 100, 100, 113}},
      {"<IncNrDir:1,2,3>", {"001", "003", "005", "007"}, ok},
      {"<Date Modified:%Y%m%d_%H%M%S>",
       {"20211231_235958", "20211231_235958", "20211231_235958", "20211231_235958"},
       ok},
      {"<EXIF Date:%y-%j %%>", {"04-127 %", "", "", ""}, {100, 112, 112, 112}},
      // No creation time read: the first day the dates count from, 30 December 1899.
      {"<Date:%Y-%m-%d>_<DATE CREATED:%j>",
       {"2027-01-04_364", "2027-01-04_364", "2027-01-04_364", "2027-01-04_364"},
       ok},
      {"<EXIF Date:%Y|Date Modified:%y>", {"2004", "21", "21", "21"}, ok},
  };
  // Each name ends in the entry's own, so that no two are the same.
  const NameList own = {"_photo", "_plain", "_song", "_tagged"};
  for (auto c : cases) {
    for (std::size_t i = 0; i < own.size(); ++i) c.Expected[i] += own[i];
    Preview(std::string(c.Pattern) + "_<Name>");
    EXPECT_EQ(Names(), c.Expected) << c.Pattern;
    EXPECT_EQ(Codes(), c.ExpectedCodes) << c.Pattern;
    EXPECT_EQ(counts.MethodError, "") << c.Pattern;
  }
}

TEST_F(TagFormsTest, CodesOfMissingValuesAndCountsBelowZeroHaveTheirTexts) {
  Preview("<EXIF Year|ID3 Year>_<Name>");
  EXPECT_EQ(list.Entries[1].Cells[2], "No EXIF value found");
  Preview("<IncNr:2,-1,2>");
  EXPECT_EQ(list.Entries[3].Cells[2], "Numbering went below 0");
}

TEST_F(TagFormsTest, FaultsOfTheNewFormsGive110WithWhatIsWrong) {
  const struct {
    const char* Pattern;
    const char* Explanation;
  } cases[] = {
      {"<Date:%Y%Q>", "<Date:%Y%Q>: \"%Q\" is no date letter"},
      {"<EXIF Date:%Y%>", "<EXIF Date:%Y%>: a \"%\" ends the format"},
      {"x_<Date Modified:%e>", "<Date Modified:%e>: \"%e\" is no date letter"},
      {"<IncNr:10,x,4>", "<IncNr:10,x,4>: the step \"x\" is no whole number"},
      {"<IncNr:1,1>", "<IncNr:1,1>: give start, step and digits"},
      {"<IncNrDir:1,1,-2>", "<IncNrDir:1,1,-2>: the digits \"-2\" are no whole number"},
      {"<EXIF Year||Year Modified>", "<EXIF Year||Year Modified>: an alternative is empty"},
      {"<EXIF Year|Yeer>", "<EXIF Year|Yeer>: \"yeer\" is no tag"},
      {"<'x'|Name>", "<'x'|Name>: \"'x'\" is no tag"},
      {"<Name|'x'|Ext>", "<Name|'x'|Ext>: a quoted text must be the last alternative"},
      {"<Name|Date:%q>", "<Name|Date:%q>: \"%q\" is no date letter"},
  };
  for (const auto& c : cases) {
    Preview(c.Pattern);
    EXPECT_EQ(Codes(), std::vector<int>(4, 110)) << c.Pattern;
    EXPECT_TRUE(counts.MethodError.starts_with(c.Explanation))
        << c.Pattern << ": " << counts.MethodError;
  }
}

TEST_F(TagFormsTest, EntriesWithMissingFactsKeepTheirNamesWhenAsked) {
  Preview("<EXIF Year>_<Name>.<Ext>", true);
  EXPECT_EQ(Names(),
            (std::vector<std::string>{"2004_photo.jpg", "plain.jpg", "song.mp3", "tagged.mp3"}));
  EXPECT_EQ(Codes(), (std::vector<int>{100, 112, 112, 112}));
  EXPECT_EQ(list.Entries[1].Cells[2], "not renamed: no value for <EXIF Year>");
  Preview("<ID3 Title>.<Ext>", true);
  EXPECT_EQ(list.Entries[2].Cells[2], "not renamed: no value for <ID3 Title>");
  EXPECT_EQ(list.Entries[3].ErrorCode, 100);
  // An alternative with a value leaves nothing missing; without the setting the name is made.
  Preview("<EXIF Year|'undated'>_<Name>.<Ext>", true);
  EXPECT_EQ(Codes(), (std::vector<int>{100, 100, 100, 100}));
  Preview("<EXIF Year>_<Name>.<Ext>");
  EXPECT_EQ(list.Entries[1].NewName, "_plain.jpg");
  EXPECT_EQ(list.Entries[1].Cells[2], "No EXIF value found");
}

TEST(FormatDate, NamesOfDaysAndMonthsAreTheLocalesOwn) {
  // Monday, 4 January 2027.
  const platform::DateTime date = platform::EncodeDateTime({2027, 1, 4, 9, 5, 7, 0});
  EXPECT_EQ(FormatDate(date, "%a %A %b %B %j %y", platform::ReadDateNames("C")),
            "Mon Monday Jan January 004 27");
  EXPECT_EQ(FormatDate(date, "%A, %d. %B", platform::ReadDateNames("de_DE.UTF-8")),
            "Montag, 04. Januar");
  // A leap year's last day.
  EXPECT_EQ(FormatDate(platform::EncodeDateTime({2024, 12, 31, 0, 0, 0, 0}), "%j %a",
                       platform::ReadDateNames("C")),
            "366 Tue");
}

}  // namespace
}  // namespace velto::engine
