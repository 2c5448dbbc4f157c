// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/userstore.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/userstore.h"
#include "support/diskfull.h"
#include "support/temptree.h"

namespace velto::settings {
namespace {

using test::TempTree;

constexpr ScreenSize kScreen{1024, 768};

TEST(UserStore, LivesInTheDataFolderWhenOneIsGivenElseInTheConfigFolder) {
  const char* saved = std::getenv("VELTO_DATA_DIR");
  const std::string keep = saved != nullptr ? saved : "";
  setenv("VELTO_DATA_DIR", "/tmp/velto-data", 1);
  EXPECT_EQ(platform::UserStorePath(), "/tmp/velto-data/registry.ini");
  unsetenv("VELTO_DATA_DIR");
  setenv("XDG_CONFIG_HOME", "/tmp/cfg", 1);
  EXPECT_EQ(platform::UserStorePath(), "/tmp/cfg/Torvane/Velto.conf");
  unsetenv("XDG_CONFIG_HOME");
  if (saved != nullptr) setenv("VELTO_DATA_DIR", keep.c_str(), 1);
}

TEST(UserStore, FirstTimeUntilClosedOnce) {
  TempTree tree;
  IniStore store(tree.Path("config/Torvane/Velto.conf"));
  EXPECT_TRUE(IsFirstTime(store.Load()));
  MarkNotFirstTime(store);
  EXPECT_FALSE(IsFirstTime(store.Load()));
  store.Edit([](IniDocument& doc) { doc.WriteString("Velto", "firsttime", "2"); });
  EXPECT_TRUE(IsFirstTime(store.Load()));
}

TEST(UserStore, LegacyPlacementsAreUsedOnceAndDeleted) {
  struct Case {
    const char* Value;
    bool Centre;
    int Left;
    int Top;
  };
  const Case about[] = {{"10\r20\r", false, 10, 20},
                        {"-1\r-1\r", true, -1, -1},
                        {"-1\r5\r", false, -1, 5},
                        {"2000\r5\r", true, 2000, 5}};
  for (const auto& c : about) {
    TempTree tree;
    IniStore store(tree.File("registry.ini", std::string("[Velto]\nAbout=") + c.Value + "\n"));
    const LegacyPlacement p = TakeLegacyAboutPlacement(store, kScreen);
    EXPECT_TRUE(p.Found);
    EXPECT_EQ(p.Centre, c.Centre) << c.Value;
    EXPECT_EQ(p.Left, c.Left);
    EXPECT_EQ(p.Top, c.Top);
    EXPECT_FALSE(TakeLegacyAboutPlacement(store, kScreen).Found);
  }
  TempTree tree;
  IniStore store(tree.File("registry.ini", "[Velto]\nAddDir=-1\r5\r1\r\r\n"));
  LegacyPlacement p = TakeLegacyAddDirPlacement(store, kScreen);
  EXPECT_TRUE(p.Found);
  EXPECT_FALSE(p.Centre);
  EXPECT_EQ(p.Top, 5);
  EXPECT_TRUE(p.IncludeSubDirs);
  EXPECT_FALSE(store.Load().ValueExists("Velto", "AddDir"));
  store.Edit([](IniDocument& doc) { doc.WriteString("Velto", "AddDir", "-3"); });
  p = TakeLegacyAddDirPlacement(store, kScreen);
  EXPECT_TRUE(p.Centre);
  EXPECT_FALSE(p.IncludeSubDirs);
}

TEST(UserStore, ALegacyPlacementThatCannotBeDeletedIsStillUsed) {
  TempTree tree;
  IniStore store(tree.File("registry.ini", "[Velto]\nAbout=10\r20\r\nAddDir=30\r40\r1\r\n"));
  const test::DiskFull full;
  LegacyPlacement about;
  LegacyPlacement addDir;
  ASSERT_NO_THROW(about = TakeLegacyAboutPlacement(store, kScreen));
  ASSERT_NO_THROW(addDir = TakeLegacyAddDirPlacement(store, kScreen));
  EXPECT_TRUE(about.Found && addDir.Found);
  EXPECT_EQ(about.Top, 20);
  EXPECT_EQ(addDir.Left, 30);
  EXPECT_TRUE(addDir.IncludeSubDirs);
}

}  // namespace
}  // namespace velto::settings
