// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/fs.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/clock.h"
#include "platform/paths.h"
#include "support/temptree.h"

namespace velto::platform {
namespace {

TEST(Paths, SplitsAtTheLastSlashOnly) {
  EXPECT_EQ(DirectoryPart("/a/b:c/d.txt"), "/a/b:c/");
  EXPECT_EQ(FileNamePart("/a/b:c/d.txt"), "d.txt");
  EXPECT_EQ(ParentFolder("/song.mp3"), "/");
  EXPECT_EQ(ParentFolder("/a/b"), "/a");
  EXPECT_EQ(DirectoryPart("plain"), "");
}

TEST(Paths, HoldingFolderNameOfAbsoluteAndRelativePaths) {
  const struct {
    const char* Path;
    const char* Current;
    const char* Name;
  } cases[] = {
      {"/d/Music/Live/song.mp3", "/x", "Live"},
      {"/song.mp3", "/x", ""},
      {"/d/Photos.2004", "/x", "d"},
      {"song.mp3", "/home/u/Music", "Music"},
      {"./song.mp3", "/home/u/Music", "Music"},
      {"Live/song.mp3", "/home/u/Music", "Live"},
      {"../Photos/a.jpg", "/home/u/Music", "Photos"},
      {"../../a.jpg", "/home/u", ""},
      {"/d//e/./f/../g.txt", "/x", "e"},
      {"a.txt", "/", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(HoldingFolderName(c.Path, c.Current), c.Name) << c.Path << " in " << c.Current;
  }
}

TEST(Paths, LexicallyNormalSpellsOnePathOneWay) {
  const struct {
    const char* Path;
    const char* Normal;
  } cases[] = {
      {"a.txt", "a.txt"},
      {"./a.txt", "a.txt"},
      {"d//a.txt", "d/a.txt"},
      {"d/../a.txt", "a.txt"},
      {"/x/./d/../a.txt", "/x/a.txt"},
      {"../a.txt", "../a.txt"},
      {"d/../../a", "../a"},
      {"/../a", "/a"},
      {"d/", "d"},
      {"", "."},
      {".", "."},
      {"/", "/"},
      {"/x/a.txt", "/x/a.txt"},
      {"/x/.a/..b/...", "/x/.a/..b/..."},
      {"/x/a/.", "/x/a"},
      {"/x/a/..", "/x"},
      {"x/a/", "x/a"},
      {"..", ".."},
  };
  for (const auto& c : cases) EXPECT_EQ(LexicallyNormal(c.Path), c.Normal) << c.Path;
}

// Every path of up to eight of "/", "." and "a": IsLexicallyNormal says whether it has parts, none
// of them empty, "." or "..", and then LexicallyNormal gives it back as it is.
TEST(Paths, IsLexicallyNormalKnowsEveryShortPath) {
  std::vector<std::string> paths = {""};
  for (std::size_t from = 0; from < paths.size() && paths[from].size() < 8; ++from) {
    for (const char c : {'/', '.', 'a'}) paths.push_back(paths[from] + c);
  }
  for (const std::string& path : paths) {
    const std::string_view parts =
        std::string_view(path).substr(!path.empty() && path.front() == '/' ? 1 : 0);
    bool normal = !parts.empty();
    for (std::size_t start = 0; normal && start <= parts.size();) {
      std::size_t end = parts.find('/', start);
      if (end == std::string_view::npos) end = parts.size();
      const std::string_view part = parts.substr(start, end - start);
      normal = !part.empty() && part != "." && part != "..";
      start = end + 1;
    }
    ASSERT_EQ(IsLexicallyNormal(path), normal) << path;
    if (normal) {
      ASSERT_EQ(LexicallyNormal(path), path);
    }
  }
}

TEST(Fs, ExistenceTellsFilesFromFolders) {
  test::TempTree tree;
  const auto file = tree.File("f.txt", "abc");
  const auto dir = tree.Folder("d");
  EXPECT_TRUE(FileExists(file));
  EXPECT_FALSE(DirExists(file));
  EXPECT_TRUE(DirExists(dir));
  EXPECT_FALSE(FileExists(dir));
  EXPECT_FALSE(PathExists(tree.Path("missing")));
  ASSERT_TRUE(LookUp(file));
  EXPECT_EQ(LookUp(file)->Size, 3);
}

TEST(Fs, HasSubfolderFindsAFolderOrALinkToOne) {
  test::TempTree tree;
  tree.File("files/a.txt");
  tree.Folder("nested/inner");
  tree.Folder("linked");
  tree.Folder("elsewhere");
  ASSERT_EQ(symlink(tree.Path("elsewhere").c_str(), tree.Path("linked/to").c_str()), 0);
  tree.Folder("empty");
  EXPECT_FALSE(HasSubfolder(tree.Path("files")));
  EXPECT_FALSE(HasSubfolder(tree.Path("empty")));
  EXPECT_FALSE(HasSubfolder(tree.Path("missing")));
  EXPECT_TRUE(HasSubfolder(tree.Path("nested")));
  EXPECT_TRUE(HasSubfolder(tree.Path("linked")));
}

TEST(Fs, SameEntryOnlyForTheEntryItself) {
  test::TempTree tree;
  const auto a = tree.File("a.txt");
  const auto b = tree.File("A.TXT");
  EXPECT_TRUE(IsSameEntry(a, a));
  // Two files that differ only in case are two files here.
  EXPECT_FALSE(IsSameEntry(a, b));
}

TEST(Fs, AtomicWriteReplacesContentAndLeavesNoTemporaryFile) {
  test::TempTree tree;
  const auto path = tree.File("settings.ini", "old");
  ASSERT_EQ(WriteFileAtomic(path, "new"), 0);
  EXPECT_EQ(ReadFile(path).value_or(""), "new");
  EXPECT_EQ(ListDirectory(tree.Root())->size(), 1u);
  EXPECT_NE(WriteFileAtomic(tree.Path("no/such/folder/x"), "x"), 0);
}

TEST(Fs, AtomicWriteThroughASymbolicLinkKeepsTheLink) {
  struct Case {
    const char* Link;
    const char* Target;   // what the link holds
    const char* Written;  // the file that must get the content, from the tree's root
  };
  const Case cases[] = {
      {"d/.hidden", "../shared/hidden", "shared/hidden"},
      {"d/chain", "link-to-file", "shared/file"},
      {"d/dangling", "../shared/not-yet", "shared/not-yet"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Link);
    test::TempTree tree;
    tree.File("shared/hidden", "old");
    tree.File("shared/file", "old");
    tree.Folder("d");
    ASSERT_EQ(symlink("../shared/file", tree.Path("d/link-to-file").c_str()), 0);
    ASSERT_EQ(symlink(c.Target, tree.Path(c.Link).c_str()), 0);
    ASSERT_EQ(WriteFileAtomic(tree.Path(c.Link), "new"), 0);
    struct stat st {};
    EXPECT_EQ(lstat(tree.Path(c.Link).c_str(), &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode)) << "the link itself must stay";
    EXPECT_EQ(ReadFile(tree.Path(c.Written)).value_or(""), "new");
    EXPECT_EQ(ListDirectory(tree.Path("d"))->size(), 2u);
  }
  test::TempTree tree;
  ASSERT_EQ(symlink("loop", tree.Path("loop").c_str()), 0);
  EXPECT_EQ(WriteFileAtomic(tree.Path("loop"), "x"), ELOOP);
}

TEST(Clock, EncodesDaysSince1899AndRoundTrips) {
  EXPECT_DOUBLE_EQ(EncodeDateTime({1899, 12, 30, 0, 0, 0, 0}), 0.0);
  EXPECT_DOUBLE_EQ(EncodeDateTime({2000, 1, 1, 12, 0, 0, 0}), 36526.5);
  const auto p = DecodeDateTime(EncodeDateTime({2004, 7, 9, 23, 59, 59, 999}));
  EXPECT_EQ(p.Year, 2004);
  EXPECT_EQ(p.Day, 9);
  EXPECT_EQ(p.Hour, 23);
  EXPECT_EQ(p.Second, 59);
  EXPECT_EQ(p.Millisecond, 999);
  FixClock(EncodeDateTime({2024, 2, 29, 8, 5, 3, 0}));
  EXPECT_EQ(DecodeDateTime(Now()).Month, 2);
  FixClock(std::nullopt);
}

}  // namespace
}  // namespace velto::platform
