// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/rename.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "platform/fs.h"
#include "platform/paths.h"
#include "support/temptree.h"

namespace velto::platform {
namespace {

using RenameFunction = int (*)(const std::string&, const std::string&);

struct Variant {
  const char* Name;
  RenameFunction Rename;
};

class NoReplace : public testing::TestWithParam<Variant> {};

// A batch's way: the folder opened once, the entries named inside it.
int RenameInItsFolder(const std::string& oldPath, const std::string& newPath) {
  return RenamesInFolder(DirectoryPart(oldPath)).Rename(oldPath, newPath);
}

TEST_P(NoReplace, MovesToAFreeNameAndRefusesATakenOne) {
  const auto rename = GetParam().Rename;
  test::TempTree tree;
  const auto a = tree.File("a.txt", "A");
  const auto b = tree.File("b.txt", "B");
  const auto dir = tree.Folder("dir");
  tree.File("dir/inner.txt", "I");

  EXPECT_EQ(rename(a, b), EEXIST);
  EXPECT_EQ(rename(a, dir), EEXIST);
  EXPECT_EQ(rename(dir, b), EEXIST);
  EXPECT_EQ(ReadFile(a).value_or(""), "A");
  EXPECT_EQ(ReadFile(b).value_or(""), "B");

  EXPECT_EQ(rename(a, tree.Path("c.txt")), 0);
  EXPECT_FALSE(PathExists(a));
  EXPECT_EQ(ReadFile(tree.Path("c.txt")).value_or(""), "A");
  EXPECT_EQ(rename(dir, tree.Path("moved")), 0);
  EXPECT_EQ(ReadFile(tree.Path("moved/inner.txt")).value_or(""), "I");

  EXPECT_EQ(rename(tree.Path("gone.txt"), tree.Path("x.txt")), ENOENT);
  EXPECT_FALSE(PathExists(tree.Path("x.txt")));
}

INSTANTIATE_TEST_SUITE_P(Rename, NoReplace,
                         testing::Values(Variant{"Flag", RenameNoReplace},
                                         Variant{"Fallback", RenameWithoutNoReplaceFlag},
                                         Variant{"InFolder", RenameInItsFolder}),
                         [](const auto& param) { return std::string(param.param.Name); });

TEST(RenameNoReplace, CaseOnlyChangeAndItsLimits) {
  test::TempTree tree;
  const auto report = tree.File("Report.TXT", "R");
  EXPECT_EQ(RenameNoReplace(report, tree.Path("report.txt")), 0);
  EXPECT_EQ(ReadFile(tree.Path("report.txt")).value_or(""), "R");
  EXPECT_EQ(ListDirectory(tree.Root())->size(), 1u);
  EXPECT_EQ(RenameNoReplace(tree.Path("report.txt"), tree.Path("report.txt")), 0);

  // Two names of one file that differ only in case look like the case-insensitive situation;
  // the detour through a temporary name must give up and put the name back.
  const auto photo = tree.File("photo.jpg", "P");
  ASSERT_EQ(link(photo.c_str(), tree.Path("PHOTO.JPG").c_str()), 0);
  EXPECT_EQ(RenameNoReplace(photo, tree.Path("PHOTO.JPG")), EEXIST);
  EXPECT_TRUE(FileExists(photo));
  EXPECT_TRUE(FileExists(tree.Path("PHOTO.JPG")));
  EXPECT_EQ(ListDirectory(tree.Root())->size(), 3u);
}

TEST(RenamesInFolder, NamesTheInodeAndLeavesTwoNamesOfOneFileAlone) {
  test::TempTree tree;
  const auto photo = tree.File("photo.jpg", "P");
  ASSERT_EQ(link(photo.c_str(), tree.Path("PHOTO.JPG").c_str()), 0);
  const RenamesInFolder folder(tree.Root());
  EXPECT_EQ(folder.Rename(photo, tree.Path("PHOTO.JPG")), EEXIST);
  EXPECT_EQ(ListDirectory(tree.Root())->size(), 2u);
  EXPECT_EQ(folder.Rename(photo, tree.Path("p.jpg")), 0);
  EXPECT_EQ(folder.InodeOf(tree.Path("p.jpg")), InodeAt(tree.Path("p.jpg")));
  EXPECT_NE(folder.InodeOf(tree.Path("p.jpg")), 0u);
  EXPECT_EQ(folder.InodeOf(tree.Path("gone.jpg")), 0u);
  // A folder that cannot be opened leaves the whole paths in use.
  const RenamesInFolder missing(tree.Path("missing"));
  EXPECT_EQ(missing.Rename(tree.Path("p.jpg"), tree.Path("q.jpg")), 0);
  EXPECT_TRUE(FileExists(tree.Path("q.jpg")));
}

TEST(RenameNoReplace, NameTheFileSystemRejects) {
  test::TempTree tree;
  const auto a = tree.File("a.txt");
  EXPECT_EQ(RenameNoReplace(a, tree.Path(std::string(256, 'n'))), ENAMETOOLONG);
  EXPECT_TRUE(FileExists(a));
}

}  // namespace
}  // namespace velto::platform
