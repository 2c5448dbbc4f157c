// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/celltexts.h"

#include <gtest/gtest.h>

namespace velto::engine {
namespace {

using Texts = std::vector<std::string>;

TEST(CellTexts, KeepsEachTextThroughEveryChange) {
  CellTexts cells;
  EXPECT_TRUE(cells.empty());
  cells.Set(2, "OK");
  EXPECT_EQ(cells, (Texts{"", "", "OK"}));
  cells.Set(0, "Prefix_1.jpg");
  // A text taken from the cells themselves.
  cells.Set(1, cells[0].substr(0, 6));
  EXPECT_EQ(cells, (Texts{"Prefix_1.jpg", "Prefix", "OK"}));
  cells.push_back(std::string(70000, 'x'));
  EXPECT_EQ(cells[3].size(), 70000u);
  cells.erase(1);
  EXPECT_EQ(cells.size(), 3u);
  EXPECT_EQ(cells[1], "OK");
  cells.resize(5);
  EXPECT_EQ(cells[4], "");
  cells.resize(1);
  EXPECT_EQ(cells, (Texts{"Prefix_1.jpg"}));
  EXPECT_NE(cells, (Texts{"Prefix_1.jpg", ""}));
  // Equal texts are equal cells, however they came about.
  EXPECT_EQ(cells, CellTexts({"Prefix_1.jpg"}));
  cells.resize(0);
  EXPECT_TRUE(cells.empty());
  EXPECT_EQ(cells, CellTexts());
}

}  // namespace
}  // namespace velto::engine
