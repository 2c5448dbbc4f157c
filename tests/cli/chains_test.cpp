// velto-cli with --resolve-chains on real files, with faults injected into the renames of a
// cycle by strace: whichever rename fails, every file ends under its old name or its new one.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>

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
  const auto undo = Cli({"undo", "--resolve-chains"});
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
    EXPECT_NE(run.Out.find("101 Unknown Error\t"), std::string::npos) << step << run.Out;
    EXPECT_EQ(Tree(), (Contents{{"a", "a"}, {"b", "b"}, {"c", "c"}})) << "failing step " << step;
    // Nothing was renamed, so the journal holds nothing to undo.
    EXPECT_EQ(Cli({"undo", "--resolve-chains"}).Status, 0);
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

}  // namespace
}  // namespace velto::cli
