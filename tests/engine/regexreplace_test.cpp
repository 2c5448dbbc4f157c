#include "engine/regexreplace.h"

#include <gtest/gtest.h>

#include "engine/errortexts.h"
#include "engine/renamepass.h"
#include "engine/runtexts.h"
#include "engine/textmethods.h"

namespace velto::engine {
namespace {

RenameSettings Replace(const char* find, const char* with, bool regex, bool caseSensitive = false,
                       bool ignoreExtension = false) {
  RenameSettings s;
  s.Method = kMethodReplace;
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

}  // namespace
}  // namespace velto::engine
