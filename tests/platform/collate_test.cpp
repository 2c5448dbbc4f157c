#include "platform/collate.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <clocale>

namespace velto::platform {
namespace {

// Sorting computes each text's collation key once; the order must be the one the comparison of
// two texts gives, in every locale the machine has.
TEST(SortNoCase, OrdersAsCompareNoCase) {
  const std::vector<std::string> texts = {
      "b.txt", "B.txt", "a.txt", "A.TXT", "\xc3\x84pfel",      "\xc3\xa4pfel", "a10", "a9",
      "_x",    "x_",    "\xff",  "\xc3",  "\xc3\xa9t\xc3\xa9", "Ete",          "ete", "",
      "/d/a",  "/d/B",  "-",
  };
  const std::string before = std::setlocale(LC_ALL, nullptr);
  for (const char* locale : {"C", "C.UTF-8", "en_US.UTF-8", "de_DE.UTF-8", "sv_SE.UTF-8"}) {
    if (std::setlocale(LC_ALL, locale) == nullptr) continue;
    SCOPED_TRACE(locale);
    std::vector<std::string> sorted = texts;
    SortNoCase(sorted);
    std::vector<std::string> expected = texts;
    std::sort(expected.begin(), expected.end(),
              [](const std::string& a, const std::string& b) { return CompareNoCase(a, b) < 0; });
    EXPECT_EQ(sorted, expected);
  }
  std::setlocale(LC_ALL, before.c_str());
}

}  // namespace
}  // namespace velto::platform
