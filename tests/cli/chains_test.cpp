// SPDX-License-Identifier: GPL-3.0-or-later
// velto-cli with --resolve-chains on real files, with faults injected into the renames of a
// cycle by strace: whichever rename fails, every file ends under its old name or its new one.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>

#include "clirun.h"
#include "platform/fs.h"
#include "support/temptree.h"

namespace velto::cli {
namespace {

using Contents = std::map<std::string, std::string>;

class ChainsCommand : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : {"a", "b", "c"}) m_tree.File(name, name);
    m_tree.File("names.txt", "b\nc\na\n");
  }

  test::CliResult Cli(std::vector<std::string> args, const std::vector<std::string>& wrapper = {}) {
    return test::RunCli(std::move(args), m_tree.Root(), m_io.Path("data"), m_io.Root(), {},
                        wrapper);
  }

  test::CliResult RenameCycle(const std::vector<std::string>& wrapper = {}) {
    return Cli(
        {"rename", "--method", "list", "--names", "names.txt", "--resolve-chains", "a", "b", "c"},
        wrapper);
  }

  Contents Tree() const {
    Contents contents;
    for (const auto& item : std::filesystem::directory_iterator(m_tree.Root())) {
      const std::string name = item.path().filename().string();
      if (name != "names.txt")
        contents[name] = platform::ReadFile(item.path().string()).value_or("");
    }
    return contents;
  }

  test::TempTree m_tree;
  test::TempTree m_io;
};

TEST_F(ChainsCommand, ACycleRunsAndIsUndone) {
  const auto run = RenameCycle();
  EXPECT_EQ(run.Status, 0) << run.Err;
  EXPECT_EQ(Tree(), (Contents{{"a", "c"}, {"b", "a"}, {"c", "b"}}));
  // The names undo gives back were held side by side before: no option is needed.
  const auto undo = Cli({"undo"});
  EXPECT_EQ(undo.Status, 0) << undo.Err;
  EXPECT_EQ(Tree(), (Contents{{"a", "a"}, {"b", "b"}, {"c", "c"}}));
}

TEST_F(ChainsCommand, AFailingRenameInTheCycleLeavesEveryNameAsItWas) {
  if (std::system("strace -qq -o /dev/null true >/dev/null 2>&1") != 0) {
    GTEST_SKIP() << "strace is missing or may not trace here";
  }
  // The cycle takes four renames: a to a temporary name, c to a, b to c, the temporary to b.
  for (int step = 1; step <= 4; ++step) {
    const std::string inject = "inject=renameat2:error=EIO:when=" + std::to_string(step);
    const auto run = RenameCycle(
        {"strace", "-f", "-qq", "-o", "/dev/null", "-e", "trace=renameat2", "-e", inject});
    EXPECT_EQ(run.Status, 1) << step;
    // The entry whose rename failed says why.
    EXPECT_NE(run.Out.find("101 Unknown Error (Input/output error)\t"), std::string::npos)
        << step << run.Out;
    EXPECT_EQ(Tree(), (Contents{{"a", "a"}, {"b", "b"}, {"c", "c"}})) << "failing step " << step;
    // Nothing was renamed, so there is no run to undo.
    EXPECT_EQ(Cli({"undo", "--resolve-chains"}).Status, 1);
    EXPECT_EQ(Tree(), (Contents{{"a", "a"}, {"b", "b"}, {"c", "c"}}));
  }
}

// The last step fails and so does turning back the one before: a stays at its temporary name,
// the journal has it there, and undo gives every file its old name back.
TEST_F(ChainsCommand, TwoFaultsLeaveATemporaryNameThatUndoRestores) {
  if (std::system("strace -qq -o /dev/null true >/dev/null 2>&1") != 0) {
    GTEST_SKIP() << "strace is missing or may not trace here";
  }
  const auto run = RenameCycle({"strace", "-f", "-qq", "-o", "/dev/null", "-e", "trace=renameat2",
                                "-e", "inject=renameat2:error=EIO:when=4..5"});
  EXPECT_EQ(run.Status, 1);
  const Contents after = Tree();
  ASSERT_EQ(after.size(), 3u);
  EXPECT_EQ(after.at("a"), "c");
  EXPECT_EQ(after.at("c"), "b");
  EXPECT_EQ(after.begin()->first.rfind(".velto-rename-", 0), 0u) << after.begin()->first;
  EXPECT_EQ(after.begin()->second, "a");
  EXPECT_EQ(Cli({"undo", "--resolve-chains"}).Status, 0);
  EXPECT_EQ(Tree(), (Contents{{"a", "a"}, {"b", "b"}, {"c", "c"}}));
}

