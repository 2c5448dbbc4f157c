// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/folderlistings.h"

#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "platform/fs.h"
#include "platform/texthash.h"
#include "support/temptree.h"

namespace velto::platform {
namespace {

using test::TempTree;

// Every kind of name a folder can hold gets the answer a look-up of its own gives.
TEST(FolderListings, AnswersAsALookUpOfEachName) {
  TempTree tree;
  tree.File("d/file.txt");
  tree.Folder("d/folder");
  tree.File("d/folder/inner.txt");
  ASSERT_EQ(symlink("folder", tree.Path("d/to-folder").c_str()), 0);
  ASSERT_EQ(symlink("file.txt", tree.Path("d/to-file").c_str()), 0);
  ASSERT_EQ(symlink("nowhere", tree.Path("d/dangling").c_str()), 0);
  FolderListings listings(0);
  const std::string dir = tree.Path("d/");
  for (const char* name : {"file.txt", "folder", "to-folder", "to-file", "dangling", "absent",
                           "FILE.TXT", ".", "..", "folder/inner.txt", "folder/absent"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(listings.KindAt(dir, name), KindAt(dir + name));
  }
  EXPECT_EQ(listings.KindAt(tree.Path("gone/"), "x"), PathKind::None);
}

// A folder is listed only after its first questions, so that a few entries of a large folder
// do not read all of it; until then, and after, the answers are the same.
TEST(FolderListings, ListsAFolderAfterItsFirstQuestions) {
  TempTree tree;
  tree.File("d/a.txt");
  FolderListings listings(2);
  const std::string dir = tree.Path("d/");
  EXPECT_EQ(listings.KindAt(dir, "a.txt"), PathKind::File);
  tree.File("d/b.txt");
  EXPECT_EQ(listings.KindAt(dir, "b.txt"), PathKind::File);
  EXPECT_EQ(listings.KindAt(dir, "a.txt"), PathKind::File);
  // Listed now: a name that appears afterwards is left to the rename to find.
  tree.File("d/c.txt");
  EXPECT_EQ(listings.KindAt(dir, "c.txt"), PathKind::None);
}

TEST(FolderListings, FollowsTheRenamesItIsTold) {
  TempTree tree;
  tree.File("d/a.txt");
  tree.File("d/sub/inner.txt");
  FolderListings listings(0);
  const std::string dir = tree.Path("d/");
  ASSERT_EQ(listings.KindAt(dir, "a.txt"), PathKind::File);
  ASSERT_EQ(listings.KindAt(dir + "sub/", "inner.txt"), PathKind::File);
  ASSERT_EQ(std::rename((dir + "a.txt").c_str(), (dir + "b.txt").c_str()), 0);
  listings.Renamed(dir, "a.txt", "b.txt", false);
  EXPECT_EQ(listings.KindAt(dir, "a.txt"), PathKind::None);
  EXPECT_EQ(listings.KindAt(dir, "b.txt"), PathKind::File);
  // A renamed folder's own listing names paths that are gone; another folder takes its name.
  ASSERT_EQ(std::rename((dir + "sub").c_str(), (dir + "old").c_str()), 0);
  listings.Renamed(dir, "sub", "old", true);
  tree.File("d/sub/other.txt");
  EXPECT_EQ(listings.KindAt(dir + "sub/", "inner.txt"), PathKind::None);
  EXPECT_EQ(listings.KindAt(dir + "sub/", "other.txt"), PathKind::File);
  EXPECT_EQ(listings.KindAt(dir, "old"), PathKind::Folder);
}

// Enough names and renames that the listing's table grows several times and passes over many
// names taken out; every name, old and new, is answered as the disk answers it.
TEST(FolderListings, FollowsThousandsOfRenamesInOneFolder) {
  TempTree tree;
  const std::string dir = tree.Path("d/");
  constexpr int kFiles = 3000;
  for (int i = 0; i < kFiles; ++i) tree.File("d/f" + std::to_string(i));
  FolderListings listings(0);
  ASSERT_EQ(listings.KindAt(dir, "f0"), PathKind::File);
  const auto rename = [&](const std::string& from, const std::string& to) {
    ASSERT_EQ(std::rename((dir + from).c_str(), (dir + to).c_str()), 0);
    listings.Renamed(dir, from, to, false);
  };
  for (int i = 0; i < kFiles; ++i) rename("f" + std::to_string(i), "g" + std::to_string(i));
  // Some go back to their first names, some on to a third.
  for (int i = 0; i < kFiles; i += 3) rename("g" + std::to_string(i), "f" + std::to_string(i));
  for (int i = 1; i < kFiles; i += 3) rename("g" + std::to_string(i), "h" + std::to_string(i));
  for (int i = 0; i < kFiles; ++i) {
    for (const char* prefix : {"f", "g", "h"}) {
      const std::string name = prefix + std::to_string(i);
      ASSERT_EQ(listings.KindAt(dir, name), KindAt(dir + name)) << name;
    }
  }
}

// Root reads every folder, so the check runs in a child that gives up its rights.
TEST(FolderListings, FoldersThatCannotBeListedOrSearchedAnswerAsLookUps) {
  if (geteuid() != 0) GTEST_SKIP() << "needs root to switch to an unprivileged user";
  TempTree tree;
  tree.File("search-only/a.txt");
  tree.File("read-only/b.txt");
  chmod(tree.Root().c_str(), 0755);
  chmod(tree.Path("search-only").c_str(), 0311);
  chmod(tree.Path("read-only").c_str(), 0644);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    if (setresgid(65534, 65534, 65534) != 0 || setresuid(65534, 65534, 65534) != 0) _exit(99);
    FolderListings listings(0);
    const std::string searchOnly = tree.Path("search-only/");
    const std::string readOnly = tree.Path("read-only/");
    const bool same = listings.KindAt(searchOnly, "a.txt") == PathKind::File &&
                      listings.KindAt(searchOnly, "x.txt") == PathKind::None &&
                      listings.KindAt(readOnly, "b.txt") == KindAt(readOnly + "b.txt");
    _exit(same ? 0 : 1);
  }
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  chmod(tree.Path("search-only").c_str(), 0755);
  chmod(tree.Path("read-only").c_str(), 0755);
}

// On a file system that ignores letter case, a name missing from the listing may still be
// taken by another spelling.
TEST(FolderListings, CaseFoldingFileSystemAnswersAsLookUps) {
  if (geteuid() != 0) GTEST_SKIP() << "mounting a FAT image needs root";
  TempTree tree;
  const std::string image = tree.Path("fat.img");
  const std::string mountPoint = tree.Folder("mnt");
  const std::string make = "command -v mkfs.vfat >/dev/null 2>&1 && truncate -s 2M '" + image +
                           "' && mkfs.vfat '" + image + "' >/dev/null 2>&1 && mount -o loop '" +
                           image + "' '" + mountPoint + "' 2>/dev/null";
  if (std::system(make.c_str()) != 0) GTEST_SKIP() << "this machine cannot loop-mount vfat";
  ASSERT_EQ(WriteFileAtomic(mountPoint + "/Photo.JPG", "x"), 0);
  FolderListings listings(0);
  const PathKind other = listings.KindAt(mountPoint + "/", "photo.jpg");
  const PathKind same = listings.KindAt(mountPoint + "/", "Photo.JPG");
  umount2(mountPoint.c_str(), MNT_DETACH);
  EXPECT_EQ(other, PathKind::File);
  EXPECT_EQ(same, PathKind::File);
}

// The tables of names and paths take the hash's low bits as the slot and its high bits as a
// check: texts that share bytes, as the names of one folder do, must not meet in either.
TEST(HashText, KeepsApartTextsThatShareTheirBytes) {
  std::vector<std::string> texts;
  for (std::size_t n = 0; n <= 40; ++n) texts.push_back(std::string(n, 'a'));
  for (std::size_t at = 0; at < 20; ++at) {
    std::string text(20, 'f');
    text[at] = 'g';
    texts.push_back(text);
  }
  texts.push_back("ab");
  texts.push_back("ba");
  std::set<std::uint32_t> lows;
  std::set<std::uint32_t> highs;
  for (const auto& text : texts) {
    const std::uint64_t hash = velto::platform::HashText(text);
    lows.insert(static_cast<std::uint32_t>(hash & 0xFFFFF));
    highs.insert(static_cast<std::uint32_t>(hash >> 44));
  }
  EXPECT_EQ(lows.size(), texts.size());
  EXPECT_EQ(highs.size(), texts.size());
}

}  // namespace
}  // namespace velto::platform
