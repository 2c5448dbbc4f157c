// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/attributes.h"

#include <fcntl.h>
#include <grp.h>
#include <linux/msdos_fs.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <functional>

#include "platform/dosattrib.h"
#include "platform/fs.h"
#include "support/temptree.h"

namespace velto::platform {
namespace {

constexpr uid_t kNobody = 65534;

mode_t ModeOf(const std::string& path) {
  struct stat st {};
  stat(path.c_str(), &st);
  return st.st_mode & 07777;
}

std::string Xattr(const std::string& path, const char* name) {
  char buffer[512];
  const ssize_t n = getxattr(path.c_str(), name, buffer, sizeof buffer);
  return n < 0 ? std::string() : std::string(buffer, static_cast<std::size_t>(n));
}

bool HasUserXattrs(const std::string& folder) {
  const std::string probe = folder + "/.probe";
  if (WriteFileAtomic(probe, "") != 0) return false;
  const bool ok = setxattr(probe.c_str(), "user.velto-probe", "1", 1, 0) == 0;
  DeleteFile(probe);
  return ok;
}

// Runs the step in a child process as the unprivileged user nobody (root ignores permission
// bits) and gives back what it returned.
int AsNobody(const std::function<int()>& step) {
  const pid_t pid = fork();
  if (pid == 0) {
    if (geteuid() == 0 &&
        (setgroups(0, nullptr) != 0 || setresgid(kNobody, kNobody, kNobody) != 0 ||
         setresuid(kNobody, kNobody, kNobody) != 0)) {
      _exit(255);
    }
    _exit(step());
  }
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 254;
}

TEST(Attributes, ReadOnlyIsTheOwnersWritePermission) {
  test::TempTree tree;
  for (const std::string& path : {tree.File("f.txt", "x"), tree.Folder("d")}) {
    chmod(path.c_str(), 0664);
    ASSERT_EQ(WriteAttributes(path, kAttribReadOnly), 0) << path;
    EXPECT_EQ(ModeOf(path) & 0222, 0u) << path;
    EXPECT_EQ(ReadAttributes(path).value_or(0) & kAttribReadOnly, kAttribReadOnly) << path;
    ASSERT_EQ(WriteAttributes(path, 0), 0) << path;
    EXPECT_EQ(ModeOf(path), 0644u) << "only the owner gets write permission back: " << path;
    EXPECT_EQ(ReadAttributes(path).value_or(kAttribReadOnly) & kAttribReadOnly, 0u) << path;
  }
  EXPECT_EQ(ReadAttributes(tree.Folder("d")).value_or(0) & kAttribDirectory, kAttribDirectory);
  EXPECT_FALSE(ReadAttributes(tree.Path("gone")));
  EXPECT_EQ(WriteAttributes(tree.Path("gone"), kAttribReadOnly), ENOENT);
}

TEST(Attributes, HiddenEditsTheFoldersListAndKeepsItsOtherLines) {
  test::TempTree tree;
  const auto file = tree.File("a.txt");
  const auto list = tree.Path(".hidden");

  ASSERT_EQ(WriteAttributes(file, kAttribHidden), 0);
  EXPECT_EQ(ReadFile(list).value_or(""), "a.txt\n") << "the list is created";
  EXPECT_EQ(ReadAttributes(file).value_or(0) & kAttribHidden, kAttribHidden);
  ASSERT_EQ(WriteAttributes(file, 0), 0);
  EXPECT_EQ(ReadFile(list).value_or("?"), "");

  tree.File(".hidden", "x\r\na.txt.bak\n\nkeep me");
  ASSERT_EQ(WriteAttributes(file, kAttribHidden), 0);
  EXPECT_EQ(ReadFile(list).value_or(""), "x\r\na.txt.bak\n\nkeep me\na.txt\n");
  tree.File(".hidden", "one\na.txt\ntwo\na.txt");
  EXPECT_EQ(ReadAttributes(file).value_or(0) & kAttribHidden, kAttribHidden);
  ASSERT_EQ(WriteAttributes(file, 0), 0);
  EXPECT_EQ(ReadFile(list).value_or(""), "one\ntwo\n");
  EXPECT_EQ(ReadAttributes(file).value_or(kAttribHidden) & kAttribHidden, 0u);
}

// Anyone who may write a shared folder can put such a ".hidden" there: a FIFO would block the
// read until a writer came, a device such as /dev/zero would fill the memory.
TEST(Attributes, AHiddenListThatIsNoRegularFileNamesNothingAndStays) {
  test::TempTree tree;
  struct Case {
    const char* Name;
    std::function<int(const std::string& list)> Make;
    mode_t Type;
  };
  const Case cases[] = {
      {"fifo", [](const std::string& list) { return mkfifo(list.c_str(), 0644); }, S_IFIFO},
      {"zero", [](const std::string& list) { return symlink("/dev/zero", list.c_str()); }, S_IFLNK},
      {"folder", [](const std::string& list) { return mkdir(list.c_str(), 0755); }, S_IFDIR},
  };
  alarm(20);  // a blocked read fails the test instead of hanging it
  for (const auto& c : cases) {
    const std::string file = tree.File(std::string(c.Name) + "/a.txt");
    const std::string list = tree.Path(std::string(c.Name) + "/.hidden");
    ASSERT_EQ(c.Make(list), 0) << c.Name;
    EXPECT_EQ(ReadAttributes(file).value_or(99) & kAttribHidden, 0u) << c.Name;
    const auto names = HiddenNames::Read(tree.Path(c.Name));
    EXPECT_EQ(ReadAttributes(file, names).value_or(99) & kAttribHidden, 0u) << c.Name;
    EXPECT_NE(WriteAttributes(file, kAttribHidden), 0) << c.Name;
    struct stat st {};
    EXPECT_EQ(lstat(list.c_str(), &st), 0) << c.Name;
    EXPECT_EQ(st.st_mode & S_IFMT, c.Type) << c.Name << ": the list is left as it was";
  }
  alarm(0);
}

TEST(Attributes, HiddenNamesReadOnceAnswerAsTheListItself) {
  test::TempTree tree;
  tree.File(".hidden", "x\r\na.txt.bak\n\nkeep me\nlast");
  const HiddenNames names = HiddenNames::Read(tree.Root());
  for (const auto& [name, listed] : std::vector<std::pair<std::string, bool>>{{"a.txt.bak", true},
                                                                              {"keep me", true},
                                                                              {"last", true},
                                                                              {"x", false},
                                                                              {"a.txt", false},
                                                                              {"kee", false}}) {
    const std::string file = tree.File(name);
    const auto once = ReadAttributes(file, names).value_or(99) & kAttribHidden;
    EXPECT_EQ(once, listed ? kAttribHidden : 0u) << name;
    EXPECT_EQ(once, ReadAttributes(file).value_or(99) & kAttribHidden) << name;
  }
  EXPECT_EQ(ReadAttributes(tree.File(".dot"), HiddenNames{}).value_or(0) & kAttribHidden,
            kAttribHidden);
}

TEST(Attributes, AHiddenBitThatCannotChangeLeavesTheFileUntouched) {
  test::TempTree tree;
  const auto file = tree.File(".config");
  chmod(file.c_str(), 0644);
  EXPECT_EQ(ReadAttributes(file).value_or(0) & kAttribHidden, kAttribHidden);
  EXPECT_EQ(WriteAttributes(file, kAttribReadOnly), EPERM);
  EXPECT_EQ(ModeOf(file), 0644u) << "the read-only change asked for with it is not made";
  EXPECT_FALSE(PathExists(tree.Path(".hidden")));

  const auto broken = tree.File("two\nlines");
  chmod(broken.c_str(), 0644);
  EXPECT_EQ(WriteAttributes(broken, kAttribReadOnly | kAttribHidden), EINVAL)
      << "no line of the list can hold the name";
  EXPECT_EQ(ModeOf(broken), 0644u);
  EXPECT_FALSE(PathExists(tree.Path(".hidden")));
}

TEST(HiddenList, RenamesTheOneLineAndNothingElse) {
  test::TempTree tree;
  const auto list = tree.File(".hidden", "a\r\nb\nc");
  EXPECT_EQ(RenameInHiddenList(tree.Root(), "a\r", "A"), 0);
  EXPECT_EQ(RenameInHiddenList(tree.Root(), "c", "c2"), 0);
  EXPECT_EQ(ReadFile(list).value_or(""), "A\nb\nc2");
  EXPECT_EQ(RenameInHiddenList(tree.Root(), "zzz", "y"), 0);
  EXPECT_EQ(ReadFile(list).value_or(""), "A\nb\nc2");
  EXPECT_EQ(RenameInHiddenList(tree.Root(), "A\nb", "x"), 0);
  EXPECT_EQ(ReadFile(list).value_or(""), "A\nb\nc2") << "a name with a line break is no line";
  EXPECT_EQ(RenameInHiddenList(tree.Root(), "b", "line\nbreak"), 0);
  EXPECT_EQ(ReadFile(list).value_or(""), "A\nc2") << "no line can hold that name";
  tree.File(".hidden", "ab\nb\nbb\nb");
  EXPECT_EQ(RenameInHiddenList(tree.Root(), "b", "B"), 0);
  EXPECT_EQ(ReadFile(list).value_or(""), "ab\nB\nbb\nB") << "whole lines only, the last too";

  test::TempTree empty;
  EXPECT_EQ(RenameInHiddenList(empty.Root(), "a", "b"), 0);
  EXPECT_FALSE(PathExists(empty.Path(".hidden"))) << "no list is created for a rename";
}

// Many changes to one folder's list before it is written, as an attribute run makes them.
TEST(HiddenList, EditsMadeTogetherGiveTheListEachWouldGiveInTurn) {
  struct Op {
    char Kind;  // '+' add, '-' remove, '>' rename to To
    std::string Name;
    std::string To;
  };
  struct Case {
    const char* Name;
    std::string Before;
    std::vector<Op> Ops;
    std::string After;
    std::vector<std::pair<std::string, bool>> Listed;
  };
  const Case cases[] = {
      {"removals keep every other line and the last line's missing break",
       "# note\r\na\nb\n\nspaced name\na\nlast",
       {{'-', "a", ""}, {'-', "last", ""}, {'-', "zzz", ""}},
       "# note\r\nb\n\nspaced name\n",
       {{"a", false}, {"b", true}, {"last", false}}},
      {"removed and added again: a new last line",
       "a\nx\na\n",
       {{'-', "a", ""}, {'+', "a", ""}, {'+', "n", ""}},
       "x\na\nn\n",
       {{"a", true}, {"n", true}}},
      {"added and removed again", "x", {{'+', "a", ""}, {'-', "a", ""}}, "x\n", {{"a", false}}},
      {"a rename after a removal",
       "a\nb\n",
       {{'-', "a", ""}, {'>', "b", "c"}},
       "c\n",
       {{"b", false}, {"c", true}}},
  };
  for (const auto& c : cases) {
    test::TempTree tree;
    const auto list = tree.File(".hidden", c.Before);
    HiddenListEdits edits;
    for (const Op& op : c.Ops) {
      if (op.Kind == '>') {
        edits.Rename(tree.Root(), op.Name, op.To);
      } else {
        ASSERT_EQ(
            op.Kind == '+' ? edits.Add(tree.Root(), op.Name) : edits.Remove(tree.Root(), op.Name),
            0)
            << c.Name;
      }
    }
    for (const auto& [name, listed] : c.Listed)
      EXPECT_EQ(edits.IsListed(tree.Root(), name), listed) << c.Name << ": " << name;
    EXPECT_EQ(ReadFile(list).value_or("?"), c.Before) << c.Name << ": nothing written before Save";
    EXPECT_TRUE(edits.Save().empty()) << c.Name;
    EXPECT_EQ(ReadFile(list).value_or("?"), c.After) << c.Name;
  }
}

TEST(Attributes, SystemAndArchiveGoToSambasRecord) {
  test::TempTree tree;
  if (!HasUserXattrs(tree.Root())) GTEST_SKIP() << "the temporary folder has no user xattrs";
  const auto file = tree.File("f.txt");
  EXPECT_EQ(ReadAttributes(file).value_or(99) & (kAttribSystem | kAttribArchive), 0u);

  ASSERT_EQ(WriteAttributes(file, kAttribSystem | kAttribArchive), 0);
  EXPECT_EQ(Xattr(file, "user.DOSATTRIB"),
            EncodeDosAttribV4({kDosInfoAttrib, kAttribSystem | kAttribArchive, 0, 0}));
  EXPECT_EQ(ReadAttributes(file).value_or(0) & (kAttribSystem | kAttribArchive),
            kAttribSystem | kAttribArchive);

  // A record written by Samba keeps its creation time and its other bits; all four of the
  // program's bits are brought up to date in it.
  const DosAttribRecord fromSamba{kDosInfoAttrib | kDosInfoCreateTime, 0x80 | kAttribArchive,
                                  0x01d9000012345678u, 0};
  const std::string v4 = EncodeDosAttribV4(fromSamba);
  ASSERT_EQ(setxattr(file.c_str(), "user.DOSATTRIB", v4.data(), v4.size(), 0), 0);
  ASSERT_EQ(WriteAttributes(file, kAttribReadOnly | kAttribSystem), 0);
  EXPECT_EQ(Xattr(file, "user.DOSATTRIB"),
            EncodeDosAttribV4({kDosInfoAttrib | kDosInfoCreateTime,
                               0x80 | kAttribReadOnly | kAttribSystem, 0x01d9000012345678u, 0}));
  EXPECT_EQ(ModeOf(file) & 0222, 0u);
  ASSERT_EQ(WriteAttributes(file, 0), 0);
  EXPECT_EQ(ParseDosAttrib(Xattr(file, "user.DOSATTRIB"))->Attrib, 0x80u);
  EXPECT_EQ(ReadAttributes(file).value_or(99), 0u);

  const auto dir = tree.Folder("d");
  ASSERT_EQ(WriteAttributes(dir, kAttribArchive), 0);
  EXPECT_EQ(ParseDosAttrib(Xattr(dir, "user.DOSATTRIB"))->Attrib,
            kAttribDirectory | kAttribArchive);
}

// An analysis reads many paths through one store of each device's answers, from the facts of
// its own look-up; every path gets what reading it alone gives.
TEST(Attributes, StoresLearntFromOnePathAnswerForTheOthers) {
  test::TempTree tree;
  const auto plain = tree.File("plain.txt");
  const auto readOnly = tree.File("read-only.txt");
  ASSERT_EQ(chmod(readOnly.c_str(), 0444), 0);
  const auto dotted = tree.File(".dotted");
  const auto listed = tree.File("listed.txt");
  ASSERT_EQ(WriteFileAtomic(tree.Path(".hidden"), "listed.txt\n"), 0);
  const auto marked = tree.File("marked.txt");
  const auto dir = tree.Folder("d");
  if (HasUserXattrs(tree.Root())) {
    ASSERT_EQ(WriteAttributes(marked, kAttribSystem | kAttribArchive), 0);
    ASSERT_EQ(WriteAttributes(dir, kAttribArchive), 0);
  }
  const HiddenNames names = HiddenNames::Read(tree.Root());
  AttributeStores stores;
  for (const auto& path : {plain, readOnly, dotted, listed, marked, dir, plain, marked}) {
    SCOPED_TRACE(path);
    const auto facts = LookUp(path);
    ASSERT_TRUE(facts);
    EXPECT_EQ(ReadAttributes(path, *facts, names, stores), ReadAttributes(path));
  }
}

TEST(Attributes, UnprivilegedOwnerAndStranger) {
  if (geteuid() != 0) GTEST_SKIP() << "needs root to hand files to the user nobody";
  test::TempTree tree;
  chmod(tree.Root().c_str(), 0755);
  const auto mine = tree.Folder("mine");
  chown(mine.c_str(), kNobody, kNobody);
  const auto readOnly = tree.File("mine/ro.txt");
  chown(readOnly.c_str(), kNobody, kNobody);
  chmod(readOnly.c_str(), 0444);
  const auto foreign = tree.File("foreign.txt");
  chmod(foreign.c_str(), 0644);

  EXPECT_EQ(AsNobody([&] { return WriteAttributes(foreign, kAttribReadOnly); }), EPERM);
  EXPECT_EQ(ModeOf(foreign), 0644u);
  EXPECT_EQ(AsNobody([&] { return WriteAttributes(foreign, kAttribHidden); }), EACCES)
      << "nobody may not write the folder's list";
  chmod(tree.Root().c_str(), 0777);
  EXPECT_EQ(AsNobody([&] { return WriteAttributes(foreign, kAttribReadOnly | kAttribHidden); }),
            EPERM)
      << "the folder's list is writable now, but the mode is not nobody's to change";
  EXPECT_FALSE(PathExists(tree.Path(".hidden"))) << "so nothing changed at all";
  chmod(tree.Root().c_str(), 0755);

  EXPECT_EQ(AsNobody([&] { return WriteAttributes(readOnly, 0); }), 0);
  EXPECT_EQ(ModeOf(readOnly), 0644u);
  EXPECT_EQ(AsNobody([&] { return WriteAttributes(readOnly, kAttribReadOnly | kAttribHidden); }),
            0);
  EXPECT_EQ(ModeOf(readOnly), 0444u);
  EXPECT_EQ(ReadFile(mine + "/.hidden").value_or(""), "ro.txt\n");
  if (HasUserXattrs(tree.Root())) {
    // The owner of a read-only file may still mark it: write permission is lent and returned.
    EXPECT_EQ(AsNobody([&] {
                return WriteAttributes(readOnly, kAttribReadOnly | kAttribHidden | kAttribArchive);
              }),
              0);
    EXPECT_EQ(ModeOf(readOnly), 0444u);
    EXPECT_EQ(ReadAttributes(readOnly).value_or(0) & kAttribArchive, kAttribArchive);
  }
}

// A small FAT image mounted through a loop device, for the attribute byte of FAT.
class FatVolume : public ::testing::Test {
 protected:
  void SetUp() override {
    if (geteuid() != 0) GTEST_SKIP() << "mounting a FAT image needs root";
    if (std::system("command -v mkfs.vfat >/dev/null 2>&1") != 0) {
      GTEST_SKIP() << "mkfs.vfat (dosfstools) is not installed";
    }
    m_image = m_tree.Path("fat.img");
    m_mount = m_tree.Folder("mnt");
    const std::string make = "truncate -s 2M '" + m_image + "' && mkfs.vfat '" + m_image +
                             "' >/dev/null 2>&1 && mount -o loop '" + m_image + "' '" + m_mount +
                             "' 2>/dev/null";
    if (std::system(make.c_str()) != 0) {
      GTEST_SKIP() << "this machine cannot loop-mount a vfat image";
    }
    m_mounted = true;
  }
  void TearDown() override {
    if (m_mounted) umount2(m_mount.c_str(), MNT_DETACH);
  }

  test::TempTree m_tree;
  std::string m_image;
  std::string m_mount;
  bool m_mounted = false;
};

TEST_F(FatVolume, SystemAndArchiveAreTheFatBits) {
  const auto file = m_mount + "/f.txt";
  ASSERT_EQ(WriteFileAtomic(file, "x"), 0);
  ASSERT_EQ(WriteAttributes(file, kAttribSystem), 0);
  std::uint32_t raw = 0;
  const int fd = open(file.c_str(), O_RDONLY);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(ioctl(fd, FAT_IOCTL_GET_ATTRIBUTES, &raw), 0);
  close(fd);
  EXPECT_EQ(raw & (ATTR_SYS | ATTR_ARCH), static_cast<std::uint32_t>(ATTR_SYS));
  EXPECT_EQ(ReadAttributes(file).value_or(0) & (kAttribSystem | kAttribArchive), kAttribSystem);
  ASSERT_EQ(WriteAttributes(file, kAttribArchive), 0);
  EXPECT_EQ(ReadAttributes(file).value_or(0) & (kAttribSystem | kAttribArchive), kAttribArchive);
}

}  // namespace
}  // namespace velto::platform
