// SPDX-License-Identifier: GPL-3.0-or-later
#include "metadata/id3v1.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <span>
#include <string>

#include "support/temptree.h"

namespace velto::metadata {
namespace {

// A 128-byte block: "TAG", the fields at their offsets, zero filled.
struct Block {
  std::string Bytes = std::string("TAG") + std::string(125, '\0');

  Block& Put(std::size_t offset, std::string_view text) {
    Bytes.replace(offset, text.size(), text);
    return *this;
  }
  Block& Byte(std::size_t offset, std::uint8_t value) {
    Bytes[offset] = static_cast<char>(value);
    return *this;
  }
};

TID3v1 ReadBytes(const std::string& bytes, bool* ok = nullptr) {
  MemorySource source(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
  TID3v1 tag;
  bool read = tag.Read(source);
  if (ok != nullptr) *ok = read;
  return tag;
}

TEST(ID3v1, ReadsTheFieldsAtTheEndOfAFile) {
  Block b;
  b.Put(3, "Title").Put(33, "Artist  ").Put(63, "Album").Put(93, "1999").Put(97, "Note");
  b.Byte(127, 17);
  velto::test::TempTree tree;
  std::string path = tree.File("song.mp3", std::string(1000, '\xFF') + b.Bytes);
  TID3v1 tag;
  ASSERT_TRUE(tag.Read(path));
  EXPECT_TRUE(tag.Exists);
  EXPECT_EQ(tag.Version, 1);
  EXPECT_EQ(tag.Title, "Title");
  EXPECT_EQ(tag.Artist, "Artist");
  EXPECT_EQ(tag.Album, "Album");
  EXPECT_EQ(tag.Year, "1999");
  EXPECT_EQ(tag.Comment, "Note");
  EXPECT_EQ(tag.Track, 0);
  EXPECT_EQ(tag.Genre(), "Rock");
}

TEST(ID3v1, ShortOrMissingFilesFailAndOtherBytesAreNoTag) {
  velto::test::TempTree tree;
  TID3v1 tag;
  EXPECT_TRUE(tag.Read(tree.File("exact.mp3", Block{}.Put(3, "X").Bytes)));
  EXPECT_TRUE(tag.Exists);
  EXPECT_EQ(tag.Title, "X");

  EXPECT_FALSE(tag.Read(tree.File("short.mp3", Block{}.Bytes.substr(1))));
  EXPECT_FALSE(tag.Exists);
  EXPECT_EQ(tag.GenreNumber, 255);
  EXPECT_FALSE(tag.Read(tree.Path("missing.mp3")));
  EXPECT_FALSE(tag.Read(tree.Folder("folder")));

  EXPECT_TRUE(tag.Read(tree.File("none.mp3", std::string(128, 'x'))));
  EXPECT_FALSE(tag.Exists);
  EXPECT_EQ(tag.Title, "");
}

TEST(ID3v1, VersionTrackAndCommentFollowBytes125And126) {
  struct Case {
    const char* Name;
    std::uint8_t B125;
    std::uint8_t B126;
    int Version;
    int Track;
    std::size_t CommentLength;
  };
  const Case cases[] = {
      {"zero then track", 0, 5, 2, 5, 28},     {"both zero", 0, 0, 1, 0, 28},
      {"blank then track", 0x20, 9, 2, 9, 28}, {"both blank", 0x20, 0x20, 1, 0, 28},
      {"text to the end", 'y', 'z', 1, 0, 30},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    Block b;
    b.Put(97, std::string(28, 'c')).Byte(125, c.B125).Byte(126, c.B126);
    TID3v1 tag = ReadBytes(b.Bytes);
    EXPECT_EQ(tag.Version, c.Version);
    EXPECT_EQ(tag.Track, c.Track);
    EXPECT_EQ(tag.Comment.size(), c.CommentLength);
  }
}

TEST(ID3v1, TrimsTrailingPaddingOnlyAndReadsLatin1) {
  Block b;
  b.Put(3, std::string(" Sp\0ce \0 \0", 10)).Put(33, "M\xF6tley \xDC").Put(93, "99  ");
  TID3v1 tag = ReadBytes(b.Bytes);
  EXPECT_EQ(tag.Title, std::string(" Sp\0ce", 6));
  EXPECT_EQ(tag.Artist, "M\xC3\xB6tley \xC3\x9C");
  EXPECT_EQ(tag.Year, "99");
  // A field filled to its last byte has no terminator.
  b.Put(3, std::string(30, 'T'));
  EXPECT_EQ(ReadBytes(b.Bytes).Title, std::string(30, 'T'));
}

TEST(ID3v1, GenreNamesCoverNumbersBelow148) {
  const std::pair<std::uint8_t, const char*> cases[] = {
      {0, "Blues"},         {67, "Psychadelic"}, {79, "Hard Rock"}, {80, "Folk"},
      {144, "Trash Metal"}, {147, "Synthpop"},   {148, ""},         {255, ""}};
  for (const auto& [number, name] : cases) {
    TID3v1 tag = ReadBytes(Block{}.Byte(127, number).Bytes);
    EXPECT_EQ(tag.GenreNumber, number);
    EXPECT_EQ(tag.Genre(), name) << int(number);
  }
}

}  // namespace
}  // namespace velto::metadata
