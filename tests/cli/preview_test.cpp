// SPDX-License-Identifier: GPL-3.0-or-later
// End-to-end tests of velto-cli preview: the built program on real files.
#include <gtest/gtest.h>

#include <cstdlib>

#include "clirun.h"
#include "support/temptree.h"

namespace velto::cli {
namespace {

using test::CliResult;

class PreviewTest : public ::testing::Test {
 protected:
  // Runs velto-cli preview in the tree's folder, so relative paths name its files.
  CliResult Preview(std::vector<std::string> args, const std::string& input = {}) {
    args.insert(args.begin(), "preview");
    // A data folder of its own, so no saved settings change the defaults under test.
    return test::RunCli(std::move(args), tree.Root(), m_io.Path("data"), m_io.Root(), input);
  }

  test::TempTree tree;

 private:
  test::TempTree m_io;
};

TEST_F(PreviewTest, DefaultPatternOneLinePerEntry) {
  const auto a = tree.File("pics/b.jpg");
  tree.File("pics/a.png");
  tree.File("pics/README");
  const auto r = Preview({a, "pics/a.png", "pics/missing.png", "pics/README", "pics/a.png"});
  EXPECT_EQ(r.Out, "100 OK\tPrefix_1.jpg\t" + a +
                       "\n100 OK\tPrefix_2.png\tpics/a.png\n100 OK\tPrefix_3\tpics/README\n");
  EXPECT_EQ(r.Err, "velto-cli preview: 'pics/missing.png': no such file or folder\n0 Errors\n");
  EXPECT_EQ(r.Status, 1) << "a path not taken shows in the exit status";
}

TEST_F(PreviewTest, OnlyChangedListsTheNamesThatChange) {
  tree.File("a b.txt");
  tree.File("ab.txt");
  tree.File("c d.txt");
  const auto r = Preview({"--only-changed", "--method", "replace", "--find", " ", "--with", "",
                          "a b.txt", "ab.txt", "c d.txt"});
  EXPECT_EQ(r.Out, "105 File allready exists\tab.txt\ta b.txt\n100 OK\tcd.txt\tc d.txt\n");
  EXPECT_EQ(r.Err, "2 Errors\n") << "ab.txt keeps its name, and its 109 still counts";
}

TEST_F(PreviewTest, EntriesCarryTheirAnalysedFacts) {
  tree.File("d/x.txt");
  tree.File("d/y.txt");
  tree.File("e/z.txt");
  const auto r = Preview(
      {"--pattern", "<NumFiles>_<IncNrDir:1>_<DirName>.<Ext>", "d/x.txt", "e/z.txt", "d/y.txt"});
  EXPECT_EQ(r.Out,
            "100 OK\t2_1_d.txt\td/x.txt\n100 OK\t1_1_e.txt\te/z.txt\n100 OK\t2_2_d.txt\td/y.txt\n");
  const auto image = Preview({"--pattern", "<IMG Width><Name>.txt", "d/x.txt"});
  EXPECT_EQ(image.Out, "111 Not valid image format\tx.txt\td/x.txt\n");
  EXPECT_EQ(image.Status, 0);
}

TEST_F(PreviewTest, MethodOptionsAsTyped) {
  tree.File("f/Holiday 2004.jpg");
  tree.File("names.txt", "/somewhere/else/first.txt\r\n");
  const struct {
    const char* Case;
    std::vector<std::string> Options;
    const char* NewName;
  } cases[] = {
      {"new name", {"--pattern", "<Name>_<IncNr:5>.<Ext>"}, "Holiday 2004_5.jpg"},
      {"new case",
       {"--method", "new-case", "--case", "upper", "--apply-to", "filename"},
       "HOLIDAY 2004.jpg"},
      {"new case every word",
       {"--method=new-case", "--case=lower-words", "--separators=2", "--apply-to=both"},
       "holiday 2004.jpg"},
      {"remove", {"--method", "remove", "--start", "1", "--length", "8"}, "2004.jpg"},
      {"remove backwards, switch before the method",
       {"--backwards", "--start", "4", "--length", "4", "--method", "remove"},
       "Holiday .jpg"},
      {"remove in the joined name",
       {"--method", "remove", "--no-ignore-extension", "--backwards", "--start", "2", "--length",
        "9"},
       "Holiday 2004.j"},
      {"list", {"--method", "list", "--names", "names.txt"}, "first.txt"},
      {"replace", {"--method", "replace", "--find", "h/2", "--with", "_"}, "_oliday _004.jpg"},
      {"replace case sensitive",
       {"--method", "replace", "--find", "h", "--case-sensitive"},
       "Holiday 2004.jpg"},
      {"replace in the name part",
       {"--method", "replace", "--find", "jpg", "--with", "x", "--ignore-extension"},
       "Holiday 2004.jpg"},
      {"replace, regular expression",
       {"--method", "replace", "--regex", "--find", "^(\\w+) (\\d+)", "--with", "$2 $1"},
       "2004 Holiday.jpg"},
      {"replace, regular expression switched off again",
       {"--method", "replace", "--regex", "--no-regex", "--find", "^(\\w+)", "--with", "x"},
       "Holiday 2004.jpg"},
      {"new case, all letters",
       {"--method", "new-case", "--case", "upper", "--all-letters"},
       "HOLIDAY 2004.JPG"},
      {"add", {"--method", "add", "--position", "8", "--text", "_<IncNr:1>"}, "Holiday_1 2004.jpg"},
      {"add backwards",
       {"--method", "add", "--position", "1", "--text", "!", "--backwards"},
       "Holiday 2004!.jpg"},
  };
  for (const auto& c : cases) {
    auto args = c.Options;
    args.push_back("f/Holiday 2004.jpg");
    const auto r = Preview(args);
    EXPECT_EQ(r.Out, std::string("100 OK\t") + c.NewName + "\tf/Holiday 2004.jpg\n") << c.Case;
    EXPECT_EQ(r.Status, 0) << c.Case << ": " << r.Err;
  }
}

TEST_F(PreviewTest, MethodsJoinedByThenEachTakeTheNameBefore) {
  tree.File("f/My Holiday.JPG");
  tree.File("f/my_holiday.jpg");
  const struct {
    const char* Case;
    std::vector<std::string> Options;
    const char* Line;
  } cases[] = {
      {"replace then lower case",
       {"--method", "replace", "--find", " ", "--with", "_", "--then", "--method", "new-case",
        "--case", "lower", "--apply-to", "both"},
       "105 File allready exists\tmy_holiday.jpg"},
      {"the later method's <Name> is the name before it",
       {"--pattern", "<Name>-x.<Ext>", "--then", "--pattern", "[<Name>].<Ext>"},
       "100 OK\t[My Holiday-x].JPG"},
      {"three methods, and an option that names its method",
       {"--method", "replace", "--find", " ", "--with", "", "--then", "--text", "1_", "--then",
        "--case", "upper"},
       "100 OK\t1_MYHOLIDAY.JPG"},
      {"a later method without a name for the entry stops it",
       {"--pattern", "a.txt", "--then", "--method", "remove", "--start", "1", "--length", "9",
        "--no-ignore-extension"},
       "108 Filename not specified\t"},
      {"an invalid later method makes the run's method invalid",
       {"--pattern", "<Name>", "--then", "--pattern", "x<y"},
       "110 Renaming method is not valid\t"},
  };
  for (const auto& c : cases) {
    auto args = c.Options;
    args.push_back("f/My Holiday.JPG");
    const auto r = Preview(args);
    EXPECT_EQ(r.Out, std::string(c.Line) + "\tf/My Holiday.JPG\n") << c.Case << ": " << r.Err;
  }
  const auto json = Preview(
      {"--json", "--pattern", "<Name>_1.<Ext>", "--then", "--case", "lower", "f/My Holiday.JPG"});
  EXPECT_NE(json.Out.find("\"NewName\":\"my holiday_1.jpg\""), std::string::npos) << json.Out;
}

TEST_F(PreviewTest, ErrorsAndTheirCount) {
  tree.File("d/x.txt");
  tree.File("d/y.txt");
  const auto r = Preview({"--pattern", "Same.txt", "d/x.txt", "d/y.txt"});
  EXPECT_EQ(
      r.Out,
      "100 OK\tSame.txt\td/x.txt\n109 Might be more files with this name\tSame.txt\td/y.txt\n");
  EXPECT_EQ(r.Err, "1 Errors\n");
  EXPECT_EQ(r.Status, 1);
  EXPECT_EQ(Preview({"--pattern", "x<y", "d/x.txt"}).Out,
            "110 Renaming method is not valid\t\td/x.txt\n");
  const auto regex = Preview({"--method", "replace", "--regex", "--find", "(", "d/x.txt"});
  EXPECT_EQ(regex.Out, "110 Renaming method is not valid\t\td/x.txt\n");
  EXPECT_EQ(regex.Err,
            "1 Errors\nRegular expression: missing closing parenthesis at character 2\n");
}

TEST_F(PreviewTest, JsonEscapesNamesThatAreBytes) {
  const std::string name = "d/a\"\\\xff\xc3\xa5.txt";
  tree.File(name);
  const auto r = Preview({"--json", "--pattern", "<Name>", name});
  EXPECT_EQ(
      r.Out,
      "{\"FullPath\":\"d/a\\\"\\\\\\udcff\xc3\xa5.txt\",\"NewName\":\"a\\\"\\\\\\udcff\xc3\xa5"
      "\",\"ErrorCode\":102,\"ErrorText\":\"<>:\\\"/\\\\|* is not supported in filename\"}\n");
  EXPECT_EQ(r.Status, 1);
}

// The byte E9 alone and the letter it stands for in Latin-1, and a name that holds a line
// break, a tab and a colon: each keeps apart from its look-alike, each entry stays one line,
// and a name left as it is passes whatever characters it holds.
TEST_F(PreviewTest, NamesComeOutLosslesslyAndOneLineEach) {
  tree.File("\xe9.txt");
  tree.File("\xc3\xa9.txt");
  tree.File("12:30 two\nlines\t'x'.txt");
  const std::vector<std::string> names = {"\xe9.txt", "\xc3\xa9.txt", "12:30 two\nlines\t'x'.txt"};
  std::vector<std::string> args = {"--json", "--pattern", "<Name>.<Ext>"};
  args.insert(args.end(), names.begin(), names.end());
  const auto json = Preview(args);
  EXPECT_NE(json.Out.find("{\"FullPath\":\"\\udce9.txt\""), std::string::npos) << json.Out;
  EXPECT_NE(json.Out.find("{\"FullPath\":\"\xc3\xa9.txt\""), std::string::npos) << json.Out;
  args.erase(args.begin());
  const auto plain = Preview(args);
  EXPECT_EQ(plain.Out,
            "100 OK\t\xe9.txt\t\xe9.txt\n100 OK\t\xc3\xa9.txt\t\xc3\xa9.txt\n"
            "100 OK\t$'12:30 two\\nlines\\t\\'x\\'.txt'\t$'12:30 two\\nlines\\t\\'x\\'.txt'\n");
  EXPECT_EQ(plain.Status, 0);
}

TEST_F(PreviewTest, PathsThenLinesOfTheFileThenStandardInput) {
  tree.Folder("p/one");
  tree.Folder("p/two");
  tree.Folder("p/three");
  tree.File("list.txt", "p/two\r\n\np/one/\n");
  const auto fromFile = Preview(
      {"--folders", "--pattern", "<Name>X", "p/three", "--paths-from", "list.txt", "p/two"});
  EXPECT_EQ(fromFile.Out, "100 OK\tthreeX\tp/three\n100 OK\ttwoX\tp/two\n100 OK\toneX\tp/one\n");
  const auto fromStdin = Preview({"--folders", "--paths-from", "-"}, "p/one\np/two");
  EXPECT_EQ(fromStdin.Out, "100 OK\tPrefix_1\tp/one\n100 OK\tPrefix_2\tp/two\n");
}

// A list longer than the blocks it is read in: a path and a CR LF cut by a block's end, and a
// line longer than a block, read as in one piece, and so do the line numbers.
TEST_F(PreviewTest, ALongListReadsAsOneText) {
  tree.File("a.txt");
  tree.File("b.txt");
  tree.File("c.txt");
  constexpr std::size_t kBlock = 1 << 20;
  std::string list(kBlock - 6, '\n');
  list += "a.txt\r\n";
  list += std::string(kBlock - 4, '\n');
  list += "b.txt\n";
  list += std::string("x\0y\n", 4);
  list += std::string(kBlock + 10, 'n') + "\nc.txt";
  ASSERT_EQ(list.substr(kBlock - 1, 2), "\r\n");
  ASSERT_EQ(list.substr(2 * kBlock - 3, 6), "b.txt\n");
  tree.File("list.txt", list);
  const auto r = Preview({"--pattern", "<Name>X", "--paths-from", "list.txt"});
  EXPECT_EQ(r.Out, "100 OK\taX\ta.txt\n100 OK\tbX\tb.txt\n100 OK\tcX\tc.txt\n");
  EXPECT_NE(r.Err.find("--paths-from line " + std::to_string(2 * kBlock - 7) + ": holds a NUL"),
            std::string::npos)
      << r.Err;
  EXPECT_NE(r.Err.find("--paths-from line " + std::to_string(2 * kBlock - 6) + ": longer than"),
            std::string::npos)
      << r.Err;
  // Standard input is read in blocks of its own; the CR LF ends the last of them and starts
  // the next.
  const auto fromStdin = Preview({"--pattern", "<Name>X", "--paths-from", "-"}, list);
  EXPECT_EQ(fromStdin.Out, r.Out);
  EXPECT_EQ(fromStdin.Err, r.Err);
}

// A line longer than PATH_MAX is refused as it is read, and the lines around it are taken,
// from a file and from standard input alike.
TEST_F(PreviewTest, ALineLongerThanPathMaxIsRefusedAndTheOthersTaken) {
  tree.File("a.txt");
  tree.File("b.txt");
  const std::string list = "a.txt\n" + std::string(4096, 'p') + "\n" + std::string(4097, 'q') +
                           "\r\nb.txt\n" + std::string(70000, 'r');
  tree.File("list.txt", list);
  const std::string tooLong =
      ": longer than 4096 bytes (PATH_MAX) and names no file\nvelto-cli preview: ";
  for (const char* from : {"list.txt", "-"}) {
    const auto r = Preview({"--pattern", "<Name>X", "--paths-from", from}, list);
    EXPECT_EQ(r.Out, "100 OK\taX\ta.txt\n100 OK\tbX\tb.txt\n") << from;
    EXPECT_EQ(r.Err, "velto-cli preview: '" + std::string(4096, 'p') +
                         "': the path is too long\nvelto-cli preview: --paths-from line 3" +
                         tooLong + "--paths-from line 5" + tooLong.substr(0, tooLong.find('\n')) +
                         "\n0 Errors\n")
        << from;
    EXPECT_EQ(r.Status, 1) << from;
  }
}

// An input without line ends is read no further than a bound, in memory that does not grow
// with it: under a limit on memory, a reader that held it would fail instead.
TEST_F(PreviewTest, AnInputWithoutLineEndsIsReadNoFurther) {
  std::vector<std::string> limit = {"timeout", "60"};
#ifdef __SANITIZE_ADDRESS__
  // The sanitizer reserves more address space than any such limit; it has a limit of its own.
  const char* options = std::getenv("ASAN_OPTIONS");
  limit.insert(limit.end(), {"env", std::string("ASAN_OPTIONS=") + (options ? options : "") +
                                        ":detect_leaks=0:hard_rss_limit_mb=500"});
#else
  limit.insert(limit.end(), {"prlimit", "--as=400000000"});
#endif
  // The shell puts /dev/zero on standard input and starts velto-cli with its arguments.
  std::vector<std::string> fromStdin = limit;
  fromStdin.insert(fromStdin.end(), {"sh", "-c", "exec \"$0\" \"$@\" </dev/zero"});
  const struct {
    std::vector<std::string> Wrapper;
    const char* From;
    const char* Named;
  } cases[] = {{limit, "/dev/zero", "'/dev/zero'"}, {fromStdin, "-", "standard input"}};
  for (const auto& c : cases) {
    const auto r = test::RunCli({"preview", "--pattern", "x", "--paths-from", c.From}, tree.Root(),
                                tree.Path("data"), tree.Root(), {}, c.Wrapper);
    EXPECT_EQ(r.Err, std::string("velto-cli preview: --paths-from line 1: longer than 4096 bytes "
                                 "(PATH_MAX) and names no file; no line end in its first 16 "
                                 "MiB, so nothing more of ") +
                         c.Named + " is read\n0 Errors\n");
    EXPECT_EQ(r.Status, 1) << c.From;
  }
}

TEST_F(PreviewTest, SortedByNameOrdinalOrNatural) {
  for (const char* name : {"IMG_10.jpg", "IMG_2.jpg", "img_1.jpg"}) tree.File(name);
  const std::vector<std::string> args = {"--pattern", "<Name>", "IMG_10.jpg", "IMG_2.jpg",
                                         "img_1.jpg"};
  const auto order = [&](std::vector<std::string> options) {
    options.insert(options.end(), args.begin(), args.end());
    std::string names;
    const auto r = Preview(options);
    for (std::size_t at = 0; (at = r.Out.find('\t', at)) != std::string::npos;) {
      const std::size_t end = r.Out.find('\t', at + 1);
      names += r.Out.substr(at + 1, end - at - 1) + " ";
      at = r.Out.find('\n', end);
    }
    return names;
  };
  EXPECT_EQ(order({}), "IMG_10 IMG_2 img_1 ");
  EXPECT_EQ(order({"--natural-sort"}), "IMG_10 IMG_2 img_1 ");
  EXPECT_EQ(order({"--sort-by-name"}), "img_1 IMG_10 IMG_2 ");
  EXPECT_EQ(order({"--sort-by-name", "--natural-sort"}), "img_1 IMG_2 IMG_10 ");
}

TEST_F(PreviewTest, UsageErrorsSayWhatIsWrong) {
  const struct {
    std::vector<std::string> Args;
    const char* Message;
  } cases[] = {
      {{"--bogus"}, "unknown option '--bogus'"},
      {{"--pattern"}, "--pattern needs a value"},
      {{"--method", "rename"}, "--method: unknown value 'rename'"},
      {{"--case", "title"}, "--case: unknown value 'title'"},
      {{"--names", "missing.txt"}, "cannot read the name list 'missing.txt'"},
      {{"--paths-from", "missing.txt"}, "cannot read 'missing.txt'"},
      {{"--method", "remove", "--start", "1x"}, "--start: '1x' is not a whole number from 1"},
      {{"--position=0"}, "--position: '0' is not a whole number from 1"},
      {{"--length", "-1"}, "--length: '-1' is not a whole number"},
      {{"--method", "replace"}, "--method replace needs --find TEXT"},
      {{"--method", "add", "--position", "2"}, "--method add needs --text TEXT"},
      {{"--method", "remove", "--find", "x"}, "--find is not an option of --method remove"},
      {{"--method", "new-name", "--backwards"},
       "--backwards is not an option of --method new-name"},
      {{"--find", "x", "--pattern", "y"}, "options of several methods given (new-name, replace)"},
      {{"--ignore-settings", "--use-settings"}, "exclude each other"},
      {{"--pattern", "x", "--then", "--ignore-extension"},
       "the method after --then number 1 is not"},
      {{"--pattern", "x", "--then", "--method", "replace"},
       "after --then number 1: --method replace needs --find TEXT"},
      {{"--pattern", "x", "--then", "--case", "upper", "--resolve-chains"},
       "--resolve-chains counts for the whole run"},
      {{"--pattern", "x", "--then", "--method", "attributes"}, "attributes changes none"},
  };
  for (const auto& c : cases) {
    const auto r = Preview(c.Args);
    EXPECT_EQ(r.Status, 2) << c.Message;
    EXPECT_NE(r.Err.find(c.Message), std::string::npos) << r.Err;
    EXPECT_EQ(r.Out, "");
  }
}

TEST_F(PreviewTest, HelpListsEveryOption) {
  const auto r = Preview({"--help"});
  EXPECT_EQ(r.Status, 0);
  for (const char* option : {"--folders",
                             "--paths-from",
                             "--json",
                             "--method",
                             "--pattern",
                             "--case",
                             "--separators",
                             "--apply-to",
                             "--start",
                             "--length",
                             "--ignore-extension",
                             "--no-ignore-extension",
                             "--backwards",
                             "--names",
                             "--find",
                             "--with",
                             "--case-sensitive",
                             "--position",
                             "--text",
                             "--only-changed",
                             "--ignore-settings",
                             "--regex",
                             "--all-letters",
                             "--resolve-chains",
                             "--sort-by-name",
                             "--natural-sort"}) {
    EXPECT_NE(r.Out.find(option), std::string::npos) << option;
  }
}

}  // namespace
}  // namespace velto::cli
