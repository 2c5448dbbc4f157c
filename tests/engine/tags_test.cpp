// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/tags.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/clock.h"
#include "platform/fs.h"
#include "platform/paths.h"

namespace velto::engine {
namespace {

FileEntry Entry(std::string_view path, bool isFile = true) {
  return MakeEntry(path, isFile, 0);
}

// Prepares a pattern as a pass does and expands it for every entry of the list in order.
std::vector<std::string> ExpandAll(std::string_view pattern, std::vector<FileEntry>& entries) {
  const std::string prepared = ExpandRunTags(LowerTagNames(pattern), entries.size());
  DirCounters counters;
  std::vector<std::string> names;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    entries[i].ErrorCode = 100;
    names.push_back(
        ExpandEntryTags(prepared, entries[i], static_cast<int>(i), counters, entries.size()));
  }
  return names;
}

std::vector<FileEntry> Files(std::size_t count) {
  std::vector<FileEntry> entries;
  for (std::size_t i = 0; i < count; ++i) {
    entries.push_back(Entry("/m/f" + std::to_string(i) + ".txt"));
  }
  return entries;
}

TEST(LowerTagNames, LowersInsideBracketsUpToAColon) {
  EXPECT_EQ(LowerTagNames("Pre<IncAlpha:A>_<NAME>.<eXt> KEEP"),
            "Pre<incalpha:A>_<name>.<ext> KEEP");
  EXPECT_EQ(LowerTagNames("A:B>C<D"), "A:B>C<d");
  // Each alternative's name is lowered up to its colon; a quoted text keeps its letters.
  EXPECT_EQ(LowerTagNames("<ID3 Artist|'Unknown ARTIST'>_<Date Modified:%Y|Year Modified>"),
            "<id3 artist|'Unknown ARTIST'>_<date modified:%Y|year modified>");
  EXPECT_EQ(LowerTagNames("A|'B' <X'Y|Z>"), "A|'B' <x'y|z>");
}

TEST(CheckPattern, AcceptsAndRefusesAsDesigned) {
  const struct {
    const char* Pattern;
    int Expected;
  } cases[] = {
      {"", 110},
      {"<name>.<ext>", 100},
      {"prefix_<incnr>", 110},  // fewer than two characters follow "<incnr"
      {"prefix_<incnr>.<ext>", 100},
      {"<incnr:x>", 110},
      {"<incnr:>", 110},
      {"<incnr:12>", 100},
      {"<incnrdir:x>", 100},  // per-directory numbers fall back to 1
      {"<incnrdir:1>_<incnr:x>", 110},
      {"a<b", 110},
      {"a>b", 110},
      {"<incnr:1>", 100},
      {"plain text", 100},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CheckPattern(LowerTagNames(c.Pattern)), c.Expected) << c.Pattern;
  }
}

TEST(ExpandEntryTags, NameAndExtensionInAnyCase) {
  auto entries = std::vector{Entry("/music/song.mp3")};
  EXPECT_EQ(ExpandAll("<NAME>.<eXt>", entries)[0], "song.mp3");
  EXPECT_EQ(ExpandAll("text without tags", entries)[0], "text without tags");
  EXPECT_EQ(entries[0].ErrorCode, 100);
}

TEST(ExpandEntryTags, IncNrPadsToTheWidthOfTheLastNumber) {
  const struct {
    const char* Pattern;
    std::size_t Count;
    const char* First;
    const char* Last;
  } cases[] = {
      {"<IncNr:1>", 9, "1", "9"},       {"<IncNr:1>", 10, "01", "10"},
      {"<IncNr:1>", 99, "01", "99"},    {"<IncNr:1>", 100, "001", "100"},
      {"<IncNr:5>", 150, "005", "154"}, {"<IncNr:0>", 10, "0", "9"},
      {"<IncNr>.x", 3, "1.x", "3.x"},
  };
  for (const auto& c : cases) {
    auto entries = Files(c.Count);
    const auto names = ExpandAll(c.Pattern, entries);
    EXPECT_EQ(names.front(), c.First) << c.Pattern << " over " << c.Count;
    EXPECT_EQ(names.back(), c.Last) << c.Pattern << " over " << c.Count;
  }
}

TEST(ExpandEntryTags, IncNrDirCountsPerDirectoryInListOrder) {
  std::vector<FileEntry> entries{Entry("/d/A/x.txt"), Entry("/d/B/y.txt"), Entry("/d/A/z.txt")};
  entries[0].NumFiles = 2;
  entries[1].NumFiles = 1;
  entries[2].NumFiles = 2;
  EXPECT_EQ(ExpandAll("<IncNrDir:1>", entries), (std::vector<std::string>{"1", "1", "2"}));
  // A second tag in the same text advances the same count.
  EXPECT_EQ(ExpandAll("<IncNrDir:1>-<IncNrDir>", entries),
            (std::vector<std::string>{"1-2", "1-2", "3-4"}));
  // Directories differing only in case are two directories on Linux.
  std::vector<FileEntry> cased{Entry("/d/A/x.txt"), Entry("/d/a/y.txt")};
  EXPECT_EQ(ExpandAll("<IncNrDir:7>", cased), (std::vector<std::string>{"7", "7"}));
}

