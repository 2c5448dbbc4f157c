// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/placement.h"

#include <gtest/gtest.h>

namespace velto::settings {
namespace {

constexpr ScreenSize kScreen{1024, 768};
constexpr WindowKind kFixed{false, false};
constexpr WindowKind kResizable{true, true};

TEST(WindowPlacement, MissingPlaceCentresTheDesignedSize) {
  IniDocument ini;
  const WindowGeometry g =
      LoadWindowPlacement(ini, "About", {0, 0, 301, 200, false}, kFixed, kScreen);
  EXPECT_EQ(g.Left, 361);  // (1024 - 301) / 2, truncated
  EXPECT_EQ(g.Top, 284);
  EXPECT_EQ(g.Width, 301);
  // A window wider than the screen centres to a negative left, truncated toward zero.
  EXPECT_EQ(LoadWindowPlacement(ini, "About", {0, 0, 1027, 10, false}, kFixed, kScreen).Left, -1);
}

TEST(WindowPlacement, StoredPlaceIsUsedUnlessEntirelyOffTheScreen) {
  struct Case {
    int X;
    int Y;
    int Left;
    int Top;
  };
  const Case cases[] = {{5000, 10, 412, 10},
                        {-150, 10, -150, 10},
                        {-201, 10, 412, 10},
                        {10, 769, 10, 334},
                        {1024, 768, 1024, 768},
                        // Hand-edited extremes are judged without overflowing.
                        {2147483647, -2147483647 - 1, 412, 334}};
  for (const auto& c : cases) {
    IniDocument ini;
    ini.WriteInteger("wndset-Settings", "X", c.X);
    ini.WriteInteger("wndset-Settings", "Y", c.Y);
    const WindowGeometry g =
        LoadWindowPlacement(ini, "Settings", {0, 0, 200, 100, false}, kFixed, kScreen);
    EXPECT_EQ(g.Left, c.Left) << c.X << "," << c.Y;
    EXPECT_EQ(g.Top, c.Top) << c.X << "," << c.Y;
  }
}

TEST(WindowPlacement, ResizableWindowsKeepSizeAndState) {
  IniDocument ini;
  SaveWindowPlacement(ini, "Manual", {30, 40, 700, 500, false}, kResizable);
  EXPECT_EQ(ini.ReadSection("wndset-Manual"),
            (std::vector<std::string>{"W", "H", "State", "X", "Y"}));
  WindowGeometry g =
      LoadWindowPlacement(ini, "Manual", {0, 0, 600, 400, false}, kResizable, kScreen);
  EXPECT_EQ(g.Left, 30);
  EXPECT_EQ(g.Width, 700);
  EXPECT_FALSE(g.Maximised);
  // Closing maximised keeps the normal size for the next time.
  SaveWindowPlacement(ini, "Manual", {0, 0, 1024, 768, true}, kResizable);
  EXPECT_EQ(ini.ReadInteger("wndset-Manual", "W", 0), 700);
  g = LoadWindowPlacement(ini, "Manual", {0, 0, 600, 400, false}, kResizable, kScreen);
  EXPECT_TRUE(g.Maximised);
  // A fixed-size dialog stores its place only.
  SaveWindowPlacement(ini, "Patern", {5, 6, 300, 300, false}, kFixed);
  EXPECT_EQ(ini.ReadSection("wndset-Patern"), (std::vector<std::string>{"X", "Y"}));
}

}  // namespace
}  // namespace velto::settings
