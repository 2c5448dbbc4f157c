// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/shorttext.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace velto::engine {
namespace {

// Texts on both sides of the 15 bytes held in place, through copies, moves and assignments,
// including one from a view of the text itself.
TEST(ShortText, KeepsTextsOfEveryLength) {
  static_assert(sizeof(ShortText) == 16);
  for (const std::string& text :
       {std::string(), std::string("a"), std::string(15, 'x'), std::string(16, 'y'),
        std::string("with\0nul", 8), std::string(300, 'z')}) {
    ShortText made(text);
    EXPECT_EQ(made, text);
    EXPECT_EQ(made.size(), text.size());
    EXPECT_EQ(made.empty(), text.empty());
    ShortText copy = made;
    ShortText moved = std::move(made);
    EXPECT_EQ(copy, text);
    EXPECT_EQ(moved, text);
    EXPECT_TRUE(made.empty());  // NOLINT(bugprone-use-after-move): a moved-from text is empty
    copy = std::string(20, 'q');
    copy = moved;
    EXPECT_EQ(copy, text);
    moved = moved.view().substr(text.size() / 2);
    EXPECT_EQ(moved, text.substr(text.size() / 2));
    copy = ShortText("other");
    EXPECT_EQ(copy, "other");
  }
}

}  // namespace
}  // namespace velto::engine