TEST(ExpandEntryTags, IncAlphaRunsThroughItsAlphabetThenGives113) {
  auto entries = Files(30);
  const auto names = ExpandAll("<IncAlpha:A>", entries);
  EXPECT_EQ(names[0], "A");
  EXPECT_EQ(names[25], "Z");
  EXPECT_EQ(names[26], "");
  EXPECT_EQ(entries[25].ErrorCode, 100);
  EXPECT_EQ(entries[26].ErrorCode, 113);
  EXPECT_EQ(entries[29].ErrorCode, 113);

  auto fromB = Files(26);
  const auto b = ExpandAll("<IncAlpha:B>", fromB);
  EXPECT_EQ(b[24], "Z");
  EXPECT_EQ(fromB[25].ErrorCode, 113);

  auto three = Files(4);
  EXPECT_EQ(ExpandAll("<IncAlpha:x>", three), (std::vector<std::string>{"x", "y", "z", ""}));
  auto mixed = Files(3);
  // The colon of the number tag is not the letter's.
  EXPECT_EQ(ExpandAll("<IncAlpha>_<IncNr:1>", mixed)[0], "a_1");
}

TEST(ExpandEntryTags, IncAlphaWithoutClosingBracketGives110AndStays) {
  auto entry = Entry("/m/a.txt");
  DirCounters counters;
  entry.ErrorCode = 100;
  EXPECT_EQ(ExpandEntryTags("x<incalpha", entry, 0, counters, 1), "x<incalpha");
  EXPECT_EQ(entry.ErrorCode, 110);
}

TEST(ExpandEntryTags, DirNameNumDirsAndNumFiles) {
  std::vector<FileEntry> entries{Entry("/song.mp3"), Entry("/d/Music/Live/song.mp3"),
                                 Entry("/d/Photos.2004", false)};
  entries[1].NumFiles = 12;
  entries[2].NumDirs = 3;
  EXPECT_EQ(ExpandAll("[<DirName>]", entries), (std::vector<std::string>{"[]", "[Live]", "[d]"}));
  // A path as a command line gives it names the current directory's folder.
  std::vector<FileEntry> relative{Entry("song.mp3"), Entry("Live/song.mp3")};
  const std::string current = platform::FileNamePart(platform::CurrentDirectory());
  EXPECT_EQ(ExpandAll("[<DirName>]", relative),
            (std::vector<std::string>{"[" + current + "]", "[Live]"}));
  EXPECT_EQ(ExpandAll("<NumDirs>|<NumFiles>", entries),
            (std::vector<std::string>{"|0", "|12", "3|0"}));
}

TEST(ExpandEntryTags, ID3TagsWarnWithoutATagAndPadTheTrack) {
  auto entries = Files(10);
  entries[0].HasID3 = true;
  entries[0].Media().ID3Title = "Title";
  entries[0].Media().ID3Artist = "Artist";
  entries[0].ID3Track = 7;
  const auto names = ExpandAll("<ID3 Track> <ID3 Artist> - <ID3 Title>", entries);
  EXPECT_EQ(names[0], "07 Artist - Title");
  EXPECT_EQ(entries[0].ErrorCode, 100);
  EXPECT_EQ(names[1], "  - ");
  EXPECT_EQ(entries[1].ErrorCode, 112);

  auto few = Files(3);
  few[0].HasID3 = true;
  few[0].ID3Track = 7;
  EXPECT_EQ(ExpandAll("<ID3 Track>", few)[0], "7");
}

TEST(ExpandEntryTags, ImageTagsWarnWithoutAPixelSize) {
  auto entries = Files(2);
  entries[0].ImgWidth = 640;
  entries[0].ImgHeight = 480;
  const auto names = ExpandAll("<IMG Width>x<IMG Height>", entries);
  EXPECT_EQ(names[0], "640x480");
  EXPECT_EQ(names[1], "x");
  EXPECT_EQ(entries[1].ErrorCode, 111);
}

