// SPDX-License-Identifier: GPL-3.0-or-later
// velto-cli preview and rename with --method attributes, on real files.
#include <sys/stat.h>

#include <gtest/gtest.h>

#include "clirun.h"
#include "platform/fs.h"
#include "support/temptree.h"

namespace velto::cli {
namespace {

class AttributesCommand : public ::testing::Test {
 protected:
  test::CliResult Cli(std::vector<std::string> args) {
    return test::RunCli(std::move(args), m_tree.Root(), m_data.Root(), m_io.Root());
  }
  mode_t ModeOf(const std::string& relative) {
    struct stat st {};
    stat(m_tree.Path(relative).c_str(), &st);
    return st.st_mode & 0777;
  }

  test::TempTree m_tree;
  test::TempTree m_data;
  test::TempTree m_io;
};

TEST_F(AttributesCommand, PreviewShowsBothTextsAndChangesNothing) {
  m_tree.File("a.txt");
  chmod(m_tree.Path("a.txt").c_str(), 0444);
  m_tree.File(".b");
  const std::string journal = m_data.File("undo.dat", "rows");
  const auto r = Cli({"preview", "--method", "attributes", "--read-only", "unset", "--hidden",
                      "set", "a.txt", ".b"});
  EXPECT_EQ(r.Out, "100 OK\t-R--\t--H-\ta.txt\n100 OK\t--H-\t--H-\t.b\n");
  EXPECT_EQ(r.Err, "0 Errors\n");
  EXPECT_EQ(r.Status, 0);
  EXPECT_EQ(ModeOf("a.txt"), 0444u);
  EXPECT_FALSE(platform::PathExists(m_tree.Path(".hidden")));
  EXPECT_TRUE(platform::PathExists(journal)) << "a preview leaves the undo journal alone";

  const auto json =
      Cli({"preview", "--json", "--method", "attributes", "--archive", "set", "a.txt"});
  EXPECT_EQ(json.Out,
            "{\"FullPath\":\"a.txt\",\"Attrib\":\"-R--\",\"NewAttrib\":\"AR--\",\"ErrorCode\":100,"
            "\"ErrorText\":\"OK\"}\n");
  EXPECT_EQ(Cli({"preview", "--method", "attributes", "--system", "on", "a.txt"}).Status, 2);
}

TEST_F(AttributesCommand, RenameAppliesTheChangesAndCountsFailures) {
  m_tree.File("a.txt");
  chmod(m_tree.Path("a.txt").c_str(), 0644);
  m_tree.File(".profile");
  m_tree.Folder("photos");
  const auto files = Cli({"rename", "--method", "attributes", "--read-only", "set", "--hidden",
                          "unset", "a.txt", ".profile"});
  EXPECT_EQ(files.Out, "100 OK\t----\t-R--\ta.txt\n101 Unknown Error\t--H-\t-R--\t.profile\n");
  EXPECT_EQ(files.Err, "Changed Files: 1\nTotal Errors: 1\n");
  EXPECT_EQ(files.Status, 1);
  EXPECT_EQ(ModeOf("a.txt"), 0444u);
  EXPECT_EQ(ModeOf(".profile"), 0644u) << "a failed change leaves the file as it was";

  const auto folders =
      Cli({"rename", "--folders", "--method", "attributes", "--hidden", "set", "photos"});
  EXPECT_EQ(folders.Out, "100 OK\t----\t--H-\tphotos\n");
  EXPECT_EQ(folders.Err, "Changed Files: 1\nTotal Errors: 0\n");
  EXPECT_EQ(folders.Status, 0);
  EXPECT_EQ(platform::ReadFile(m_tree.Path(".hidden")).value_or(""), "photos\n");

  const auto unchanged = Cli({"preview", "--only-changed", "--method", "attributes", "--read-only",
                              "set", "a.txt", "photos/../.profile"});
  EXPECT_EQ(unchanged.Out, "100 OK\t--H-\t-RH-\tphotos/../.profile\n");

  const auto nothing = Cli({"rename", "--method", "attributes", "a.txt"});
  EXPECT_EQ(nothing.Out, "100 OK\t-R--\t-R--\ta.txt\n");
  EXPECT_EQ(nothing.Err, "Changed Files: 0\nTotal Errors: 0\n");
  EXPECT_FALSE(platform::PathExists(m_data.Path("undo.dat")));
}

}  // namespace
}  // namespace velto::cli
