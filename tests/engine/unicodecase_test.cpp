// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/unicodecase.h"

#include <gtest/gtest.h>

#include "engine/textmethods.h"

namespace velto::engine {
namespace {

std::string NewCaseOf(int mode, bool allLetters, const char* path, int applyTo = kApplyBoth) {
  RenameSettings s;
  s.Method = MethodId::NewCase;
  s.CaseMode = mode;
  s.ApplyTo = applyTo;
  s.CaseAllLetters = allLetters;
  PreparedMethod method(s, 1);
  FileEntry entry = MakeEntry(path, true, 0);
  int status = 100;
  return method.NewNameOf(entry, 0, status);
}

TEST(AllLetters, NewCase) {
  const struct {
    const char* Case;
    int Mode;
    bool All;
    const char* Path;
    const char* Expected;
  } cases[] = {
      {"off: upper touches A to Z only", kCaseUpper, false,
       "/p/\xc3\xa4"
       "b\xc3\xa9.txt",
       "\xc3\xa4"
       "B\xc3\xa9.TXT"},
      {"off: lower touches A to Z only", kCaseLower, false,
       "/p/\xc3\x84"
       "B.TXT",
       "\xc3\x84"
       "b.txt"},
      {"off: invert swaps the Nordic letters only", kCaseInvert, false, "/p/\xc3\x86\xc3\x89.txt",
       "\xc3\xa6\xc3\x89.TXT"},
      {"upper: \xc3\xa4 and \xc3\xa9", kCaseUpper, true,
       "/p/\xc3\xa4"
       "b\xc3\xa9.txt",
       "\xc3\x84"
       "B\xc3\x89.TXT"},
      {"upper: sharp s becomes SS", kCaseUpper, true,
       "/p/stra\xc3\x9f"
       "e.txt",
       "STRASSE.TXT"},
      {"lower: \xc3\x84", kCaseLower, true,
       "/p/\xc3\x84"
       "B.TXT",
       "\xc3\xa4"
       "b.txt"},
      {"lower: Greek final sigma", kCaseLower, true, "/p/\xce\x9f\xce\x94\xce\x9f\xce\xa3.txt",
       "\xce\xbf\xce\xb4\xce\xbf\xcf\x82.txt"},
      {"lower: Cyrillic", kCaseLower, true, "/p/\xd0\x9c\xd0\x98\xd0\xa0.txt",
       "\xd0\xbc\xd0\xb8\xd1\x80.txt"},
      {"invert: every letter", kCaseInvert, true, "/p/\xc3\x89t\xc3\xa9.txt",
       "\xc3\xa9T\xc3\x89.TXT"},
      {"upper first letter", kCaseUpperFirst, true, "/p/\xc3\xa9t\xc3\xa9.txt",
       "\xc3\x89t\xc3\xa9.Txt"},
      {"every word, the same separators", kCaseUpperWords, true,
       "/p/\xc3\xa9t\xc3\xa9_\xc3\xa0 paris.txt", "\xc3\x89t\xc3\xa9_\xc3\x80 Paris.Txt"},
      {"lower first letter in every word", kCaseLowerWords, true,
       "/p/\xc3\x89T\xc3\x89 \xc3\x80.TXT", "\xc3\xa9T\xc3\x89 \xc3\xa0.tXT"},
      {"bytes outside UTF-8 are kept", kCaseUpper, true,
       "/p/a\xff"
       "b.txt",
       "A\xff"
       "B.TXT"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(NewCaseOf(c.Mode, c.All, c.Path), c.Expected) << c.Case;
  }
  EXPECT_EQ(NewCaseOf(kCaseUpper, true, "/p/\xc3\xa4.\xc3\xa9", kApplyFilename),
            "\xc3\x84.\xc3\xa9");
}

}  // namespace
}  // namespace velto::engine