TEST(ExpandEntryTags, DateTagsAndFoldersWithoutModifiedDate) {
  std::vector<FileEntry> entries{Entry("/d/a.txt"), Entry("/d/F", false)};
  for (auto& e : entries) {
    e.DateCreated = platform::EncodeDateTime({2004, 3, 7, 9, 5, 1, 0});
    e.DateModified = platform::EncodeDateTime({2011, 12, 24, 23, 59, 58, 0});
  }
  const auto names = ExpandAll(
      "<Year Created>-<Month Created>-<Day Created> <Hour Created>.<Min Created>.<Sec Created>"
      "|<Year Modified><Hour Modified>",
      entries);
  EXPECT_EQ(names[0], "2004-03-07 09.05.01|201123");
  EXPECT_EQ(names[1], "2004-03-07 09.05.01|");
}

// Each step works on what the steps before it left, values included, and finds "<" also as
// the byte 0x1C; a value is never searched for the tag it replaced.
TEST(ExpandEntryTags, LaterStepsSeeWhatEarlierStepsPutIn) {
  std::vector<FileEntry> entries{Entry("/d/\x1cyear created>.x"), Entry("/d/<incnr:7>.x"),
                                 Entry("/d/a.<ext>")};
  for (auto& e : entries) e.DateCreated = platform::EncodeDateTime({2004, 3, 7, 9, 5, 1, 0});
  EXPECT_EQ(ExpandAll("<Ext><Ext>-<Name>", entries),
            (std::vector<std::string>{"xx-2004", "xx-8", "<ext><ext>-a"}));
}

TEST(ExpandRunTags, ClockAndItemCount) {
  platform::FixClock(platform::EncodeDateTime({987, 1, 2, 3, 4, 5, 0}));
  EXPECT_EQ(ExpandRunTags(LowerTagNames("<Year>-<Month>-<Day>_<Hour><Min><Sec>_<NumItems>"), 42),
            "0987-01-02_030405_42");
  platform::FixClock(std::nullopt);
}

TEST(TextHelpers, FindFromAndNoCase) {
  EXPECT_EQ(FindFrom("abcabc", "bc", 1), 2u);
  EXPECT_EQ(FindFrom("abcabc", "bc", 3), 5u);
  EXPECT_EQ(FindFrom("abcabc", "x", 1), 0u);
  EXPECT_EQ(FindFromNoCase("xAbC", "abc", 1), 2u);
  // Clearing bit 5 makes more than letters meet: "@" (0x40) and "`" (0x60) match.
  EXPECT_EQ(FindFromNoCase("`", "@", 1), 1u);
}

// The search without regard to case looks at many bytes at a time; it must find what a search
// byte by byte finds, at every start, in texts longer and shorter than one step, with the bytes
// that fold alike ("<", 0x1C, 0x9C, 0xBC) anywhere.
TEST(TextHelpers, NoCaseSearchFindsWhatAByteSearchFinds) {
  const auto byteByByte = [](std::string_view text, std::string_view sub, std::size_t start) {
    const auto fold = [](char c) { return static_cast<unsigned char>(c) & 0xDF; };
    for (std::size_t i = start == 0 ? 0 : start - 1; i + sub.size() <= text.size(); ++i) {
      std::size_t k = 0;
      while (k < sub.size() && fold(text[i + k]) == fold(sub[k])) ++k;
      if (k == sub.size()) return i + 1;
    }
    return std::size_t{0};
  };
  const char alphabet[] = {'<', '\x1c', '\x9c', '\xbc', 'a', 'A', 'x', '>'};
  std::uint32_t seed = 7;
  for (int round = 0; round < 1000; ++round) {
    std::string text;
    seed = seed * 1103515245 + 12345;
    const std::size_t length = seed % 27;
    for (std::size_t i = 0; i < length; ++i) {
      seed = seed * 1103515245 + 12345;
      // Mostly "x", so that a match is as likely early as late in the text.
      text += (seed >> 16) % 3 == 0 ? alphabet[(seed >> 20) % 8] : 'x';
    }
    for (const std::string_view sub : {"<", "<A", "<a>", "\x1c", "xx<"}) {
      for (std::size_t start = 0; start <= text.size() + 1; ++start) {
        ASSERT_EQ(FindFromNoCase(text, sub, start), byteByByte(text, sub, start))
            << text << " / " << sub << " from " << start;
      }
    }
  }
}

TEST(TextHelpers, ReplaceAllNeverOverlapsAndNeverRescans) {
  EXPECT_EQ(ReplaceAll("aaaa", "aa", "b", true), "bb");
  EXPECT_EQ(ReplaceAll("aXa", "a", "aa", false), "aaXaa");
  EXPECT_EQ(ReplaceAll("Abba", "A", "x", false), "xbbx");
  EXPECT_EQ(ReplaceAll("Abba", "A", "x", true), "xbba");
  // An empty value always searches exactly.
  EXPECT_EQ(ReplaceAll("Abba", "a", "", false), "Abb");
  EXPECT_EQ(ReplaceAll("abc", "", "x", false), "abc");
}

}  // namespace
}  // namespace velto::engine
