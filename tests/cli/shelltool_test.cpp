// SPDX-License-Identifier: GPL-3.0-or-later
// velto-cli in shell pipelines: NUL-separated lists, standard input, dry runs, quiet runs, exit
// statuses and the explanations of what went wrong.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <set>

#include "clirun.h"
#include "platform/fs.h"
#include "support/temptree.h"

namespace velto::cli {
namespace {

using test::CliResult;

class ShellTool : public ::testing::Test {
 protected:
  CliResult Cli(std::vector<std::string> args, const std::string& input = {},
                const std::vector<std::string>& wrapper = {}) {
    return test::RunCli(std::move(args), m_tree.Root(), m_data.Root(), m_io.Root(), input, wrapper);
  }

  test::TempTree m_tree;
  test::TempTree m_data;
  test::TempTree m_io;
};

TEST_F(ShellTool, NulSeparatedPathsAndNamesTakeAnyName) {
  m_tree.File("two\nlines.txt");
  m_tree.File("plain.txt");
  const std::string paths("two\nlines.txt\0plain.txt\0", 24);
  const auto r =
      Cli({"rename", "-0", "--pattern", "n_<IncNr:1>.<Ext>", "--paths-from", "-"}, paths);
  EXPECT_EQ(r.Out, "100 OK\tn_1.txt\t$'two\\nlines.txt'\n100 OK\tn_2.txt\tplain.txt\n");
  EXPECT_EQ(r.Status, 0);
  EXPECT_TRUE(platform::FileExists(m_tree.Path("n_1.txt")));

  // Names from standard input, NUL-separated; the last may end without its NUL.
  const auto names =
      Cli({"preview", "--null", "--method", "list", "--names", "-", "n_1.txt", "n_2.txt"},
          std::string("first one.txt\0second.txt", 24));
  EXPECT_EQ(names.Out, "100 OK\tfirst one.txt\tn_1.txt\n100 OK\tsecond.txt\tn_2.txt\n");

  // A new name cannot hold a line break; it would shift every name after it.
  const auto broken =
      Cli({"preview", "-0", "--names", "-", "n_1.txt"}, std::string("a\nb.txt\0", 8));
  EXPECT_EQ(broken.Status, 2);
  EXPECT_NE(broken.Err.find("holds a line break"), std::string::npos) << broken.Err;

  const std::string list = m_data.File("names.txt", "x.txt\n");
  EXPECT_EQ(Cli({"preview", "--names", "-", "--paths-from", "-"}).Status, 2);
  EXPECT_EQ(Cli({"preview", "--names", list, "n_1.txt"}).Out, "100 OK\tx.txt\tn_1.txt\n");

  const auto scan = Cli({"scan", "-0", m_tree.Root()});
  EXPECT_EQ(scan.Out, m_tree.Path("n_1.txt") + '\0' + m_tree.Path("n_2.txt") + '\0');
}

TEST_F(ShellTool, DryRunIsThePreviewAndQuietDropsTheSummary) {
  m_tree.File("a.txt");
  m_tree.File("taken.txt");
  const std::vector<std::string> method = {"--pattern", "taken.txt", "a.txt"};
  std::vector<std::string> dry = {"rename", "-n"};
  dry.insert(dry.end(), method.begin(), method.end());
  std::vector<std::string> preview = {"preview"};
  preview.insert(preview.end(), method.begin(), method.end());
  const auto dryRun = Cli(dry);
  const auto previewed = Cli(preview);
  EXPECT_EQ(dryRun.Out, previewed.Out);
  EXPECT_EQ(dryRun.Status, 1);
  EXPECT_EQ(previewed.Status, 1);
  EXPECT_EQ(dryRun.Err, "1 Errors\n");
  EXPECT_TRUE(platform::FileExists(m_tree.Path("a.txt")));
  EXPECT_EQ(Cli({"history"}).Err.find("velto-cli history"), 0u) << "nothing was run";

  const auto quiet = Cli({"rename", "-q", "--pattern", "b.txt", "a.txt"});
  EXPECT_EQ(quiet.Out, "100 OK\tb.txt\ta.txt\n");
  EXPECT_EQ(quiet.Err, "");
  EXPECT_EQ(quiet.Status, 0);
  EXPECT_EQ(Cli({"undo", "--quiet"}).Err, "");
  EXPECT_TRUE(platform::FileExists(m_tree.Path("a.txt")));
}

TEST_F(ShellTool, UsageAndVersion) {
  const auto bare = Cli({});
  EXPECT_EQ(bare.Status, 2);
  EXPECT_EQ(bare.Out, "");
  EXPECT_EQ(bare.Err.find("Usage: velto-cli COMMAND"), 0u) << bare.Err;
  EXPECT_EQ(Cli({"-V"}).Out, Cli({"--version"}).Out);
  EXPECT_EQ(Cli({"-V"}).Out.find("velto-cli "), 0u);
}

// Each explanation comes once, however many entries it concerns.
TEST_F(ShellTool, PatternsAndTakenNamesAreExplainedOnce) {
  m_tree.File("1.txt");
  m_tree.File("2.txt");
  const auto unclosed = Cli({"preview", "--pattern", "x<y", "1.txt", "2.txt"});
  EXPECT_EQ(unclosed.Err,
            "2 Errors\nvelto-cli preview: the tag opened at character 2 is not closed\n");
  const auto unknown = Cli({"preview", "--pattern", "<Foo><Name>.<Ext>", "1.txt"});
  EXPECT_EQ(unknown.Out.substr(0, 4), "102 ") << "the designed result stays";
  EXPECT_NE(unknown.Err.find("<Foo> at character 1 is not a tag (velto-cli tags lists them)"),
            std::string::npos)
      << unknown.Err;

  const auto chain = Cli({"rename", "-q", "--pattern", "<IncNr:2>.txt", "1.txt", "2.txt"});
  EXPECT_EQ(chain.Err,
            "velto-cli rename: 1 entry got 105 for a name that another entry of the list gives "
            "up; with --resolve-chains the run waits for it\n");
  EXPECT_EQ(chain.Status, 1);
}

// The characters Windows refuses pass with the saved setting or the option, and only then.
TEST_F(ShellTool, AnyCharacterFollowsTheSettingAndTheOption) {
  m_tree.File("a.txt");
  const std::vector<std::string> preview = {"preview", "--pattern", "12:30 <Name>?.<Ext>", "a.txt"};
  EXPECT_EQ(Cli(preview).Out.substr(0, 4), "102 ");
  std::vector<std::string> any = preview;
  any.push_back("--any-character");
  EXPECT_EQ(Cli(any).Out, "100 OK\t12:30 a?.txt\ta.txt\n");
  m_data.File("settings.ini", "[Velto]\nAnyCharacter=1\n");
  EXPECT_EQ(Cli(preview).Out.substr(0, 4), "100 ");
  std::vector<std::string> off = preview;
  off.push_back("--no-any-character");
  EXPECT_EQ(Cli(off).Out.substr(0, 4), "102 ");
  off.back() = "--ignore-settings";
  EXPECT_EQ(Cli(off).Out.substr(0, 4), "102 ");
  EXPECT_EQ(Cli({"preview", "--any-character", "--pattern", "x/<Name>", "a.txt"}).Out.substr(0, 4),
            "102 ");
}

// The system's reason for refusing a rename comes with its 101, in both kinds of output. The
// folder is root's, and the run is a user's who may not write it.
TEST_F(ShellTool, ARefusedRenameSaysWhy) {
  if (geteuid() != 0) GTEST_SKIP() << "needs root to switch to an unprivileged user";
  m_tree.File("locked/a.txt");
  for (const auto& folder : {m_tree.Root(), m_data.Root(), m_io.Root()})
    chmod(folder.c_str(), 0777);
  chmod(m_tree.Path("locked").c_str(), 0755);
  const std::vector<std::string> nobody = {"setpriv", "--reuid=65534", "--regid=65534",
                                           "--clear-groups"};
  const auto plain = Cli({"rename", "--pattern", "b.txt", "locked/a.txt"}, {}, nobody);
  EXPECT_EQ(plain.Out, "101 Unknown Error (Permission denied)\tb.txt\tlocked/a.txt\n");
  EXPECT_EQ(plain.Status, 1);
  const auto json = Cli({"rename", "--json", "--pattern", "b.txt", "locked/a.txt"}, {}, nobody);
  EXPECT_NE(json.Out.find(R"("ErrorText":"Unknown Error","Reason":"Permission denied"})"),
            std::string::npos)
      << json.Out;
  const auto chained =
      Cli({"rename", "--resolve-chains", "--pattern", "b.txt", "locked/a.txt"}, {}, nobody);
  EXPECT_EQ(chained.Out, plain.Out);
  EXPECT_TRUE(platform::FileExists(m_tree.Path("locked/a.txt")));
}

}  // namespace
}  // namespace velto::cli
