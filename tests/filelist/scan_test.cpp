// SPDX-License-Identifier: GPL-3.0-or-later
#include "filelist/scan.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>

#include "filelist/startup.h"
#include "support/deepfolders.h"
#include "support/temptree.h"

namespace velto::filelist {
namespace {

using test::TempTree;

std::vector<std::string> Relative(const TempTree& tree, const std::vector<std::string>& paths) {
  std::vector<std::string> out;
  for (const auto& p : paths) out.push_back(p.substr(tree.Root().size() + 1));
  return out;
}

TEST(ScanDirectory, OwnFilesSortedThenSubfoldersDepthFirst) {
  TempTree tree;
  tree.File("d/b.png");
  tree.File("d/A.jpg");
  tree.File("d/c.txt");
  tree.File("d/sub/x.jpg");
  tree.File("d/sub/deeper/y.png");
  tree.File("d/.hidden.jpg");
  std::vector<std::string> out;
  ASSERT_FALSE(ScanDirectory(tree.Path("d"), true, SplitMasks("*.jpg;*.png"), out));
  EXPECT_EQ(Relative(tree, out), (std::vector<std::string>{"d/.hidden.jpg", "d/A.jpg", "d/b.png",
                                                           "d/sub/x.jpg", "d/sub/deeper/y.png"}));

  out.clear();
  ASSERT_FALSE(ScanDirectory(tree.Path("d") + "/", false, SplitMasks("*.jpg;*.png"), out));
  EXPECT_EQ(Relative(tree, out), (std::vector<std::string>{"d/.hidden.jpg", "d/A.jpg", "d/b.png"}));
}

TEST(ScanDirectory, DefaultMaskTakesNamesWithoutADot) {
  TempTree tree;
  tree.File("README");
  tree.File("Makefile");
  tree.File("a.txt");
  std::vector<std::string> out;
  ASSERT_FALSE(ScanDirectory(tree.Root(), false, SplitMasks(""), out));
  EXPECT_EQ(Relative(tree, out), (std::vector<std::string>{"a.txt", "Makefile", "README"}));
  out.clear();
  ASSERT_FALSE(ScanDirectory(tree.Root(), false, SplitMasks("*.txt;M*"), out));
  EXPECT_EQ(Relative(tree, out), (std::vector<std::string>{"a.txt", "Makefile"}));
}

TEST(ScanDirectory, InvalidMaskAddsNothing) {
  TempTree tree;
  tree.File("a.txt");
  std::vector<std::string> out;
  const auto error = ScanDirectory(tree.Root(), true, SplitMasks("*.txt;[abc"), out);
  ASSERT_TRUE(error);
  EXPECT_EQ(error->Message(), "'[abc' is an invalid mask at (5)");
  EXPECT_TRUE(out.empty());
}

TEST(ScanDirectory, MissingFolderAndLinkLoopsEnd) {
  TempTree tree;
  tree.File("d/a.txt");
  ASSERT_EQ(symlink("..", tree.Path("d/up").c_str()), 0);
  std::vector<std::string> out;
  ASSERT_FALSE(ScanDirectory(tree.Path("missing"), true, {"*"}, out));
  ASSERT_FALSE(ScanDirectory("", false, {"*"}, out));
  EXPECT_TRUE(out.empty());
  ASSERT_FALSE(ScanDirectory(tree.Path("d"), true, {"*.txt"}, out));
  EXPECT_EQ(Relative(tree, out), (std::vector<std::string>{"d/a.txt"}));
}

// Paths past PATH_MAX, which no call can name whole, and more levels than the walk keeps open
// at once: every file is listed, in order, and nothing is reported unread.
TEST(ScanDirectory, PathsOfAnyLengthAndDepthAreListedWhole) {
  TempTree tree;
  std::vector<std::string> expected = {tree.File("top.txt")};
  std::string folder = tree.Root();
  for (int level = 1; level <= 70; ++level) {
    folder += "/" + std::string(100, static_cast<char>('a' + level % 26));
    if (level % 5 == 0 || level > 62) expected.push_back(test::MakeFileAt(folder + "/f.txt"));
  }
  ASSERT_GT(expected.back().size(), std::size_t{7000});
  std::vector<std::string> out;
  std::vector<UnreadFolder> unread;
  ASSERT_FALSE(ScanDirectory(tree.Root(), true, {"*"}, out, &unread));
  EXPECT_EQ(out, expected);
  EXPECT_TRUE(unread.empty());
  // A folder deeper than PATH_MAX is scanned as the top folder too.
  out.clear();
  ASSERT_FALSE(ScanDirectory(folder, false, {"*"}, out, &unread));
  EXPECT_EQ(out, std::vector<std::string>{expected.back()});
  test::RemoveTree(tree.Path(std::string(100, 'b')));
}

TEST(ScanDirectory, AFolderThatCannotBeOpenedIsReported) {
  TempTree tree;
  std::vector<std::string> out;
  std::vector<UnreadFolder> unread;
  ASSERT_FALSE(ScanDirectory(tree.Path("missing"), true, {"*"}, out, &unread));
  ASSERT_EQ(unread.size(), 1u);
  EXPECT_EQ(unread[0].Path, tree.Path("missing"));
  EXPECT_EQ(unread[0].Error, ENOENT);
  EXPECT_TRUE(out.empty());
}

TEST(StartupPaths, FilesSortedThenFolderFiles) {
  TempTree tree;
  tree.File("b.txt");
  tree.File("a.txt");
  tree.File("folder/z.doc");
  tree.File("folder/Y.doc");
  tree.File("folder/README");
  tree.File("folder/sub/deep.txt");
  const std::string absolute = tree.File("elsewhere/c.txt");
  const auto batches =
      StartupPaths({"b.txt", "folder", "nothing", absolute, "a.txt"}, tree.Root() + "/");
  EXPECT_EQ(Relative(tree, batches.Files),
            (std::vector<std::string>{"a.txt", "b.txt", "elsewhere/c.txt"}));
  EXPECT_EQ(Relative(tree, batches.FolderFiles),
            (std::vector<std::string>{"folder/README", "folder/Y.doc", "folder/z.doc"}));
  EXPECT_TRUE(StartupPaths({}, tree.Root()).Files.empty());
}

TEST(StartupPaths, ExistingRelativeArgumentStaysRelative) {
  TempTree tree;
  tree.File("here/a.txt");
  char old[4096];
  ASSERT_NE(getcwd(old, sizeof old), nullptr);
  ASSERT_EQ(chdir(tree.Path("here").c_str()), 0);
  const auto batches = StartupPaths({"a.txt"}, tree.Root());
  ASSERT_EQ(chdir(old), 0);
  EXPECT_EQ(batches.Files, (std::vector<std::string>{"a.txt"}));
}

}  // namespace
}  // namespace velto::filelist
