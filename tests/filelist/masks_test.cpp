// SPDX-License-Identifier: GPL-3.0-or-later
#include "filelist/masks.h"

#include <gtest/gtest.h>

namespace velto::filelist {
namespace {

bool MatchesMask(std::string_view mask, std::string_view name) {
  auto parsed = Mask::Parse(mask);
  EXPECT_TRUE(std::holds_alternative<Mask>(parsed)) << mask;
  return std::holds_alternative<Mask>(parsed) && std::get<Mask>(parsed).Matches(name);
}

TEST(Masks, MatchWholeNamesWithoutRegardToCase) {
  struct Case {
    const char* Mask;
    const char* Name;
    bool Matches;
  } const cases[] = {
      // "*.*" alone takes every name; in a longer mask the dot is a dot.
      {"*.*", "README", true},
      {"*.*", "a.txt", true},
      {"*.**", "README", false},
      {"a*.*", "abc", false},
      {"*", "README", true},
      {"*.txt", "a.txt.bak", false},
      {"*.TXT", "a.txt", true},
      {"*.jpg", "A.JPG", true},
      {"[a-c]*", "Apple.txt", true},
      {"[a-c]*", "cat", true},
      {"[a-c]*", "dog.txt", false},
      {"[!a-c]*", "dog.txt", true},
      {"[!a-c]*", "Apple.txt", false},
      {"?.txt", "ab.txt", false},
      {"??.txt", "ab.txt", true},
      {"*?.txt", ".txt", true},
      {"a*b*c", "aXbYbZc", true},
      {"a*b*c", "aXbYbZ", false},
      {"", "a", false},
      {" *.png", "b.png", false},
      {" *.png", " b.png", true},
      {"?", "é", true},
      {"??", "é", false},
      {"?.txt", "\xff.txt", true},
      {"*é.txt", "ééé.txt", true},
      {"*[ä-ö]x", "aöäx", true},
      {"*?x", "é\xffé", false},
      {"[abc]", "]", false},
      {"[a-]", "-", true},
      {"[a-]", "b", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(MatchesMask(c.Mask, c.Name), c.Matches) << c.Mask << " / " << c.Name;
  }
}

TEST(Masks, InvalidMasksTellWhere) {
  struct Case {
    const char* Mask;
    int Position;
  } const cases[] = {
      {"[abc", 5},
      {"*.[jp", 6},
      {"[-a]", 2},
      {"[!-a]", 3},
      {"*0123456789012345678901234567890", 32},
  };
  for (const auto& c : cases) {
    auto parsed = Mask::Parse(c.Mask);
    ASSERT_TRUE(std::holds_alternative<MaskError>(parsed)) << c.Mask;
    const auto& error = std::get<MaskError>(parsed);
    EXPECT_EQ(error.Position, c.Position) << c.Mask;
    EXPECT_EQ(error.Message(), "'" + std::string(c.Mask) + "' is an invalid mask at (" +
                                   std::to_string(c.Position) + ")");
  }
  EXPECT_TRUE(std::holds_alternative<Mask>(Mask::Parse("*012345678901234567890123456789")));
}

TEST(Masks, SplitAsTyped) {
  EXPECT_EQ(SplitMasks(""), (std::vector<std::string>{"*.*"}));
  EXPECT_EQ(SplitMasks("*.jpg;*.png"), (std::vector<std::string>{"*.jpg", "*.png"}));
  EXPECT_EQ(SplitMasks("*.jpg; *.png;"), (std::vector<std::string>{"*.jpg", " *.png"}));
  EXPECT_EQ(SplitMasks("a;;b"), (std::vector<std::string>{"a", "", "b"}));
}

}  // namespace
}  // namespace velto::filelist
