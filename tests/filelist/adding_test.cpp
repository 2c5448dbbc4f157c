// SPDX-License-Identifier: GPL-3.0-or-later
#include "filelist/adding.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include "platform/fs.h"
#include "support/temptree.h"

namespace velto::filelist {
namespace {

using test::TempTree;

engine::EntryList FilesList() {
  engine::EntryList list;
  list.Columns = {{"Name", -1}, {"Size", 0}, {"Directory", 1}};
  return list;
}

engine::EntryList FoldersList() {
  engine::EntryList list;
  list.IsFileList = false;
  return list;
}

std::vector<std::string> Paths(const engine::EntryList& list) {
  std::vector<std::string> out;
  for (const auto& e : list.Entries) out.push_back(e.FullPath);
  return out;
}

// A batch looks paths up in one listing per folder; each path must still qualify exactly when
// a look-up of its own says so.
TEST(AddOnePath, FolderListingsAdmitWhatLookUpsAdmit) {
  TempTree tree;
  tree.File("d/file.txt");
  tree.Folder("d/sub");
  ASSERT_EQ(symlink("file.txt", tree.Path("d/to-file").c_str()), 0);
  ASSERT_EQ(symlink("sub", tree.Path("d/to-sub").c_str()), 0);
  ASSERT_EQ(symlink("nowhere", tree.Path("d/dangling").c_str()), 0);
  const std::string d = tree.Path("d");
  const std::vector<std::string> paths = {
      d + "/file.txt",   d + "/sub",      d + "/to-file",   d + "/to-sub",    d + "/dangling",
      d + "/absent",     d + "/FILE.TXT", d + "/file.txt/", d + "/sub/",      d + "/sub//",
      d + "/./file.txt", d + "/sub/..",   d + "/.",         d + "//file.txt", "/",
  };
  for (const bool files : {true, false}) {
    for (const auto& path : paths) {
      SCOPED_TRACE(path + (files ? " (Files)" : " (Folders)"));
      engine::EntryList alone = files ? FilesList() : FoldersList();
      engine::EntryList listed = files ? FilesList() : FoldersList();
      platform::FolderListings listings(0);
      EXPECT_EQ(AddOnePath(listed, path, &listings), AddOnePath(alone, path));
      EXPECT_EQ(Paths(listed), Paths(alone));
    }
  }
}

TEST(SplitPathLines, EveryLineBreakKind) {
  EXPECT_EQ(SplitPathLines("a\r\nb\rc\nd"), (std::vector<std::string>{"a", "b", "c", "d"}));
  EXPECT_EQ(SplitPathLines("a\n\nb\r\n"), (std::vector<std::string>{"a", "", "b"}));
  EXPECT_EQ(SplitPathLines("\r\r\nx\n\r"), (std::vector<std::string>{"", "", "x", ""}));
  EXPECT_TRUE(SplitPathLines("").empty());
}

TEST(AddPaths, FilesOnceInBatchOrder) {
  TempTree tree;
  const std::string b = tree.File("x/b.txt");
  const std::string a = tree.File("x/A.TXT");
  tree.Folder("x/folder");
  auto list = FilesList();
  EXPECT_EQ(AddPaths(list, b + "\n" + a + "\r\n" + b + "\n\n" + tree.Path("x/folder") + "\n" +
                               tree.Path("x/missing")),
            2u);
  EXPECT_EQ(Paths(list), (std::vector<std::string>{b, a}));
  EXPECT_EQ(AddPaths(list, a), 0u);
  EXPECT_EQ(list.Entries.size(), 2u);

  const auto& e = list.Entries[1];
  EXPECT_TRUE(e.IsFile);
  EXPECT_EQ(e.BaseName(), "A");
  EXPECT_EQ(e.Ext(), "TXT");
  EXPECT_EQ(e.Caption, "A");
  EXPECT_EQ(e.Size, -1);
  EXPECT_EQ(e.Cells.size(), 2u);
}

TEST(AddPaths, PathsDifferingInCaseAreDifferentFiles) {
  TempTree tree;
  const std::string lower = tree.File("a.txt");
  const std::string upper = tree.File("A.txt");
  auto list = FilesList();
  EXPECT_EQ(AddPaths(list, lower + "\n" + upper), 2u);
}

TEST(AddPaths, FoldersLoseTheirTrailingSlashes) {
  TempTree tree;
  const std::string data = tree.Folder("My.Data");
  const std::string file = tree.File("f.txt");
  auto list = FoldersList();
  EXPECT_EQ(AddPaths(list, data + "/\n" + data + "\n" + file), 1u);
  ASSERT_EQ(list.Entries.size(), 1u);
  EXPECT_EQ(list.Entries[0].FullPath, data);
  EXPECT_EQ(list.Entries[0].BaseName(), "My.Data");
  EXPECT_EQ(list.Entries[0].Ext(), "Data");
  EXPECT_FALSE(list.Entries[0].IsFile);
  // A folder kept as "My.Data/" would have an empty name and be renamed into itself.
  EXPECT_EQ(AddPaths(list, data + "//"), 0u);
  auto root = FoldersList();
  EXPECT_EQ(AddPaths(root, "//"), 1u);
  EXPECT_EQ(root.Entries[0].FullPath, "/");
}

TEST(AddBatch, CancelRemovesOnlyWhatTheBatchAdded) {
  TempTree tree;
  auto list = FilesList();
  const std::string old = tree.File("old.txt");
  AddPaths(list, old);
  // The second path is a duplicate of the entry already listed.
  std::string text = tree.File("n0.txt") + "\n" + old + "\n";
  for (int i = 1; i < 49; ++i) text += tree.File("n" + std::to_string(i) + ".txt") + "\n";
  AddBatch batch(list, SplitPathLines(text));
  EXPECT_TRUE(batch.ShowsProgress());
  for (int i = 0; i < 3; ++i) batch.Step();
  EXPECT_EQ(batch.AddedCount(), 2u);
  EXPECT_EQ(list.Entries.size(), 3u);
  batch.Cancel();
  EXPECT_TRUE(batch.Finished());
  EXPECT_EQ(Paths(list), (std::vector<std::string>{old}));
  EXPECT_FALSE(list.HasPath(tree.Path("n0.txt")));
  // Removed paths can be added again.
  EXPECT_EQ(AddPaths(list, tree.Path("n1.txt")), 1u);
}

// The window keeps one spelling of each file: listed twice, a file would be renamed twice.
TEST(AddBatch, OneFileInSeveralSpellingsIsOneEntry) {
  TempTree tree;
  const std::string root = platform::ResolvedFolder(tree.Root()).value();
  const std::string a = root + "/d/a.txt";
  tree.File("d/a.txt");
  tree.File("x/y/b.txt");
  tree.File("x/b.txt");
  // "up/.." leads to the parent of the link's target, x, not back to the root.
  ASSERT_EQ(symlink("x/y", (root + "/up").c_str()), 0);
  const std::string here = platform::CurrentDirectory();
  ASSERT_EQ(chdir(root.c_str()), 0);
  auto list = FilesList();
  AddBatch batch(list, {"d/a.txt", "./d/a.txt", "d//a.txt", "d/../d/a.txt", a, root + "//d/a.txt",
                        "up/../b.txt", "x/b.txt", "up/b.txt"});
  while (batch.Step()) {
  }
  EXPECT_EQ(Paths(list), (std::vector<std::string>{a, root + "/x/b.txt", root + "/up/b.txt"}));
  // The entry's path is the key: once removed, any spelling adds it again.
  RemovePaths(list, {a});
  AddBatch again(list, {"./d/a.txt"});
  again.Step();
  EXPECT_TRUE(list.HasPath(a));
  ASSERT_EQ(chdir(here.c_str()), 0);
}

TEST(AddBatch, TenPathsShowNoProgress) {
  engine::EntryList list;
  EXPECT_FALSE(AddBatch(list, std::vector<std::string>(10)).ShowsProgress());
  EXPECT_TRUE(AddBatch(list, std::vector<std::string>(11)).ShowsProgress());
}

TEST(AddPaths, CancelFlagEndsTheBatch) {
  TempTree tree;
  auto list = FilesList();
  const std::string text = tree.File("a.txt") + "\n" + tree.File("b.txt");
  std::atomic<bool> cancel{false};
  std::size_t calls = 0;
  EXPECT_EQ(AddPaths(list, text, &cancel,
                     [&](std::size_t done, std::size_t total) {
                       ++calls;
                       EXPECT_EQ(total, 2u);
                       if (done == 1) cancel = true;
                     }),
            0u);
  EXPECT_EQ(calls, 1u);
  EXPECT_TRUE(list.Entries.empty());
  EXPECT_FALSE(list.HasPath(tree.Path("a.txt")));
}

}  // namespace
}  // namespace velto::filelist
