// SPDX-License-Identifier: GPL-3.0-or-later
#include "filelist/analysis.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "metadata/id3fixtures.h"
#include "metadata/mp3tools.h"
#include "platform/clock.h"
#include "platform/fs.h"
#include "support/temptree.h"

namespace velto::filelist {
namespace {

using test::TempTree;

engine::EntryList ListOf(bool files, const std::vector<std::string>& paths) {
  engine::EntryList list;
  list.IsFileList = files;
  AddPaths(list, [&] {
    std::string text;
    for (const auto& p : paths) text += p + "\n";
    return text;
  }());
  return list;
}

class Analysis : public ::testing::Test {
 protected:
  void TearDown() override { platform::FixClock(std::nullopt); }
  TempTree m_tree;
};

TEST_F(Analysis, FileFactsAndFolderCounts) {
  const std::string a = m_tree.File("Data/a.txt", "hello");
  m_tree.File("Data/b.txt");
  m_tree.File("Data/.hidden");
  m_tree.Folder("Data/sub1");
  m_tree.Folder("Data/sub2");
  m_tree.Folder("Empty");
  const timespec times[2] = {{1700000000, 0}, {1700000000, 250000000}};
  ASSERT_EQ(utimensat(AT_FDCWD, a.c_str(), times, 0), 0);
  ASSERT_EQ(chmod(a.c_str(), 0444), 0);

  auto files = ListOf(true, {a});
  AnalyseList(files, {});
  const auto& f = files.Entries[0];
  EXPECT_EQ(f.Size, 5);
  EXPECT_EQ(f.NumFiles, 3);
  EXPECT_EQ(f.NumDirs, 0);
  EXPECT_DOUBLE_EQ(f.DateModified, platform::UnixToLocalDateTime(1700000000, 250000000));
  EXPECT_FALSE(f.HasID3);
  EXPECT_EQ(f.Attrib, engine::kAttrReadOnly);

  auto folders = ListOf(false, {m_tree.Path("Data"), m_tree.Path("Empty")});
  AnalyseList(folders, {});
  const auto& d = folders.Entries[0];
  EXPECT_EQ(d.Size, -1);
  EXPECT_EQ(d.NumFiles, 3);
  EXPECT_EQ(d.NumDirs, 2);
  EXPECT_EQ(d.Attrib & engine::kAttrDirectory, engine::kAttrDirectory);
  EXPECT_EQ(d.DateModified, d.DateCreated);
  EXPECT_NE(d.DateCreated, 0);
  EXPECT_EQ(folders.Entries[1].NumFiles, 0);
  EXPECT_EQ(folders.Entries[1].NumDirs, 0);
}

TEST_F(Analysis, VanishedFileGetsTheTimeOfTheRun) {
  const std::string a = m_tree.File("a.jpg", "not really");
  auto list = ListOf(true, {a});
  list.Entries[0].ImgWidth = 7;
  ASSERT_EQ(unlink(a.c_str()), 0);
  const platform::DateTime now = platform::EncodeDateTime({2024, 3, 1, 12, 0, 0, 0});
  platform::FixClock(now);
  AnalyseList(list, {});
  ASSERT_EQ(list.Entries.size(), 1u);
  const auto& e = list.Entries[0];
  EXPECT_EQ(e.Size, 0);
  EXPECT_EQ(e.Attrib, 0u);
  EXPECT_EQ(e.DateCreated, now);
  EXPECT_EQ(e.DateModified, now);
  EXPECT_EQ(e.ImgWidth, 0);
  EXPECT_EQ(e.ImgHeight, 0);
}

TEST_F(Analysis, ImageSizesOfPictureFilesOnly) {
  const std::string png = m_tree.Path("pic.png");
  const std::string make = "convert-im6.q16 -size 7x5 xc:red '" + png + "' 2>/dev/null";
  if (std::system(make.c_str()) != 0) GTEST_SKIP() << "convert-im6.q16 is not installed";
  const auto bytes = platform::ReadFile(png);
  ASSERT_TRUE(bytes);
  const std::string text = m_tree.File("pic.txt", *bytes);
  const std::string cut = m_tree.File("cut.png", bytes->substr(0, bytes->size() / 2));
  auto list = ListOf(true, {png, text, cut});
  AnalyseList(list, {});
  EXPECT_EQ(list.Entries[0].ImgWidth, 7);
  EXPECT_EQ(list.Entries[0].ImgHeight, 5);
  for (std::size_t i : {1u, 2u}) {
    EXPECT_EQ(list.Entries[i].ImgWidth, 0) << list.Entries[i].FullPath;
    EXPECT_EQ(list.Entries[i].ImgHeight, 0);
  }
  auto folders = ListOf(false, {m_tree.Folder("dir.png")});
  AnalyseList(folders, {});
  EXPECT_EQ(folders.Entries[0].ImgWidth, 0);
}

TEST_F(Analysis, HiddenBitsComeFromEachFoldersOwnList) {
  const std::string ax = m_tree.File("a/x.txt");
  const std::string ay = m_tree.File("a/y.txt");
  const std::string bx = m_tree.File("b/x.txt");
  const std::string by = m_tree.File("b/y.txt");
  m_tree.File("a/.hidden", "x.txt\n");
  m_tree.File("b/.hidden", "y.txt");
  m_tree.File(".hidden", "a\n");

  auto files = ListOf(true, {ax, bx, ay, by});
  AnalyseList(files, {});
  std::vector<bool> hidden;
  for (const auto& e : files.Entries) hidden.push_back((e.Attrib & engine::kAttrHidden) != 0);
  EXPECT_EQ(hidden, (std::vector<bool>{true, false, false, true}));

  auto folders = ListOf(false, {m_tree.Path("a"), m_tree.Path("b")});
  AnalyseList(folders, {});
  EXPECT_EQ(folders.Entries[0].Attrib & engine::kAttrHidden, engine::kAttrHidden);
  EXPECT_EQ(folders.Entries[1].Attrib & engine::kAttrHidden, 0u);
}

TEST_F(Analysis, FactsReadAheadLandOnTheirOwnEntries) {
  // Enough entries for several read-ahead rounds on the reader threads.
  std::vector<std::string> paths;
  for (int i = 0; i < 2100; ++i) {
    paths.push_back(m_tree.File("many/" + std::to_string(i), std::string(i % 97, 'x')));
  }
  auto list = ListOf(true, paths);
  AnalyseList(list, {});
  ASSERT_EQ(list.Entries.size(), paths.size());
  for (std::size_t i = 0; i < paths.size(); ++i) {
    ASSERT_EQ(list.Entries[i].Size,
              static_cast<std::int64_t>(std::stoi(std::string(list.Entries[i].BaseName())) % 97));
    ASSERT_EQ(list.Entries[i].NumFiles, 2100);
  }
}

TEST_F(Analysis, LargeFileKeepsItsSize) {
  const std::string big = m_tree.File("big.bin");
  ASSERT_EQ(truncate(big.c_str(), 3LL << 30), 0);
  auto list = ListOf(true, {big});
  AnalyseList(list, {});
  EXPECT_EQ(list.Entries[0].Size, 3LL << 30);
}

TEST_F(Analysis, RelativePathsCountTheirFolder) {
  m_tree.File("w/a.txt");
  m_tree.File("w/b.txt");
  char old[4096];
  ASSERT_NE(getcwd(old, sizeof old), nullptr);
  ASSERT_EQ(chdir(m_tree.Path("w").c_str()), 0);
  // velto-cli keeps a path as it was given.
  engine::EntryList list;
  ASSERT_TRUE(AddOnePath(list, "a.txt"));
  AnalyseList(list, {});
  ASSERT_EQ(chdir(old), 0);
  EXPECT_EQ(list.Entries[0].FullPath, "a.txt");
  EXPECT_EQ(list.Entries[0].NumFiles, 2);
}

// The 128-byte end tag with a title and track 3.
std::string Id3v1(std::string_view title) {
  std::string tag = "TAG" + std::string(title) + std::string(30 - title.size(), '\0');
  tag += std::string(30 + 30 + 4 + 28, '\0');
  tag += std::string{'\0', '\3', '\xff'};
  return tag;
}

TEST_F(Analysis, Id3SequenceAndReplacement) {
  using metadata::fixture::Tag;
  using metadata::fixture::Text;
  const std::string audio(256, '\x55');
  const std::string both =
      m_tree.File("both.mp3", Tag(3, Text(3, "TIT2", "AC/DC: Live")) + audio + Id3v1("Old"));
  const std::string v1 = m_tree.File("v1.bin", audio + Id3v1("End"));
  struct Case {
    int First;
    int Second;
    const char* Both;
    const char* V1;
  } const cases[] = {
      {2, 1, "AC_DC_ Live", "End"}, {1, 2, "Old", "End"}, {2, 0, "AC_DC_ Live", ""},
      {0, 1, "Old", "End"},         {3, 0, "", ""},
  };
  for (const auto& c : cases) {
    auto list = ListOf(true, {both, v1, m_tree.Folder("folder.mp3")});
    AnalyseOptions options;
    options.ID3First = c.First;
    options.ID3Second = c.Second;
    AnalyseList(list, options);
    SCOPED_TRACE(std::to_string(c.First) + "," + std::to_string(c.Second));
    EXPECT_EQ(list.Entries[0].ID3Title(), c.Both);
    EXPECT_EQ(list.Entries[0].HasID3, *c.Both != '\0');
    EXPECT_EQ(list.Entries[1].ID3Title(), c.V1);
    EXPECT_EQ(list.Entries[1].ID3Track, *c.V1 != '\0' ? 3 : 0);
  }
  auto list = ListOf(true, {both});
  AnalyseOptions options;
  options.ReplaceChar = "";
  AnalyseList(list, options);
  EXPECT_EQ(list.Entries[0].ID3Title(), "ACDC Live");
}

TEST_F(Analysis, TagTextsLoseForbiddenCharacters) {
  auto list = ListOf(true, {m_tree.File("song.mp3")});
  auto& e = list.Entries[0];
  e.HasID3 = true;
  e.Media().ID3Title = "AC/DC: Live";
  e.Media().ID3Artist = "a<b>c\"d|e*f\\g";
  e.ID3Track = 7;
  AnalyseOptions options;
  options.ID3First = 0;
  options.ID3Second = 0;
  AnalyseList(list, options);
  EXPECT_EQ(e.ID3Title(), "AC_DC_ Live");
  EXPECT_EQ(e.ID3Artist(), "a_b_c_d_e_f_g");
  EXPECT_EQ(e.ID3Track, 7);
  e.Media().ID3Title = "AC/DC: Live";
  options.ReplaceChar = "";
  AnalyseList(list, options);
  EXPECT_EQ(e.ID3Title(), "ACDC Live");
  // Names that may hold any character lose only the "/".
  e.Media().ID3Title = "AC/DC: Live";
  e.Media().ID3Artist = "a<b>c\"d|e*f\\g";
  options.ReplaceChar = "_";
  options.AnyCharacter = true;
  AnalyseList(list, options);
  EXPECT_EQ(e.ID3Title(), "AC_DC: Live");
  EXPECT_EQ(e.ID3Artist(), "a<b>c\"d|e*f\\g");
}

TEST(AnalyseRun, ElevenEntriesShowProgress) {
  engine::EntryList list;
  list.Entries.resize(10);
  EXPECT_FALSE(AnalyseRun(list, {}).ShowsProgress());
  list.Entries.resize(11);
  EXPECT_TRUE(AnalyseRun(list, {}).ShowsProgress());
}

TEST_F(Analysis, CancelRemovesEntriesNoRunHasAnalysed) {
  for (const bool files : {true, false}) {
    SCOPED_TRACE(files ? "Files list" : "Folders list");
    auto make = [&](const std::string& name) {
      return files ? m_tree.File(name + ".txt") : m_tree.Folder(name);
    };
    auto list = ListOf(files, {make("old")});
    AnalyseList(list, {});
    AddPaths(list, make("new1") + "\n" + make("new2") + "\n" + make("new3"));
    AnalyseRun run(list, {});
    EXPECT_FALSE(run.ShowsProgress());
    run.Step();
    run.Step();
    run.Cancel();
    ASSERT_EQ(list.Entries.size(), 2u);
    EXPECT_EQ(list.Entries[1].BaseName(), "new1");
    EXPECT_TRUE(list.HasPath(make("new1")));
    EXPECT_FALSE(list.HasPath(make("new2")));
    EXPECT_FALSE(list.HasPath(make("new3")));
  }
}

// A FLAC file tagged by metaflac with the title given; empty when the tools are missing.
std::string TaggedFlac(const TempTree& tree, const std::string& name, const std::string& title) {
  using metadata::tools::Quote;
  const std::string raw = tree.File(name + ".raw", std::string(4000, '\0'));
  const std::string path = tree.Path(name);
  const bool made =
      metadata::tools::Have("metaflac") &&
      metadata::tools::Run(
          "flac --silent --force-raw-format --endian=little --sign=signed "
          "--channels=1 --bps=16 --sample-rate=8000 " +
          Quote(raw) + " -o " + Quote(path) + " && metaflac " + Quote("--set-tag=TITLE=" + title) +
          " --set-tag=TRACKNUMBER=4 " + Quote(path));
  return made ? path : std::string();
}

TEST_F(Analysis, OtherMusicTagsOnlyWhenAskedAndOnlyForFilesWithoutAnID3Tag) {
  const std::string flac = TaggedFlac(m_tree, "song.flac", "AC/DC: Live");
  if (flac.empty()) GTEST_SKIP() << "flac or metaflac is missing";
  // The same FLAC data behind an ID3v2.3 tag: the ID3 tag is the one read.
  std::ifstream in(flac, std::ios::binary);
  const std::string flacBytes((std::istreambuf_iterator<char>(in)),
                              std::istreambuf_iterator<char>());
  const std::string withID3 = m_tree.File(
      "id3.flac",
      metadata::fixture::Tag(3, metadata::fixture::Text(3, "TIT2", "From ID3")) + flacBytes);
  for (const bool on : {false, true}) {
    SCOPED_TRACE(on ? "on" : "off");
    auto list = ListOf(true, {flac, withID3, m_tree.Folder("folder.flac")});
    AnalyseOptions options;
    options.OtherMusicTags = on;
    AnalyseList(list, options);
    // The folder named like a FLAC file is no entry of the Files list.
    ASSERT_EQ(list.Entries.size(), 2u);
    EXPECT_EQ(list.Entries[0].HasID3, on);
    EXPECT_EQ(list.Entries[0].ID3Title(), on ? "AC_DC_ Live" : "");
    EXPECT_EQ(list.Entries[0].ID3Track, on ? 4 : 0);
    EXPECT_EQ(list.Entries[1].ID3Title(), "From ID3");
    EXPECT_EQ(list.Entries[1].ID3Track, 0);
  }
  // With only ID3v1 asked for, the ID3v2 tag counts as none and the FLAC tag is taken.
  auto list = ListOf(true, {withID3});
  AnalyseOptions options;
  options.ID3First = 1;
  options.ID3Second = 0;
  options.OtherMusicTags = true;
  AnalyseList(list, options);
  EXPECT_EQ(list.Entries[0].ID3Title(), "AC_DC_ Live");
}

TEST_F(Analysis, ExifFactsOfPhotosAreReadAndRenewed) {
  using metadata::tools::Quote;
  const std::string photo = m_tree.Path("photo.jpg");
  if (!metadata::tools::Have("exiftool") ||
      !metadata::tools::Run("convert -size 4x4 xc:red " + Quote(photo) +
                            " && exiftool -q -overwrite_original "
                            "'-DateTimeOriginal=2004:05:06 07:08:09' -Make=Maker "
                            "'-Model=A/B: C' " +
                            Quote(photo))) {
    GTEST_SKIP() << "ImageMagick or exiftool is missing";
  }
  auto list = ListOf(true, {photo, m_tree.File("notes.txt", "text")});
  AnalyseList(list, {});
  const auto& e = list.Entries[0];
  EXPECT_EQ(e.ExifDate, platform::EncodeDateTime({2004, 5, 6, 7, 8, 9, 0}));
  EXPECT_EQ(e.ExifMake(), "Maker");
  EXPECT_EQ(e.ExifModel(), "A_B_ C");
  EXPECT_EQ(e.ImgWidth, 4);
  EXPECT_EQ(list.Entries[1].ExifDate, 0);
  ASSERT_TRUE(metadata::tools::Run("exiftool -q -overwrite_original -all= " + Quote(photo)));
  AnalyseList(list, {});
  EXPECT_EQ(e.ExifDate, 0);
  EXPECT_EQ(e.ExifMake(), "");
  EXPECT_EQ(e.ExifModel(), "");
}

// Long lists are read on several threads at once; exiv2's XMP parser, which photos with an XMP
// packet go through, is shared by them.
TEST_F(Analysis, ExifFactsOfALongListAreReadOnTheReaderThreads) {
  using metadata::tools::Quote;
  const std::string photo = m_tree.Path("photo.jpg");
  if (!metadata::tools::Have("exiftool") ||
      !metadata::tools::Run("convert -size 4x4 xc:red " + Quote(photo) +
                            " && exiftool -q -overwrite_original "
                            "'-DateTimeOriginal=2004:05:06 07:08:09' -Model=EOS "
                            "-XMP-dc:Title=Holiday " +
                            Quote(photo))) {
    GTEST_SKIP() << "ImageMagick or exiftool is missing";
  }
  std::vector<std::string> paths;
  for (int i = 0; i < 400; ++i) {
    paths.push_back(m_tree.Path("many/p" + std::to_string(i) + ".jpg"));
    std::filesystem::create_directories(m_tree.Path("many"));
    std::filesystem::copy_file(photo, paths.back());
  }
  auto list = ListOf(true, paths);
  AnalyseList(list, {});
  ASSERT_EQ(list.Entries.size(), 400u);
  for (const auto& e : list.Entries) {
    EXPECT_EQ(e.ExifDate, platform::EncodeDateTime({2004, 5, 6, 7, 8, 9, 0})) << e.FullPath;
    EXPECT_EQ(e.ExifModel(), "EOS") << e.FullPath;
  }
}

}  // namespace
}  // namespace velto::filelist
