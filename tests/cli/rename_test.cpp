// End-to-end tests of velto-cli rename and undo: the built program on real files, with its
// journal in a data folder of the test's own.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/fs.h"
#include "support/temptree.h"

namespace velto::cli {
namespace {

struct CliResult {
  std::string Out;
  std::string Err;
  int Status = -1;
};

class RenameCommand : public ::testing::Test {
 protected:
  // Runs velto-cli in the tree's folder, so relative paths name its files.
  CliResult Cli(std::vector<std::string> args) {
    args.insert(args.begin(), VELTO_CLI_PATH);
    const std::string out = m_io.Path("stdout");
    const std::string err = m_io.Path("stderr");
    const pid_t pid = fork();
    if (pid == 0) {
      dup2(open("/dev/null", O_RDONLY), 0);
      dup2(open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644), 1);
      dup2(open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644), 2);
      setenv("VELTO_DATA_DIR", m_dataDir.c_str(), 1);
      if (chdir(m_tree.Root().c_str()) != 0) _exit(126);
      std::vector<char*> argv;
      for (auto& a : args) argv.push_back(a.data());
      argv.push_back(nullptr);
      execv(argv[0], argv.data());
      _exit(127);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return {platform::ReadFile(out).value_or(""), platform::ReadFile(err).value_or(""),
            WIFEXITED(status) ? WEXITSTATUS(status) : -1};
  }

  test::TempTree m_tree;
  test::TempTree m_data;
  std::string m_dataDir = m_data.Root();

 private:
  test::TempTree m_io;
};

TEST_F(RenameCommand, RenameThenUndoThenUndoAgain) {
  m_tree.File("a.txt", "A");
  m_tree.File("b.txt", "B");
  const auto renamed = Cli({"rename", "--pattern", "n<IncNr:1>.<Ext>", "a.txt", "b.txt"});
  EXPECT_EQ(renamed.Out, "100\tn1.txt\ta.txt\n100\tn2.txt\tb.txt\n");
  EXPECT_EQ(renamed.Err, "Renamed Files: 2\nTotal Errors: 0\n");
  EXPECT_EQ(renamed.Status, 0);
  EXPECT_EQ(platform::ReadFile(m_tree.Path("n1.txt")).value_or(""), "A");
  EXPECT_TRUE(platform::FileExists(m_data.Path("undo.dat")));

  const auto undone = Cli({"undo"});
  EXPECT_EQ(undone.Out, "100\ta.txt\t" + m_tree.Path("n1.txt") + "\n100\tb.txt\t" +
                            m_tree.Path("n2.txt") + "\n");
  EXPECT_EQ(undone.Err, "Renamed Files: 2\nTotal Errors: 0\n");
  EXPECT_EQ(undone.Status, 0);
  EXPECT_EQ(platform::ReadFile(m_tree.Path("a.txt")).value_or(""), "A");
  EXPECT_EQ(platform::ReadFile(m_tree.Path("b.txt")).value_or(""), "B");

  const auto again = Cli({"undo", "--json"});
  EXPECT_EQ(again.Out.substr(0, again.Out.find('\n')),
            "{\"FullPath\":\"" + m_tree.Path("a.txt") +
                "\",\"NewName\":\"n1.txt\",\"ErrorCode\":100,\"ErrorText\":\"OK\"}");
  EXPECT_EQ(again.Status, 0);
  EXPECT_EQ(platform::ReadFile(m_tree.Path("n2.txt")).value_or(""), "B");
  EXPECT_EQ(platform::ListDirectory(m_tree.Root())->size(), 2u);
}

TEST_F(RenameCommand, AnyCodeOtherThan100ExitsOne) {
  m_tree.File("a.txt");
  m_tree.File("taken.txt");
  m_tree.File("c.txt");
  const std::string names = m_data.File("names.txt", "taken.txt\nc2.txt\n");
  const auto r = Cli({"rename", "--method", "list", "--names", names, "a.txt", "c.txt"});
  EXPECT_EQ(r.Out, "105\ttaken.txt\ta.txt\n100\tc2.txt\tc.txt\n");
  EXPECT_EQ(r.Err, "Renamed Files: 1\nTotal Errors: 1\n");
  EXPECT_EQ(r.Status, 1);

  // A warning is renamed and still counts.
  const auto warned = Cli({"rename", "--pattern", "<IMG Width>w.txt", "c2.txt"});
  EXPECT_EQ(warned.Out, "111\tw.txt\tc2.txt\n");
  EXPECT_EQ(warned.Err, "Renamed Files: 1\nTotal Errors: 1\n");
  EXPECT_EQ(warned.Status, 1);
  EXPECT_TRUE(platform::FileExists(m_tree.Path("w.txt")));
}

TEST_F(RenameCommand, SaysSoWhenTheJournalCannotBeSaved) {
  m_tree.File("a.txt");
  m_dataDir = m_data.File("not-a-folder");
  const auto r = Cli({"rename", "--pattern", "b.txt", "a.txt"});
  EXPECT_EQ(r.Status, 0);
  EXPECT_TRUE(platform::FileExists(m_tree.Path("b.txt")));
  EXPECT_NE(r.Err.find("could not save the undo journal"), std::string::npos) << r.Err;
}

TEST_F(RenameCommand, UndoWithoutJournal) {
  const auto r = Cli({"undo"});
  EXPECT_EQ(r.Out, "");
  EXPECT_EQ(r.Err, "No undo information found.\n");
  EXPECT_EQ(r.Status, 1);
}

TEST_F(RenameCommand, FoldersAreUndoneFromTheFoldersList) {
  m_tree.File("old/inside", "I");
  ASSERT_EQ(Cli({"rename", "--folders", "--pattern", "new", "old"}).Status, 0);
  const auto asFiles = Cli({"undo"});
  EXPECT_EQ(asFiles.Status, 1);
  EXPECT_NE(asFiles.Err.find("--folders"), std::string::npos);
  const auto asFolders = Cli({"undo", "--folders"});
  EXPECT_EQ(asFolders.Status, 0);
  EXPECT_EQ(platform::ReadFile(m_tree.Path("old/inside")).value_or(""), "I");
}

}  // namespace
}  // namespace velto::cli
