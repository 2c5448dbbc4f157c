// SPDX-License-Identifier: GPL-3.0-or-later
#include "metadata/id3.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "id3fixtures.h"
#include "mp3tools.h"
#include "support/temptree.h"

namespace velto::metadata {
namespace {

using tools::Quote;

engine::FileEntry EntryFor(const std::string& path) {
  engine::FileEntry entry;
  entry.FullPath = path;
  return entry;
}

std::string V1Block(std::string_view title, std::uint8_t track, std::uint8_t genre) {
  std::string block = std::string("TAG") + std::string(125, '\0');
  block.replace(3, title.size(), title);
  block[126] = static_cast<char>(track);
  block[127] = static_cast<char>(genre);
  return block;
}

std::string V2Tag(int version, std::string_view title, std::string_view track) {
  using namespace fixture;
  return Tag(version, Text(version, version == 2 ? "TT2" : "TIT2", title) +
                          Text(version, version == 2 ? "TRK" : "TRCK", track));
}

TEST(ID3Loaders, CopyTheTagIntoTheEntry) {
  velto::test::TempTree tree;
  engine::FileEntry entry = EntryFor(tree.File("a.mp3", V2Tag(3, "Two", "300") + "audio"));
  ASSERT_TRUE(LoadID3v2(entry));
  EXPECT_TRUE(entry.HasID3);
  EXPECT_EQ(entry.ID3Title(), "Two");
  // The entry keeps the low 8 bits of the number.
  EXPECT_EQ(entry.ID3Track, 44);

  entry = EntryFor(tree.File("b.mp3", "audio" + V1Block("One", 5, 0)));
  ASSERT_TRUE(LoadID3v1(entry));
  EXPECT_EQ(entry.ID3Title(), "One");
  EXPECT_EQ(entry.ID3Track, 5);
  EXPECT_EQ(entry.ID3Genre(), "Blues");
}

TEST(ID3Loaders, LeaveTheEntryAloneWhenNoTagIsFound) {
  velto::test::TempTree tree;
  for (const std::string& path :
       {tree.Path("missing.mp3"), tree.File("short.mp3", "ID3"),
        tree.File("plain.mp3", std::string(200, 'x')), tree.Folder("folder")}) {
    engine::FileEntry entry = EntryFor(path);
    entry.HasID3 = true;
    entry.Media().ID3Title = "Earlier";
    entry.ID3Track = 9;
    EXPECT_FALSE(LoadID3v1(entry)) << path;
    EXPECT_FALSE(LoadID3v2(entry)) << path;
    EXPECT_FALSE(LoadID3Tags(entry, kID3v2, kID3v1)) << path;
    EXPECT_TRUE(entry.HasID3);
    EXPECT_EQ(entry.ID3Title(), "Earlier");
    EXPECT_EQ(entry.ID3Track, 9);
  }
}

TEST(ID3Sequence, TheSettingsPickTheLoaders) {
  velto::test::TempTree tree;
  std::string both = tree.File("both.mp3", V2Tag(3, "V2", "2") + "audio" + V1Block("V1", 1, 0));
  std::string onlyV1 = tree.File("v1.mp3", "audio" + V1Block("V1", 1, 0));
  std::string v24 = tree.File("v24.mp3", V2Tag(4, "V24", "4") + "audio" + V1Block("V1", 1, 0));
  std::string v22 = tree.File("v22.mp3", V2Tag(2, "V22", "6") + "audio");
  std::string tagOfV5 = tree.File("v5.mp3", V2Tag(5, "V5", "5") + "audio" + V1Block("V1", 1, 0));
  const struct {
    std::string Path;
    int First;
    int Second;
    bool Found;
    const char* Title;
  } cases[] = {
      {both, 2, 1, true, "V2"},  {both, 1, 2, true, "V1"},  {both, 0, 1, true, "V1"},
      {both, 0, 0, false, ""},   {both, 7, 2, true, "V2"},  {onlyV1, 2, 1, true, "V1"},
      {onlyV1, 2, 0, false, ""}, {onlyV1, 2, 2, false, ""}, {v24, 2, 1, true, "V24"},
      {v22, 2, 1, true, "V22"},  {tagOfV5, 2, 1, true, ""}, {tagOfV5, 1, 2, true, "V1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::filesystem::path(c.Path).filename().string() + " " + std::to_string(c.First) +
                 "," + std::to_string(c.Second));
    engine::FileEntry entry = EntryFor(c.Path);
    EXPECT_EQ(LoadID3Tags(entry, c.First, c.Second), c.Found);
    EXPECT_EQ(entry.HasID3, c.Found);
    EXPECT_EQ(entry.ID3Title(), c.Title);
  }
}

TEST(ID3Tools, Id3lib) {
  if (!tools::Have("id3v2")) GTEST_SKIP() << "id3v2 is not installed";
  velto::test::TempTree tree;
  std::string mp3 = tools::SilentMp3(tree, "a.mp3");
  if (mp3.empty()) GTEST_SKIP() << "lame is not installed";
  // id3v2 stores ISO-8859-1 text and writes a version 2.3 tag and an ID3v1 tag.
  ASSERT_TRUE(tools::Run("id3v2 -t " + Quote("Song \xDC") +
                         " -a Artist -A Album -y 1999 -T 3/12 -g 17 " + Quote(mp3)));
  engine::FileEntry entry = EntryFor(mp3);
  ASSERT_TRUE(LoadID3Tags(entry, kID3v2, kID3v1));
  EXPECT_EQ(entry.ID3Title(), "Song \xC3\x9C");
  EXPECT_EQ(entry.ID3Artist(), "Artist");
  EXPECT_EQ(entry.ID3Album(), "Album");
  EXPECT_EQ(entry.ID3Year(), "1999");
  EXPECT_EQ(entry.ID3Track, 3);
  EXPECT_EQ(entry.ID3Genre(), "");  // the tag holds "(17)"

  entry = EntryFor(mp3);
  ASSERT_TRUE(LoadID3v1(entry));
  EXPECT_EQ(entry.ID3Title(), "Song \xC3\x9C");
  EXPECT_EQ(entry.ID3Track, 3);
  EXPECT_EQ(entry.ID3Genre(), "Rock");

  // Cut inside the version 2 tag: the tag is found but holds nothing; the end tag is gone.
  tools::CutTo(mp3, 300);
  entry = EntryFor(mp3);
  ASSERT_TRUE(LoadID3Tags(entry, kID3v2, kID3v1));
  EXPECT_EQ(entry.ID3Title(), "");
  EXPECT_EQ(entry.ID3Track, 0);
  entry = EntryFor(mp3);
  EXPECT_FALSE(LoadID3v1(entry));
}

TEST(ID3Tools, Id3libVersion1Only) {
  if (!tools::Have("id3v2")) GTEST_SKIP() << "id3v2 is not installed";
  velto::test::TempTree tree;
  std::string mp3 = tools::SilentMp3(tree, "a.mp3");
  if (mp3.empty()) GTEST_SKIP() << "lame is not installed";
  ASSERT_TRUE(tools::Run("id3v2 -1 -t 'Only V1' -a Someone -T 4 -g 8 " + Quote(mp3)));
  engine::FileEntry entry = EntryFor(mp3);
  ASSERT_TRUE(LoadID3Tags(entry, kID3v2, kID3v1));
  EXPECT_EQ(entry.ID3Title(), "Only V1");
  EXPECT_EQ(entry.ID3Artist(), "Someone");
  EXPECT_EQ(entry.ID3Track, 4);
  EXPECT_EQ(entry.ID3Genre(), "Jazz");

  tools::CutTo(mp3, std::filesystem::file_size(mp3) - 1);
  entry = EntryFor(mp3);
  EXPECT_FALSE(LoadID3Tags(entry, kID3v2, kID3v1));
  EXPECT_FALSE(entry.HasID3);
}

TEST(ID3Tools, Mutagen) {
  if (!tools::Have("mid3v2")) GTEST_SKIP() << "mid3v2 is not installed";
  velto::test::TempTree tree;
  std::string mp3 = tools::SilentMp3(tree, "a.mp3");
  if (mp3.empty()) GTEST_SKIP() << "lame is not installed";
  // mid3v2 writes version 2.4 with UTF-8 text and a recording date.
  ASSERT_TRUE(
      tools::Run("mid3v2 -t 'S\xC3\xB3ng' -a 'Art' -A 'Alb' -T 5/9 -g Rock --TDRC "
                 "2001-05-03 " +
                 Quote(mp3)));
  engine::FileEntry entry = EntryFor(mp3);
  ASSERT_TRUE(LoadID3Tags(entry, kID3v2, kID3v1));
  EXPECT_EQ(entry.ID3Title(), "S\xC3\xB3ng");
  EXPECT_EQ(entry.ID3Artist(), "Art");
  EXPECT_EQ(entry.ID3Album(), "Alb");
  EXPECT_EQ(entry.ID3Track, 5);
  EXPECT_EQ(entry.ID3Year(), "2001");
  EXPECT_EQ(entry.ID3Genre(), "Rock");

  tools::CutTo(mp3, 40);
  entry = EntryFor(mp3);
  ASSERT_TRUE(LoadID3Tags(entry, kID3v2, kID3v1));
  EXPECT_EQ(entry.ID3Title(), "");
}

TEST(ID3Tools, EyeD3) {
  if (!tools::Have("eyeD3")) GTEST_SKIP() << "eyeD3 is not installed";
  velto::test::TempTree tree;
  std::string mp3 = tools::SilentMp3(tree, "a.mp3");
  if (mp3.empty()) GTEST_SKIP() << "lame is not installed";
  // Version 2.3 in UTF-16 with byte-order marks, and a version 1.1 tag with its track.
  ASSERT_TRUE(
      tools::Run("eyeD3 --to-v2.3 --encoding utf16 -t 'T\xC3\xAFtle' -a Ar -A Al "
                 "-n 7 -N 9 -G Pop " +
                 Quote(mp3)));
  ASSERT_TRUE(tools::Run("eyeD3 --to-v1.1 -t 'Old' -n 8 -G Pop " + Quote(mp3)));
  engine::FileEntry entry = EntryFor(mp3);
  ASSERT_TRUE(LoadID3v2(entry));
  EXPECT_EQ(entry.ID3Title(), "T\xC3\xAFtle");
  EXPECT_EQ(entry.ID3Artist(), "Ar");
  EXPECT_EQ(entry.ID3Album(), "Al");
  EXPECT_EQ(entry.ID3Track, 7);
  EXPECT_EQ(entry.ID3Genre(), "Pop");

  entry = EntryFor(mp3);
  ASSERT_TRUE(LoadID3v1(entry));
  EXPECT_EQ(entry.ID3Title(), "Old");
  EXPECT_EQ(entry.ID3Track, 8);
  EXPECT_EQ(entry.ID3Genre(), "Pop");
}

TEST(ID3Tools, Lame) {
  if (!tools::Have("lame")) GTEST_SKIP() << "lame is not installed";
  velto::test::TempTree tree;
  std::string raw = tree.File("a.raw", std::string(8000, '\0'));
  // lame writes UTF-16 frames of version 2.3 next to its encoder frame, and a version 1.0 tag
  // when the comment takes all 30 bytes.
  std::string v2 = tree.Path("v2.mp3");
  std::string v1 = tree.Path("v1.mp3");
  std::string lame = "lame --silent -r -s 8 --bitwidth 16 -m m -b 8 ";
  ASSERT_TRUE(tools::Run(lame + "--id3v2-only --id3v2-utf16 --tt " + Quote("\xE6\x97\xA5 Title") +
                         " --ta Art --tn 3/12 --tg 17 --ty 2001 " + Quote(raw) + " " + Quote(v2)));
  ASSERT_TRUE(tools::Run(lame + "--id3v1-only --tt Old --tg 80 --tc " +
                         Quote(std::string(30, 'c')) + " " + Quote(raw) + " " + Quote(v1)));

  engine::FileEntry entry = EntryFor(v2);
  ASSERT_TRUE(LoadID3v2(entry));
  EXPECT_EQ(entry.ID3Title(), "\xE6\x97\xA5 Title");
  EXPECT_EQ(entry.ID3Artist(), "Art");
  EXPECT_EQ(entry.ID3Track, 3);
  EXPECT_EQ(entry.ID3Year(), "2001");
  EXPECT_EQ(entry.ID3Genre(), "Rock");

  entry = EntryFor(v1);
  ASSERT_TRUE(LoadID3v1(entry));
  EXPECT_EQ(entry.ID3Title(), "Old");
  EXPECT_EQ(entry.ID3Track, 0);
  EXPECT_EQ(entry.ID3Genre(), "Folk");
  tools::CutTo(v1, std::filesystem::file_size(v1) - 1);
  entry = EntryFor(v1);
  EXPECT_FALSE(LoadID3v1(entry));
}

TEST(ID3Tools, EyeD3PictureBeforeTheText) {
  if (!tools::Have("eyeD3")) GTEST_SKIP() << "eyeD3 is not installed";
  velto::test::TempTree tree;
  std::string mp3 = tools::SilentMp3(tree, "a.mp3");
  if (mp3.empty()) GTEST_SKIP() << "lame is not installed";
  // eyeD3 puts the picture frame first, so the text frames lie far beyond the first read.
  std::string cover = tree.File("cover.jpg", "\xFF\xD8\xFF\xE0" + std::string(20000, '\0'));
  ASSERT_TRUE(tools::Run("eyeD3 --to-v2.4 --encoding utf16-be --add-image " + Quote(cover) +
                         ":FRONT_COVER -t 'T\xC3\xAFtle' -n 4 " + Quote(mp3)));
  engine::FileEntry entry = EntryFor(mp3);
  ASSERT_TRUE(LoadID3v2(entry));
  EXPECT_EQ(entry.ID3Title(), "T\xC3\xAFtle");
  EXPECT_EQ(entry.ID3Track, 4);
}

}  // namespace
}  // namespace velto::metadata
