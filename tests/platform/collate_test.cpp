// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/collate.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <clocale>

namespace velto::platform {
namespace {

// Besides letter case, accents and bytes that are no character: texts alike in their first
// eight bytes or more, texts that begin another, and texts that differ in case alone.
const std::vector<std::string> kTexts = {
    "b.txt",
    "B.txt",
    "a.txt",
    "A.TXT",
    "\xc3\x84pfel",
    "\xc3\xa4pfel",
    "a10",
    "a9",
    "_x",
    "x_",
    "\xff",
    "\xc3",
    "\xc3\xa9t\xc3\xa9",
    "Ete",
    "ete",
    "",
    "/d/a",
    "/d/B",
    "-",
    "f0000001.txt",
    "F0000001.TXT",
    "f00000010.txt",
    "f0000001",
    "f0000002.txt",
    "abcdefghij",
    "ABCDEFGHIJ1",
    "abcdefghij\xff",
    "\xc3\x84"
    "bcdefghij",
};

const char* const kLocales[] = {"C", "C.UTF-8", "en_US.UTF-8", "de_DE.UTF-8", "sv_SE.UTF-8"};

std::vector<std::string> SortedByCompare(std::vector<std::string> texts) {
  std::sort(texts.begin(), texts.end(),
            [](const std::string& a, const std::string& b) { return CompareNoCase(a, b) < 0; });
  return texts;
}

// Sorting computes each text's collation key once; the order must be the one the comparison of
// two texts gives, in every locale the machine has.
TEST(SortNoCase, OrdersAsCompareNoCase) {
  const std::string before = std::setlocale(LC_ALL, nullptr);
  for (const char* locale : kLocales) {
    if (std::setlocale(LC_ALL, locale) == nullptr) continue;
    SCOPED_TRACE(locale);
    std::vector<std::string> sorted = kTexts;
    SortNoCase(sorted);
    EXPECT_EQ(sorted, SortedByCompare(kTexts));
    for (const std::vector<std::string>& few :
         std::vector<std::vector<std::string>>{{}, {"x"}, {"a", "A"}, {"same", "same"}}) {
      std::vector<std::string> sortedFew = few;
      SortNoCase(sortedFew);
      EXPECT_EQ(sortedFew, SortedByCompare(few));
    }
  }
  std::setlocale(LC_ALL, before.c_str());
}

// A folder's names sort as their full paths compare, whatever the folder's own bytes.
TEST(SortNamesNoCase, OrdersAsTheirPaths) {
  const std::string before = std::setlocale(LC_ALL, nullptr);
  for (const char* locale : kLocales) {
    if (std::setlocale(LC_ALL, locale) == nullptr) continue;
    for (const std::string folder : {"/", "/d/", "/photos/\xc3\x84 trip \xff/"}) {
      SCOPED_TRACE(std::string(locale) + " " + folder);
      std::vector<std::string> paths;
      for (const auto& name : kTexts) paths.push_back(folder + name);
      std::vector<std::string_view> names(kTexts.begin(), kTexts.end());
      SortNamesNoCase(folder, names);
      std::vector<std::string> sorted;
      for (const auto name : names) sorted.push_back(folder + std::string(name));
      EXPECT_EQ(sorted, SortedByCompare(paths));
    }
  }
  std::setlocale(LC_ALL, before.c_str());
}

}  // namespace
}  // namespace velto::platform
