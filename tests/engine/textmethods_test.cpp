// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/textmethods.h"

#include <gtest/gtest.h>

#include "engine/utf8text.h"

namespace velto::engine {
namespace {

// Runs the method of the settings over entries made from the paths, as a pass does.
std::vector<std::pair<std::string, int>> RunMethod(const RenameSettings& settings,
                                                   std::vector<FileEntry> entries) {
  PreparedMethod method(settings, entries.size());
  std::vector<std::pair<std::string, int>> results;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    int status = method.Status();
    if (status == 100) {
      std::string name = method.NewNameOf(entries[i], static_cast<int>(i), status);
      results.emplace_back(std::move(name), status);
    } else {
      results.emplace_back("", status);
    }
  }
  return results;
}

std::string NewNameOf(const RenameSettings& settings, const std::string& path, bool isFile = true) {
  return RunMethod(settings, {MakeEntry(path, isFile, 0)})[0].first;
}

RenameSettings NewCase(int mode, int applyTo) {
  RenameSettings s;
  s.Method = MethodId::NewCase;
  s.CaseMode = mode;
  s.ApplyTo = applyTo;
  return s;
}

RenameSettings Plain(int mode, int applyTo) {
  RenameSettings s = NewCase(mode, applyTo);
  s.CaseTransliterate = true;
  return s;
}

RenameSettings Remove(const char* start, const char* length, bool ignoreExtension, bool backwards) {
  RenameSettings s;
  s.Method = MethodId::Remove;
  s.RemoveStart = start;
  s.RemoveLength = length;
  s.RemoveIgnoreExtension = ignoreExtension;
  s.RemoveBackwards = backwards;
  return s;
}

RenameSettings Add(const char* position, const char* text, bool ignoreExtension, bool backwards) {
  RenameSettings s;
  s.Method = MethodId::Add;
  s.AddPosition = position;
  s.AddText = text;
  s.AddIgnoreExtension = ignoreExtension;
  s.AddBackwards = backwards;
  return s;
}

RenameSettings Replace(const char* find, const char* with, bool caseSensitive,
                       bool ignoreExtension) {
  RenameSettings s;
  s.Method = MethodId::Replace;
  s.FindText = find;
  s.ReplaceText = with;
  s.ReplaceCaseSensitive = caseSensitive;
  s.ReplaceIgnoreExtension = ignoreExtension;
  return s;
}

struct NameCase {
  const char* Case;
  RenameSettings Settings;
  std::string Path;
  bool IsFile;
  std::string Expected;
};

TEST(TextMethods, NewNamesOfOneEntry) {
  const NameCase cases[] = {
      {"upper case, both", NewCase(kCaseUpper, kApplyBoth), "/p/holiday.jpg", true, "HOLIDAY.JPG"},
      {"upper case, filename", NewCase(kCaseUpper, kApplyFilename), "/p/holiday.jpg", true,
       "HOLIDAY.jpg"},
      {"upper case every word", NewCase(kCaseUpperWords, kApplyFilename), "/p/my_trip-day two.jpg",
       true, "My_Trip-Day Two.jpg"},
      {"lower case every word", NewCase(kCaseLowerWords, kApplyBoth), "/p/ONE TWO.JPG", true,
       "oNE tWO.jPG"},
      {"upper first letter", NewCase(kCaseUpperFirst, kApplyBoth), "/p/abc def.txt", true,
       "Abc def.Txt"},
      {"lower first letter", NewCase(kCaseLowerFirst, kApplyExtension), "/p/ABC.TXT", true,
       "ABC.tXT"},
      {"invert swaps the Nordic letters", NewCase(kCaseInvert, kApplyBoth),
       "/p/\xc3\x86r\xc3\xb8 Tour.Txt", true, "\xc3\xa6R\xc3\x98 tOUR.tXT"},
      {"other letters keep their case", NewCase(kCaseUpper, kApplyBoth), "/p/\xc3\xa9t\xc3\xa9",
       true, "\xc3\xa9T\xc3\xa9"},
      {"a folder's whole name", NewCase(kCaseLower, kApplyBoth), "/PHOTOS.2004", false,
       "photos.2004"},
      {"a folder has no extension", NewCase(kCaseUpper, kApplyExtension), "/Photos.2004", false,
       "Photos.2004"},
      {"no dot is added", NewCase(kCaseUpper, kApplyBoth), "/p/README", true, "README"},
      {"a trailing dot is kept", NewCase(kCaseUpper, kApplyBoth), "/p/notes.", true, "NOTES."},
      {"plain letters, then the case", Plain(kCaseLower, kApplyBoth),
       "/p/Gr\xc3\xb6\xc3\x9f"
       "e.TXT",
       true, "grosse.txt"},
      {"plain letters of the name only", Plain(kCaseUpperFirst, kApplyFilename),
       "/p/\xc3\x9c"
       "bersicht.\xc3\xa9",
       true, "Ubersicht.\xc3\xa9"},
      {"other scripts in Latin letters", Plain(kCaseLower, kApplyBoth),
       "/p/\xe6\x9d\xb1\xe4\xba\xac.jpg", true, "dong jing.jpg"},
      {"plain letters keep invalid bytes", Plain(kCaseUpper, kApplyBoth), "/p/\xff\xc3\xa5.txt",
       true,
       "\xff"
       "A.TXT"},
      {"without the option letters stay", NewCase(kCaseLower, kApplyBoth),
       "/p/Gr\xc3\xb6\xc3\x9f"
       "e.TXT",
       true,
       "gr\xc3\xb6\xc3\x9f"
       "e.txt"},

      {"remove from the start", Remove("1", "8", true, false), "/p/Holiday 2004.jpg", true,
       "2004.jpg"},
      {"remove backwards", Remove("4", "4", true, true), "/p/Holiday 2004.jpg", true,
       "Holiday .jpg"},
      {"remove the last character", Remove("1", "3", true, true), "/p/Holiday 2004.jpg", true,
       "Holiday 200.jpg"},
      {"remove beyond the end", Remove("20", "5", true, false), "/p/Holiday 2004.jpg", true,
       "Holiday 2004.jpg"},
      {"remove in the joined name", Remove("2", "3", false, true), "/p/a.jpeg", true, "a.jp"},
      {"a start that is not a number", Remove("1x", "3", true, false), "/p/abc.txt", true,
       "abc.txt"},
      {"length 0", Remove("1", "0", true, false), "/p/abc.txt", true, "abc.txt"},
      {"remove counts characters", Remove("2", "1", true, false), "/p/\xc3\x86r\xc3\xb8.txt", true,
       "\xc3\x86\xc3\xb8.txt"},
      {"an invalid byte is one character", Remove("1", "1", true, false), "/p/\xff\xc3\xa5.txt",
       true, "\xc3\xa5.txt"},
      {"a huge length", Remove("2", "99999999999999999999999", true, false), "/p/abc.txt", true,
       "a.txt"},

      {"add at a position", Add("6", "_new", true, false), "/p/photo.jpg", true, "photo_new.jpg"},
      {"add backwards", Add("1", "_new", true, true), "/p/photo.jpg", true, "photo_new.jpg"},
      {"add backwards before the last two", Add("3", "-", true, true), "/p/photo.jpg", true,
       "pho-to.jpg"},
      {"add beyond the end", Add("9", "x", true, false), "/p/photo.jpg", true, "photox.jpg"},
      {"add at 0", Add("0", "x", true, false), "/p/photo.jpg", true, "xphoto.jpg"},
      {"add into the joined name", Add("7", "x", false, false), "/p/photo.jpg", true, "photo.xjpg"},
      {"add counts characters", Add("2", "-", true, false), "/p/\xc3\xa5\xc3\xa6.txt", true,
       "\xc3\xa5-\xc3\xa6.txt"},
      {"position not a number", Add("", "x", true, false), "/p/photo.jpg", true, "photo.jpg"},

      {"replace each part", Replace("a/b", "x", false, false), "/p/Abba.txt", true, "xxxx.txt"},
      {"replace case sensitive", Replace("a", "x", true, false), "/p/Abba.txt", true, "Abbx.txt"},
      {"replace into the extension", Replace(".jpg", ".jpeg", false, false), "/p/x.jpg", true,
       "x.jpeg"},
      {"replace nothing", Replace("", "y", false, false), "/p/x.jpg", true, "x.jpg"},
      {"replace in the name part only", Replace("t", "_", false, true), "/p/txt.txt", true,
       "_x_.txt"},
      {"a trailing slash leaves the last part out", Replace("a/", "x", true, false), "/p/a/b.txt",
       true, "b.txt"},
      {"letters of other alphabets in either case", Replace("\xc3\x89t\xc3\xa9", "x", false, false),
       "/p/\xc3\xa9T\xc3\x89.txt", true, "x.txt"},
      {"never half a character", Replace("\xa5", "x", true, false), "/p/\xc3\xa5\xa5.txt", true,
       "\xc3\xa5x.txt"},
      {"replace with a tag", Replace("x", "<Name>", false, false), "/p/axb", true, "aaxbb"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(NewNameOf(c.Settings, c.Path, c.IsFile), c.Expected) << c.Case;
  }
}

TEST(TextMethods, AddExpandsItsTextPerEntry) {
  std::vector<FileEntry> entries;
  for (int i = 0; i < 12; ++i) entries.push_back(MakeEntry("/p/a.jpg", true, 0));
  const auto results = RunMethod(Add("1", "<IncNr:1>_", true, false), entries);
  EXPECT_EQ(results[0].first, "01_a.jpg");
  EXPECT_EQ(results[11].first, "12_a.jpg");
}

TEST(TextMethods, ListGivesOneLinePerEntryThen108) {
  RenameSettings s;
  s.Method = MethodId::List;
  s.NameList = "one.txt\r\ntwo.txt\n";
  const auto results = RunMethod(
      s, {MakeEntry("/p/a", true, 0), MakeEntry("/p/b", true, 0), MakeEntry("/p/c", true, 0)});
  EXPECT_EQ(results[0], (std::pair<std::string, int>{"one.txt", 100}));
  EXPECT_EQ(results[1], (std::pair<std::string, int>{"two.txt", 100}));
  EXPECT_EQ(results[2].second, 108);

  s.NameList = "<Name>_copy.<Ext>";
  EXPECT_EQ(NewNameOf(s, "/p/song.mp3"), "song_copy.mp3");
  s.NameList = "ok\n<bad";
  EXPECT_EQ(RunMethod(s, {MakeEntry("/p/a", true, 0)})[0].second, 110);
}

TEST(TextMethods, TextsThatFailTheirCheckRefuseThePass) {
  RenameSettings separators = NewCase(kCaseUpper, kApplyBoth);
  separators.WordSeparators = "<";
  EXPECT_EQ(PreparedMethod(separators, 1).Status(), 110);
  EXPECT_EQ(PreparedMethod(Replace("a", "<", false, false), 1).Status(), 100);
  // The prepared last search text decides over the replacement.
  EXPECT_EQ(PreparedMethod(Replace("a<", "x", false, false), 1).Status(), 110);
  EXPECT_EQ(PreparedMethod(Replace("a</b", "x", false, false), 1).Status(), 100);
  EXPECT_EQ(PreparedMethod(Remove("1", "1", true, false), 1).Status(), 100);
}

TEST(TextMethods, AReplacementThatFeedsTheNextSearchStopsGrowing) {
  std::string find = "a";
  for (int i = 0; i < 200; ++i) find += "/a";
  const auto results =
      RunMethod(Replace(find.c_str(), "aa", true, true), {MakeEntry("/p/a.txt", true, 0)});
  // Every later search must not add to a name that is already far too long.
  EXPECT_GT(results[0].first.size(), 255u);
  EXPECT_LT(results[0].first.size(), 256u << 10);
}

TEST(TextMethods, TagCodesBecomeTheStatus) {
  const auto results =
      RunMethod(Add("1", "<IMG Width>", true, false), {MakeEntry("/p/a.jpg", true, 0)});
  EXPECT_EQ(results[0], (std::pair<std::string, int>{"a.jpg", 111}));
  EXPECT_EQ(CombineStatus(100, 112), 112);
  EXPECT_EQ(CombineStatus(111, 113), 113);
  EXPECT_EQ(CombineStatus(113, 111), 113);
  EXPECT_EQ(CombineStatus(112, 100), 112);
}

TEST(Utf8Text, CharactersAndInvalidBytes) {
  const struct {
    const char* Text;
    std::size_t Count;
  } cases[] = {
      {"", 0},
      {"abc", 3},
      {"\xc3\xa5", 1},
      {"\xe2\x82\xac", 1},
      {"\xf0\x9f\x98\x80", 1},
      {"\xc3", 1},
      {"\xe0\x80\x80", 3},  // overlong: three bytes of their own
      {"\xed\xa0\x80", 3},  // a surrogate is not a character
      {"\xc3\xa5\xff", 2},
  };
  for (const auto& c : cases) EXPECT_EQ(CharStarts(c.Text).size() - 1, c.Count) << c.Text;
}

}  // namespace
}  // namespace velto::engine