// An exFAT image mounted through exfat-fuse, whose names ignore case behind a FUSE mount.
class ExfatChains : public ::testing::Test {
 protected:
  void SetUp() override {
    if (geteuid() != 0) GTEST_SKIP() << "mounting an exFAT image needs root";
    m_mount = m_tree.Folder("mnt");
    const std::string image = m_tree.Path("exfat.img");
    const std::string make =
        "command -v mkfs.exfat >/dev/null && command -v mount.exfat-fuse "
        ">/dev/null && truncate -s 4M '" +
        image + "' && mkfs.exfat '" + image + "' >/dev/null 2>&1";
    if (std::system(make.c_str()) != 0) GTEST_SKIP() << "exfatprogs or exfat-fuse is missing";
    FILE* loop = popen(("losetup -f --show '" + image + "' 2>/dev/null").c_str(), "r");
    char device[64] = {};
    if (loop == nullptr || std::fgets(device, sizeof device, loop) == nullptr) {
      if (loop != nullptr) pclose(loop);
      GTEST_SKIP() << "no loop device";
    }
    pclose(loop);
    m_device = device;
    m_device.erase(m_device.find_last_not_of('\n') + 1);
    if (std::system(
            ("mount.exfat-fuse '" + m_device + "' '" + m_mount + "' >/dev/null 2>&1").c_str()) !=
        0) {
      GTEST_SKIP() << "this machine cannot mount exFAT through FUSE";
    }
    m_mounted = true;
    for (const char* name : {"a.txt", "b.txt", "c.txt"})
      m_tree.File(std::string("mnt/") + name, name);
    m_tree.File("names.txt", "B.txt\nc.txt\nA.txt\n");
  }
  void TearDown() override {
    if (m_mounted) std::system(("umount '" + m_mount + "'").c_str());
    if (!m_device.empty()) std::system(("losetup -d '" + m_device + "'").c_str());
  }

  test::CliResult Cli(std::vector<std::string> args) {
    return test::RunCli(std::move(args), m_mount, m_io.Path("data"), m_io.Root());
  }

  test::TempTree m_tree;
  test::TempTree m_io;
  std::string m_mount;
  std::string m_device;
  bool m_mounted = false;
};

// a to B while c takes A: "B.txt" is b's name and "A.txt" a's on exFAT, so without resolving
// both are taken; resolved, the three make one cycle.
TEST_F(ExfatChains, NamesDifferingInCaseAreOneName) {
  const std::vector<std::string> preview = {
      "preview", "--method", "list", "--names", m_tree.Path("names.txt"),
      "a.txt",   "b.txt",    "c.txt"};
  auto resolved = preview;
  resolved.push_back("--resolve-chains");
  EXPECT_EQ(Cli(preview).Out.find("100 OK"), std::string::npos);
  const auto on = Cli(resolved);
  EXPECT_EQ(on.Status, 0) << on.Out << on.Err;
  resolved[0] = "rename";
  EXPECT_EQ(Cli(resolved).Status, 0);
  std::map<std::string, std::string> names;
  for (const auto& item : std::filesystem::directory_iterator(m_mount)) {
    names[item.path().filename().string()] = platform::ReadFile(item.path().string()).value_or("");
  }
  EXPECT_EQ(names, (std::map<std::string, std::string>{
                       {"A.txt", "c.txt"}, {"B.txt", "a.txt"}, {"c.txt", "b.txt"}}));
  EXPECT_EQ(Cli({"undo", "--resolve-chains"}).Status, 0);
  EXPECT_EQ(platform::ReadFile(m_mount + "/a.txt"), "a.txt");
  EXPECT_EQ(platform::ReadFile(m_mount + "/b.txt"), "b.txt");
}

// A change of letter case on exFAT goes through a temporary name. Killed at any of its steps,
// the run leaves a record that undo reads: the file ends under its old name and no temporary
// name is left, or, killed before anything moved, there is nothing to undo.
TEST_F(ExfatChains, ACaseChangeKilledAtAnyStepIsUndone) {
  if (std::system("strace -qq -o /dev/null true >/dev/null 2>&1") != 0) {
    GTEST_SKIP() << "strace is missing or may not trace here";
  }
  // exfat-fuse knows no RENAME_NOREPLACE nor hard links: each step that moves the file is a
  // renameat after renameat2 was refused.
  for (const char* step : {"renameat2:signal=KILL:when=1", "renameat:signal=KILL:when=1",
                           "renameat:signal=KILL:when=2"}) {
    SCOPED_TRACE(step);
    const auto killed = test::RunCli(
        {"rename", "--pattern", "A.txt", "a.txt"}, m_mount, m_io.Path("data"), m_io.Root(), {},
        {"strace", "-f", "-qq", "-o", "/dev/null", "-e", "trace=renameat2,renameat", "-e",
         std::string("inject=") + step});
    EXPECT_EQ(killed.Status, -1) << "the run was not killed";
    const auto undo = Cli({"undo"});
    EXPECT_TRUE(undo.Status == 0 || undo.Err.find("No undo information") != std::string::npos)
        << undo.Err;
    std::set<std::string> names;
    for (const auto& item : std::filesystem::directory_iterator(m_mount))
      names.insert(item.path().filename().string());
    EXPECT_EQ(names, (std::set<std::string>{"a.txt", "b.txt", "c.txt"}));
    EXPECT_EQ(platform::ReadFile(m_mount + "/a.txt"), "a.txt");
  }
}

}  // namespace
}  // namespace velto::cli
