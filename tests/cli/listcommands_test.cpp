// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "clirun.h"
#include "support/deepfolders.h"
#include "support/temptree.h"

namespace {

struct Run {
  int Status = -1;
  std::string Out;
  std::string Err;
};

// Runs velto-cli with the C locale, so the order of names does not depend on the machine;
// the prefix goes in front of the program (another user, another environment).
Run VeltoCli(const velto::test::TempTree& tree, const std::string& args,
             const std::string& prefix = {}) {
  const std::string errFile = tree.Path(".stderr");
  const std::string command =
      "LC_ALL=C " + prefix + std::string(VELTO_CLI_PATH) + " " + args + " 2>'" + errFile + "'";
  Run run;
  FILE* pipe = popen(command.c_str(), "r");
  char buffer[4096];
  while (std::size_t n = fread(buffer, 1, sizeof buffer, pipe)) run.Out.append(buffer, n);
  run.Status = WEXITSTATUS(pclose(pipe));
  FILE* err = fopen(errFile.c_str(), "r");
  while (std::size_t n = fread(buffer, 1, sizeof buffer, err)) run.Err.append(buffer, n);
  fclose(err);
  return run;
}

TEST(CliScan, MasksSubfoldersAndOrder) {
  velto::test::TempTree tree;
  tree.File("d/b.png");
  tree.File("d/A.jpg");
  tree.File("d/c.txt");
  tree.File("d/README");
  tree.File("d/sub/x.jpg");
  const std::string d = tree.Path("d");
  auto run = VeltoCli(tree, "scan --subdirs --mask '*.jpg;*.png' '" + d + "'");
  EXPECT_EQ(run.Status, 0);
  EXPECT_EQ(run.Out, d + "/A.jpg\n" + d + "/b.png\n" + d + "/sub/x.jpg\n");

  run = VeltoCli(tree, "scan --subdirs --mask='*.jpg' '" + d + "'");
  EXPECT_EQ(run.Out, d + "/A.jpg\n" + d + "/sub/x.jpg\n");

  // The default mask takes names without a dot too.
  run = VeltoCli(tree, "scan '" + d + "'");
  EXPECT_EQ(run.Out, d + "/A.jpg\n" + d + "/b.png\n" + d + "/c.txt\n" + d + "/README\n");
}

// The lines go out in parts as they come; none is lost or repeated where one part ends.
TEST(CliScan, ManyFilesComeOutWholeAndInOrder) {
  velto::test::TempTree tree;
  const std::string folder = "d/" + std::string(60, 'f');
  std::string expected;
  for (int i = 0; i < 1200; ++i) {
    char name[16];
    std::snprintf(name, sizeof name, "/%04d.txt", i);
    expected += tree.File(folder + name) + "\n";
  }
  const auto run = VeltoCli(tree, "scan --subdirs '" + tree.Path("d") + "'");
  EXPECT_EQ(run.Status, 0);
  EXPECT_GT(run.Out.size(), std::size_t{65536});
  EXPECT_EQ(run.Out, expected);
}

TEST(CliScan, InvalidMaskOrNoFolderExitsOne) {
  velto::test::TempTree tree;
  tree.File("a.txt");
  const auto run = VeltoCli(tree, "scan --mask '[abc' '" + tree.Root() + "'");
  EXPECT_EQ(run.Status, 1);
  EXPECT_EQ(run.Out, "");
  EXPECT_EQ(run.Err, "velto-cli scan: '[abc' is an invalid mask at (5)\n");
  const auto missing = VeltoCli(tree, "scan '" + tree.Path("missing") + "'");
  EXPECT_EQ(missing.Status, 1);
  EXPECT_EQ(missing.Err,
            "velto-cli scan: '" + tree.Path("missing") + "': no such file or folder\n");
  const auto file = VeltoCli(tree, "scan '" + tree.Path("a.txt") + "'");
  EXPECT_EQ(file.Status, 1);
  EXPECT_EQ(file.Err, "velto-cli scan: '" + tree.Path("a.txt") + "': is not a folder\n");
  EXPECT_EQ(VeltoCli(tree, "scan").Status, 2);
  EXPECT_EQ(VeltoCli(tree, "scan '" + tree.Root() + "' --mask").Status, 2);
}

// Root reads every folder, so the commands run as nobody here.
TEST(CliPaths, AFolderThatCannotBeReadIsNamed) {
  velto::test::TempTree tree;
  tree.File("locked/a.txt");
  chmod(tree.Root().c_str(), 0755);
  chmod(tree.Path("locked").c_str(), 0700);
  const std::string data = tree.Folder("data");
  chmod(data.c_str(), 0777);
  const auto asNobody = [&](const std::string& args) {
    return VeltoCli(tree, args,
                    "setpriv --reuid=65534 --regid=65534 --clear-groups env "
                    "VELTO_DATA_DIR='" +
                        data + "' ");
  };
  const auto preview = asNobody("preview --pattern x '" + tree.Path("locked/a.txt") + "'");
  EXPECT_EQ(preview.Status, 1);
  EXPECT_EQ(preview.Err, "velto-cli preview: '" + tree.Path("locked/a.txt") +
                             "': cannot be looked up: permission denied\n0 Errors\n");
  const auto scan = asNobody("scan '" + tree.Path("locked") + "'");
  EXPECT_EQ(scan.Status, 1);
  EXPECT_EQ(scan.Err,
            "velto-cli scan: '" + tree.Path("locked") + "': cannot be read: permission denied\n");
  // Below the folder given, the locked one is named and the others' files are listed.
  tree.File("z/b.txt");
  const auto below = asNobody("scan --subdirs --mask '*.txt' '" + tree.Root() + "'");
  EXPECT_EQ(below.Status, 1);
  EXPECT_EQ(below.Out, tree.Path("z/b.txt") + "\n");
  EXPECT_EQ(below.Err,
            "velto-cli scan: '" + tree.Path("locked") + "': cannot be read: permission denied\n");
}

// The paths of the deepest files are longer than PATH_MAX: they are listed like the others.
TEST(CliScan, PathsLongerThanPathMaxAreListed) {
  velto::test::TempTree tree;
  const std::string top = tree.File("t/a.txt");
  const std::string deep = velto::test::MakeDeepFolders(tree.Path("t"), 20, "deep");
  velto::test::MakeFileAt(deep + "/g.txt");
  const auto run = VeltoCli(tree, "scan --subdirs --mask '*' '" + tree.Path("t") + "'");
  EXPECT_EQ(run.Status, 0) << run.Err.substr(0, 300);
  EXPECT_EQ(run.Out, top + "\n" + deep + "/f\n" + deep + "/g.txt\n");
  EXPECT_EQ(run.Err, "");
  velto::test::RemoveTree(tree.Path("t"));
}

// A script names paths that look like options after "--", and asks each command for its help.
TEST(CliListCommands, HelpAndPathsAfterDoubleDash) {
  velto::test::TempTree tree;
  velto::test::TempTree io;
  tree.File("-d/-lead.txt");
  const struct {
    std::vector<std::string> Args;
    std::string OutStart;
  } cases[] = {
      {{"info", "--help"}, "Usage: velto-cli info "},
      {{"scan", "-h"}, "Usage: velto-cli scan "},
      {{"info", "--", "-d/-lead.txt"}, "-d/-lead.txt\n  IsFile           true\n"},
      {{"scan", "--mask", "*.txt", "--", "-d"}, "-d/-lead.txt\n"},
  };
  for (const auto& c : cases) {
    const auto run = velto::test::RunCli(c.Args, tree.Root(), io.Path("data"), io.Root());
    EXPECT_EQ(run.Status, 0) << c.Args[1] << "\n" << run.Err;
    EXPECT_EQ(run.Out.rfind(c.OutStart, 0), 0u) << c.Args[1] << "\n" << run.Out;
  }
}

TEST(CliInfo, JsonFieldsAndCells) {
  velto::test::TempTree tree;
  const std::string a = tree.File("d/a.txt", "hello");
  tree.File("d/b");
  tree.Folder("d/sub.x");
  const auto run = VeltoCli(tree, "info --json '" + a + "' '" + tree.Path("d/missing") + "'");
  EXPECT_EQ(run.Status, 1);
  EXPECT_EQ(run.Err, "velto-cli info: '" + tree.Path("d/missing") + "': no such file or folder\n");
  ASSERT_EQ(std::count(run.Out.begin(), run.Out.end(), '\n'), 1);
  for (const std::string& part :
       {"{\"IsFile\":true,\"FullPath\":\"" + a +
            "\",\"Ext\":\"txt\",\"BaseName\":\"a\",\"Size\":5,",
        std::string("\"HasID3\":false,"),
        std::string("\"NumFiles\":2,\"NumDirs\":0,\"Cells\":{\"Name\":\"a\","),
        "\"Directory\":\"" + tree.Path("d/") + "\",\"Size\":\"5 b\",\"Extension\":\"txt\",",
        std::string("\"ErrorCode\":\"\",\"Error Desc\":\"\"}}\n")}) {
    EXPECT_NE(run.Out.find(part), std::string::npos) << part << "\n" << run.Out;
  }
  EXPECT_NE(run.Out.find("\"DateCreated\":\"20"), std::string::npos);
}

TEST(CliInfo, FoldersAndPathsFromAFile) {
  velto::test::TempTree tree;
  const std::string f = tree.Folder("top/f.d");
  tree.File("top/f.d/x.txt");
  tree.Folder("top/f.d/inner");
  const std::string list = tree.File("list.txt", f + "/\r\n" + tree.Path("top/none") + "\r\n");
  auto run = VeltoCli(tree, "info --folders --json --paths-from '" + list + "'");
  EXPECT_EQ(run.Status, 1) << "top/none is not there";
  EXPECT_NE(
      run.Out.find("\"FullPath\":\"" + f + "\",\"Ext\":\"d\",\"BaseName\":\"f.d\",\"Size\":-1,"),
      std::string::npos)
      << run.Out;
  EXPECT_NE(run.Out.find("\"NumFiles\":1,\"NumDirs\":1,"), std::string::npos);
  EXPECT_EQ(run.Out.find("Size\":\""), std::string::npos) << "the Folders list has no Size column";

  run = VeltoCli(tree, "info --folders '" + f + "'");
  EXPECT_EQ(run.Out.rfind(f + "\n", 0), 0u);
  EXPECT_NE(run.Out.find("  Name:            f.d\n"), std::string::npos) << run.Out;
  EXPECT_EQ(VeltoCli(tree, "info --paths-from '" + tree.Path("nope") + "'").Status, 2);
}

bool Made(const std::string& command) {
  return std::system((command + " >/dev/null 2>&1").c_str()) == 0;
}

TEST(CliInfo, ExifFactsAndTheTagsOfOtherMusicFormats) {
  velto::test::TempTree tree;
  const std::string photo = tree.Path("photo.jpg");
  const std::string song = tree.Path("song.flac");
  const std::string raw = tree.File("s.raw", std::string(4000, '\0'));
  if (!Made("convert -size 4x4 xc:red '" + photo +
            "' && exiftool -q -overwrite_original '-DateTimeOriginal=2004:05:06 07:08:09' "
            "-Make=Canon '-Model=Canon EOS 5D' '" +
            photo + "'") ||
      !Made("flac --silent --force-raw-format --endian=little --sign=signed --channels=1 "
            "--bps=16 --sample-rate=8000 '" +
            raw + "' -o '" + song + "' && metaflac --set-tag=TITLE=Song '" + song + "'")) {
    GTEST_SKIP() << "ImageMagick, exiftool or flac is missing";
  }
  auto run = VeltoCli(tree, "info --json --other-music-tags '" + photo + "' '" + song + "'");
  EXPECT_EQ(run.Status, 0);
  for (const std::string& part :
       {std::string("\"ExifDate\":\"2004-05-06T07:08:09.000\",\"ExifMake\":\"Canon\","
                    "\"ExifModel\":\"Canon EOS 5D\""),
        std::string("\"EXIF Date\":\"05/06/04 07:08:09\",\"EXIF Camera\":\"Canon EOS 5D\""),
        std::string("\"HasID3\":true,\"ID3Album\":\"\",\"ID3Artist\":\"\",\"ID3Genre\":\"\","
                    "\"ID3Title\":\"Song\""),
        std::string("\"ExifDate\":\"\",\"ExifMake\":\"\",\"ExifModel\":\"\"")}) {
    EXPECT_NE(run.Out.find(part), std::string::npos) << part << "\n" << run.Out;
  }
  run = VeltoCli(tree, "info --no-other-music-tags '" + song + "'");
  EXPECT_NE(run.Out.find("  HasID3           false\n"), std::string::npos) << run.Out;

  // An entry without the value warns with a text of its own, and is still renamed.
  run = VeltoCli(
      tree, "preview --json --pattern '<EXIF Year>_<Name>.<Ext>' '" + photo + "' '" + song + "'");
  EXPECT_EQ(run.Out, "{\"FullPath\":\"" + photo +
                         "\",\"NewName\":\"2004_photo.jpg\",\"ErrorCode\":100,\"ErrorText\":"
                         "\"OK\"}\n{\"FullPath\":\"" +
                         song +
                         "\",\"NewName\":\"_song.flac\",\"ErrorCode\":112,\"ErrorText\":\"No "
                         "EXIF value found\"}\n");
}

}  // namespace
