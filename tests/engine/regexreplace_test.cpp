// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/regexreplace.h"

#include <gtest/gtest.h>

#include "engine/errortexts.h"
#include "engine/renamepass.h"
#include "engine/runtexts.h"
#include "engine/textmethods.h"
#include "support/temptree.h"

namespace velto::engine {
namespace {

RenameSettings Replace(const char* find, const char* with, bool regex, bool caseSensitive = false,
                       bool ignoreExtension = false) {
  RenameSettings s;
  s.Method = MethodId::Replace;
  s.FindText = find;
  s.ReplaceText = with;
  s.ReplaceRegex = regex;
  s.ReplaceCaseSensitive = caseSensitive;
  s.ReplaceIgnoreExtension = ignoreExtension;
  return s;
}

std::pair<std::string, int> NameAndStatus(const RenameSettings& settings, const char* path) {
  PreparedMethod method(settings, 1);
  int status = method.Status();
  if (status != kCodeOk) return {"", status};
  FileEntry entry = MakeEntry(path, true, 0);
  std::string name = method.NewNameOf(entry, 0, status);
  return {name, status};
}

TEST(RegexReplace, NewNames) {
  const struct {
    const char* Case;
    RenameSettings Settings;
    const char* Path;
    const char* Expected;
  } cases[] = {
      // With the option off, the designed texts keep their meaning.
      {"off: the find text is plain text", Replace("a.c", "x", false), "/p/abc a.c.txt",
       "abc x.txt"},
      {"off: \"/\" separates search texts", Replace("a/b", "x", false), "/p/Abba.txt", "xxxx.txt"},
      {"off: $1 is plain text", Replace("b", "$1", false), "/p/ab.txt", "a$1.txt"},
      {"on: a character class", Replace("[0-9]+", "#", true), "/p/IMG_0042 copy 2.jpg",
       "IMG_# copy #.jpg"},
      {"on: numbered groups", Replace("^(\\w+)-(\\w+)", "$2-$1", true), "/p/artist-title.mp3",
       "title-artist.mp3"},
      {"on: a named group", Replace("(?<year>\\d{4})-(\\d\\d)", "${2}_${year}", true),
       "/p/2004-07 trip.jpg", "07_2004 trip.jpg"},
      {"on: \"/\" is part of the expression", Replace("a/b", "x", true), "/p/ab.txt", "ab.txt"},
      {"on: case-insensitive by default, for any letter", Replace("\xc3\xa9t\xc3\xa9", "x", true),
       "/p/\xc3\x89T\xc3\x89.txt", "x.txt"},
      {"on: case sensitive", Replace("a", "x", true, true), "/p/Abba.txt", "Abbx.txt"},
      {"on: ignore extension", Replace("t", "_", true, false, true), "/p/txt.txt", "_x_.txt"},
      {"on: an empty match inserts between characters", Replace("x*", "-", true), "/p/ab", "-a-b-"},
      // After an empty match the search goes on a whole character later, never inside one.
      {"on: empty matches around a character of two bytes", Replace("\\b|x", "-", true),
       "/p/\xc3\xa9", "-\xc3\xa9-"},
      {"on: a group that took no part is empty", Replace("(a)|b", "[$1]", true), "/p/ab", "[a][]"},
      {"on: $$ is a dollar sign", Replace("b", "$$", true), "/p/ab", "a$"},
      {"on: tags in the replacement", Replace("^(.)", "<Name>$1", true), "/p/ab", "abab"},
      {"on: a tag giving \"$1\" stays text", Replace("b", "<Name>", true), "/p/$1b", "$1$1b"},
      {"on: bytes outside UTF-8 are kept", Replace("b", "x", true),
       "/p/\xff"
       "b\xfe",
       "\xffx\xfe"},
      {"on: a character matches whole", Replace("^.", "x", true), "/p/\xc3\xa5z", "xz"},
      {"on: an empty expression replaces nothing", Replace("", "x", true), "/p/ab", "ab"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(NameAndStatus(c.Settings, c.Path), (std::pair<std::string, int>{c.Expected, 100}))
        << c.Case;
  }
}

TEST(RegexReplace, AnInvalidExpressionIs110WithItsErrorInTheStatusText) {
  EntryList list;
  list.Entries.push_back(MakeEntry("/nonexistent/a.txt", true, 0));
  list.Entries.push_back(MakeEntry("/nonexistent/b.txt", true, 0));
  const ErrorTexts texts;
  const struct {
    RenameSettings Settings;
    const char* Message;
  } cases[] = {
      {Replace("(a", "x", true),
       "Status: Regular expression: missing closing parenthesis at "
       "character 3"},
      {Replace("(a)", "$2", true),
       "Status: Regular expression: the replacement names the group "
       "\"2\", which the expression lacks"},
      {Replace("a", "${nope}", true),
       "Status: Regular expression: the replacement names the "
       "group \"nope\", which the expression lacks"},
  };
  for (const auto& c : cases) {
    const PassCounts counts = RunRenamePass(list, {.Settings = c.Settings, .Texts = texts});
    EXPECT_EQ(list.Entries[0].ErrorCode, 110) << c.Message;
    EXPECT_EQ(list.Entries[1].ErrorCode, 110) << c.Message;
    EXPECT_EQ(PassStatusText(counts.ErrorCount, counts.MethodError), c.Message);
  }
  // Off, the same texts are plain and valid.
  const RenameSettings off = Replace("(a", "x", false);
  RunRenamePass(list, {.Settings = off, .Texts = texts});
  EXPECT_NE(list.Entries[0].ErrorCode, 110);
}

// PCRE2 gives up on these names (its match limit); the entries before and after are renamed.
TEST(RegexReplace, ANameTooCostlyToMatchIs110ForThatEntryAlone) {
  test::TempTree tree;
  const std::string xs = tree.File(std::string(40, 'x'));
  const std::string xsText = tree.File(std::string(40, 'x') + ".txt");
  const std::string as = tree.File(std::string(40, 'a') + "b");
  const struct {
    const char* Case;
    RenameSettings Settings;
    std::vector<std::string> Paths;
    std::vector<int> Codes;
    std::vector<std::string> Costly;
  } cases[] = {
      {"nested repeats before a digit",
       Replace("(x+)+\\d", "y", true),
       {tree.File("ax1"), xs, tree.File("x2"), xsText, tree.File("b")},
       {100, 110, 100, 110, 100},
       {xs, xsText}},
      {"nested repeats before the end",
       Replace("(a+)+$", "c", true),
       {as, tree.File("a.txt")},
       {110, 100},
       {as}},
      {"off: the same text is plain",
       Replace("(x+)+\\d", "y", false),
       {xs, tree.File("b")},
       {100, 100},
       {}},
  };
  const ErrorTexts texts;
  for (const auto& c : cases) {
    EntryList list;
    for (const auto& path : c.Paths) list.Entries.push_back(MakeEntry(path, true, 0));
    const PassCounts counts = RunRenamePass(list, {.Settings = c.Settings, .Texts = texts});
    std::vector<int> codes;
    std::vector<std::string> costly;
    for (const auto& entry : list.Entries) {
      codes.push_back(entry.ErrorCode);
      if (entry.ExpressionGaveUp) costly.push_back(entry.FullPath);
    }
    EXPECT_EQ(codes, c.Codes) << c.Case;
    EXPECT_EQ(costly, c.Costly) << c.Case;
    EXPECT_EQ(counts.CostlyPaths, c.Costly) << c.Case;
    EXPECT_EQ(counts.CostlyMatches, c.Costly.size()) << c.Case;
    EXPECT_EQ(counts.MethodError, "") << c.Case;
  }
  // The next pass, with an expression that matches at once, clears the mark.
  EntryList list;
  list.Entries.push_back(MakeEntry(xs, true, 0));
  RunRenamePass(list, {.Settings = Replace("(x+)+\\d", "y", true), .Texts = texts});
  RunRenamePass(list, {.Settings = Replace("^x", "y", true), .Texts = texts});
  EXPECT_FALSE(list.Entries[0].ExpressionGaveUp);
  EXPECT_EQ(list.Entries[0].ErrorCode, 100);
}

}  // namespace
}  // namespace velto::engine
