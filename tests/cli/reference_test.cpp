// SPDX-License-Identifier: GPL-3.0-or-later
// velto-cli's reference lists, and the shell completions that must know every option.
#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <vector>

#include "clirun.h"
#include "engine/methodcatalogue.h"
#include "platform/fs.h"
#include "support/temptree.h"

namespace velto::cli {
namespace {

class ReferenceTest : public ::testing::Test {
 protected:
  test::CliResult Cli(std::vector<std::string> args) {
    return test::RunCli(std::move(args), m_io.Root(), m_io.Path("data"), m_io.Root());
  }

 private:
  test::TempTree m_io;
};

TEST_F(ReferenceTest, CodesAndTagsAreListed) {
  const auto codes = Cli({"codes"});
  EXPECT_EQ(codes.Status, 0);
  EXPECT_EQ(std::count(codes.Out.begin(), codes.Out.end(), '\n'), 18);
  EXPECT_NE(codes.Out.find("105 File allready exists   (the entry is not renamed)\n"),
            std::string::npos);
  EXPECT_NE(codes.Out.find("112 No ID3 TAG found   (a warning: the entry is renamed)\n"
                           "112 No EXIF value found   (a warning: the entry is renamed)\n"),
            std::string::npos);
  EXPECT_NE(codes.Out.find("113 Numbering went below 0   (the entry is not renamed)\n"),
            std::string::npos);
  const auto tags = Cli({"tags"});
  EXPECT_EQ(tags.Status, 0);
  for (const char* tag :
       {"<IncNr:1>", "<IncNrDir:1>", "<IncAlpha:A>", "<ID3 Track>", "<IMG Height>", "<NumItems>",
        "<Sec Modified>", "<Year Created>", "<EXIF Year>", "<EXIF Model>", "<IncNr:1,1,0>",
        "<Date:%Y-%m-%d>", "<Date Modified:%Y-%m-%d>", "<EXIF Date:%Y-%m-%d>", "<A|B|'text'>"}) {
    EXPECT_NE(tags.Out.find(std::string("  ") + tag + " "), std::string::npos) << tag;
  }
  // A tag of the picker's catalogue without a meaning of its own would show its caption.
  EXPECT_EQ(tags.Out.find("> <"), std::string::npos) << tags.Out;
  EXPECT_EQ(tags.Out.find(" - "), std::string::npos) << tags.Out;
  EXPECT_EQ(Cli({"tags", "x"}).Status, 2);
}

// A new option that the completions do not offer is easily forgotten.
// Every command velto-cli --help lists, and every option of theirs, is in each completion.
TEST_F(ReferenceTest, CompletionsOfferEveryCommandAndOption) {
  const std::string usage = Cli({"--help"}).Out;
  std::vector<std::string> commands;
  const std::regex commandLine("\n  ([a-z]+) ");
  for (std::sregex_iterator it(usage.begin(), usage.end(), commandLine), end; it != end; ++it)
    commands.push_back((*it)[1]);
  ASSERT_GE(commands.size(), 8u) << usage;
  std::set<std::string> options;
  const std::regex option("--[a-z][a-z-]+");
  for (const std::string& command : commands) {
    const std::string help = Cli({command, "--help"}).Out;
    for (std::sregex_iterator it(help.begin(), help.end(), option), end; it != end; ++it)
      options.insert(it->str());
  }
  ASSERT_GT(options.size(), 25u);
  const std::string folder = VELTO_COMPLETIONS_DIR "/";
  for (const char* file : {"velto-cli.bash", "_velto-cli", "velto-cli.fish"}) {
    const std::string text = platform::ReadFile(folder + file).value_or("");
    ASSERT_FALSE(text.empty()) << file;
    for (const std::string& command : commands)
      EXPECT_NE(text.find(" " + command), std::string::npos) << file << " lacks " << command;
    for (const auto& name : options) {
      const std::string fishName = "-l " + name.substr(2) + " ";
      const bool offered =
          text.find(name) != std::string::npos ||
          (std::string(file).ends_with(".fish") && text.find(fishName) != std::string::npos);
      EXPECT_TRUE(offered) << file << " lacks " << name;
    }
  }
}

// The completions and the man page spell the list of methods out, as --method takes them.
TEST_F(ReferenceTest, CompletionsAndManPageNameEveryMethod) {
  std::string words;
  std::string roff;  // the man page's alternatives, with its escaped hyphens
  for (const engine::MethodInfo& method : engine::Methods()) {
    words.append(words.empty() ? "" : " ").append(method.CliName);
    if (!roff.empty()) roff += '|';
    for (const char c : method.CliName) roff += c == '-' ? std::string("\\-") : std::string(1, c);
  }
  const std::string folder = VELTO_COMPLETIONS_DIR "/";
  for (const char* file : {"velto-cli.bash", "_velto-cli", "velto-cli.fish"}) {
    const std::string text = platform::ReadFile(folder + file).value_or("");
    EXPECT_NE(text.find(words), std::string::npos) << file << " lacks \"" << words << "\"";
  }
  const std::string page = platform::ReadFile(VELTO_MAN_PAGE).value_or("");
  EXPECT_NE(page.find(".B \\-\\-method " + roff + "\n"), std::string::npos) << "lacks " << roff;
}

}  // namespace
}  // namespace velto::cli
