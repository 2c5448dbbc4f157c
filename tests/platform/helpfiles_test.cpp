// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/helpfiles.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

#include "support/temptree.h"

namespace velto::platform {
namespace {

TEST(HelpFiles, GuideBesideTheExecutableComesBeforeTheInstalledOne) {
  test::TempTree tree;
  const std::string bin = tree.Folder("usr/bin");
  EXPECT_EQ(HelpFolderFor(bin), tree.Path("usr/share/velto/help"));
  tree.Folder("usr/bin/help");
  EXPECT_EQ(HelpFolderFor(bin), tree.Path("usr/bin/help"));
}

// Root may write anything, so the question is asked by a child that gives up its rights.
bool AsNobody(const std::function<bool()>& question) {
  const pid_t child = fork();
  if (child == 0) {
    if (geteuid() == 0 &&
        (setresgid(65534, 65534, 65534) != 0 || setresuid(65534, 65534, 65534) != 0))
      _exit(99);
    _exit(question() ? 0 : 1);
  }
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST(HelpFiles, ClosedStatesGoToTheDataFolderWhenTheGuideCannotBeWritten) {
  if (geteuid() != 0) GTEST_SKIP() << "needs root to hand the folders to the user nobody";
  test::TempTree tree;
  chmod(tree.Root().c_str(), 0755);
  const std::string help = tree.Folder("help");
  const std::string menu = tree.File("help/menu.ini", "[about]\n");
  const std::string data = tree.Folder("data");
  chown(help.c_str(), 65534, 65534);
  chown(menu.c_str(), 65534, 65534);
  const auto stateFileIs = [&](const std::string& expected) {
    return AsNobody([&] { return GuideStateFile(help, data) == expected; });
  };
  EXPECT_TRUE(stateFileIs(menu)) << "a guide the user owns keeps its own states";
  chmod(menu.c_str(), 0444);
  EXPECT_TRUE(stateFileIs(data + "/help-menu.ini")) << "menu.ini read-only";
  chmod(menu.c_str(), 0644);
  chown(help.c_str(), 0, 0);
  chmod(help.c_str(), 0755);
  EXPECT_TRUE(stateFileIs(data + "/help-menu.ini")) << "the folder takes no temporary file";
}

TEST(HelpFiles, VersionLogIsTheFirstOfItsPlacesThatHoldsAFile) {
  struct Case {
    const char* Name;
    std::vector<std::string> Present;
    std::string Expected;
  };
  const std::vector<Case> cases = {
      {"none", {}, ""},
      {"only the data folder's", {"data/versions.txt"}, "data/versions.txt"},
      {"beside the program before doc/", {"doc/versions.txt", "versions.txt"}, "versions.txt"},
      {"doc/ before the help folder",
       {"help/versions.txt", "doc/versions.txt"},
       "doc/versions.txt"},
      {"help before help/doc", {"help/doc/versions.txt", "help/versions.txt"}, "help/versions.txt"},
      {"help/doc before the data folder",
       {"data/versions.txt", "help/doc/versions.txt"},
       "help/doc/versions.txt"},
      {"a folder of that name is no log", {"data/versions.txt/x"}, ""},
  };
  for (const Case& c : cases) {
    test::TempTree tree;
    for (const std::string& file : c.Present) tree.File(file, "1.1\n");
    const std::vector<std::string> places =
        VersionLogPlaces(tree.Root(), tree.Path("help"), tree.Path("data"));
    ASSERT_EQ(places.size(), 5u);
    EXPECT_EQ(FindVersionLog(places), c.Expected.empty() ? "" : tree.Path(c.Expected)) << c.Name;
  }
}

}  // namespace
}  // namespace velto::platform
