// SPDX-License-Identifier: GPL-3.0-or-later
#include "metadata/id3v2.h"

#include <gtest/gtest.h>

#include <string>

#include "id3fixtures.h"
#include "support/temptree.h"

namespace velto::metadata {
namespace {

using namespace fixture;

TID3v2 ReadBytes(const std::string& bytes, bool* ok = nullptr) {
  MemorySource source = Source(bytes);
  TID3v2 tag;
  bool read = tag.Read(source);
  if (ok != nullptr) *ok = read;
  return tag;
}

std::string Comment(int version, std::string_view description, std::string_view text) {
  std::string content = std::string(1, '\0') + "eng" + std::string(description) +
                        std::string(1, '\0') + std::string(text);
  return Frame(version, version == 2 ? "COM" : "COMM", content);
}

TEST(ID3v2, ReadsTheKeptFramesOfAVersion3Tag) {
  std::string body = Text(3, "TIT2", "Song") + Text(3, "TPE1", "Artist") +
                     Text(3, "TALB", "Album") + Text(3, "TRCK", "3/12") + Text(3, "TYER", "1999") +
                     Text(3, "TCON", "(17)Rock") + Text(3, "TXXX", "ignored") +
                     Comment(3, "", "Nice");
  velto::test::TempTree tree;
  std::string path = tree.File("a.mp3", Tag(3, body) + std::string(500, '\xFF'));
  TID3v2 tag;
  ASSERT_TRUE(tag.Read(path));
  EXPECT_TRUE(tag.Exists);
  EXPECT_EQ(tag.Version, 3);
  EXPECT_EQ(tag.TagSize, 10 + body.size() + 16);
  EXPECT_EQ(tag.Title, "Song");
  EXPECT_EQ(tag.Artist, "Artist");
  EXPECT_EQ(tag.Album, "Album");
  EXPECT_EQ(tag.Track, 3);
  EXPECT_EQ(tag.Year, "1999");
  EXPECT_EQ(tag.Genre, "Rock");
  EXPECT_EQ(tag.Comment, "Nice");
}

TEST(ID3v2, TextIsTrimmedAndCutTo250Bytes) {
  const struct {
    const char* Name;
    std::string Content;
    std::string Title;
  } cases[] = {
      {"encoding byte dropped", std::string("\0Song", 5), "Song"},
      {"blanks and zero fill", std::string("\0  Song  \0\0", 11), "Song"},
      {"no encoding byte", "Song", "Song"},
      {"300 bytes keep the first 250", std::string(1, '\0') + std::string(299, 'a'),
       std::string(249, 'a')},
      {"empty frame", "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    EXPECT_EQ(ReadBytes(Tag(3, Frame(3, "TIT2", c.Content) + Text(3, "TPE1", "A"))).Title, c.Title);
  }
}

TEST(ID3v2, TextEndsAtAZeroCharacterAndVersion4KeepsFurtherValues) {
  EXPECT_EQ(ReadBytes(Tag(3, Text(3, "TIT2", std::string("Song\0old junk", 13)))).Title, "Song");
  EXPECT_EQ(ReadBytes(Tag(2, Text(2, "TT2", std::string("\0Song\0x", 8)))).Title, "Song");
  EXPECT_EQ(ReadBytes(Tag(4, Text(4, "TCON", std::string("Rock\0Pop\0", 9)))).Genre, "Rock/Pop");
  std::string wide = std::string(
      "\x01\xFF\xFE"
      "A\0\0\0\xFF\xFE"
      "B\0",
      11);
  EXPECT_EQ(ReadBytes(Tag(4, Frame(4, "TPE1", wide))).Artist, "A/B");
}

TEST(ID3v2, ALaterFrameReplacesAnEarlierOne) {
  TID3v2 tag = ReadBytes(Tag(3, Text(3, "TIT2", "First") + Text(3, "TIT2", "Second")));
  EXPECT_EQ(tag.Title, "Second");
}

TEST(ID3v2, TrackRule) {
  const std::pair<const char*, int> cases[] = {
      {"12/15", 12}, {"07", 7},    {"3", 3},    {" 3 /12", 3},      {"A1", 0},
      {"", 0},       {"/5", 0},    {"$1F", 31}, {"0x10", 16},       {"-2", -2},
      {"+4", 4},     {"300", 300}, {"4x", 0},   {"99999999999", 0}, {"$", 0}};
  for (const auto& [text, track] : cases) {
    EXPECT_EQ(ReadBytes(Tag(3, Text(3, "TRCK", text))).Track, track) << '"' << text << '"';
  }
}

TEST(ID3v2, GenreRule) {
  const std::pair<const char*, const char*> cases[] = {
      {"(13)", ""}, {"(13)Pop", "Pop"}, {"Rock", "Rock"}, {"(1)(2)Jazz", "Jazz"}, {" 17 ", "17"}};
  for (const auto& [text, genre] : cases) {
    EXPECT_EQ(ReadBytes(Tag(3, Text(3, "TCON", text))).Genre, genre) << text;
  }
}

TEST(ID3v2, CommentSkipsLanguageAndDescription) {
  EXPECT_EQ(ReadBytes(Tag(3, Comment(3, "", " Hello "))).Comment, "Hello");
  EXPECT_EQ(ReadBytes(Tag(3, Comment(3, "desc", "Text"))).Comment, "Text");
  std::string wide = std::string("\x01") + "eng" + "\xFF\xFE" + std::string("d\0\0\0", 4) +
                     "\xFF\xFE" + std::string("h\0i\0", 4);
  EXPECT_EQ(ReadBytes(Tag(3, Frame(3, "COMM", wide))).Comment, "hi");
}

TEST(ID3v2, TextIsDecodedByItsEncodingByte) {
  const struct {
    const char* Name;
    std::string Content;
    std::string Title;
  } cases[] = {
      {"ISO-8859-1", std::string("\0S\xF6ng", 5), "S\xC3\xB6ng"},
      {"UTF-16 little endian",
       std::string("\x01\xFF\xFE"
                   "S\0\xF6\0",
                   7),
       "S\xC3\xB6"},
      {"UTF-16 big endian mark", std::string("\x01\xFE\xFF\0S\0\xF6", 7), "S\xC3\xB6"},
      {"UTF-16 without mark", std::string("\x01S\0", 3), "S"},
      {"UTF-16BE", std::string("\x02\xD8\x3D\xDE\x00", 5), "\xF0\x9F\x98\x80"},
      {"UTF-16 lone surrogate", std::string("\x02\xDC\x00\0A", 5),
       "\xEF\xBF\xBD"
       "A"},
      {"UTF-8", "\x03S\xC3\xB6ng", "S\xC3\xB6ng"},
      {"broken UTF-8 read as ISO-8859-1", "\x03S\xF6ng", "S\xC3\xB6ng"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    EXPECT_EQ(ReadBytes(Tag(3, Frame(3, "TIT2", c.Content))).Title, c.Title);
  }
}

TEST(ID3v2, ACharacterSplitAtTheCutIsDropped) {
  // 1 encoding byte + 248 ASCII bytes leave one byte of the two-byte character in the buffer.
  std::string utf8 = "\x03" + std::string(248, 'a') + "\xC3\xB6" + "tail";
  EXPECT_EQ(ReadBytes(Tag(4, Frame(4, "TIT2", utf8))).Title, std::string(248, 'a'));
  // 1 + 2 (mark) + 246 leave the high half of a surrogate pair and one byte of the low half.
  std::string utf16 = std::string("\x01\xFF\xFE") + std::string(246, 'b') + "\x3D\xD8\x00\xDE";
  for (std::size_t i = 3; i < 249; i += 2) utf16[i + 1] = '\0';
  EXPECT_EQ(ReadBytes(Tag(3, Frame(3, "TIT2", utf16))).Title, std::string(123, 'b'));
}

TEST(ID3v2, Version4UsesSyncSafeFrameSizesAndTheRecordingDate) {
  // 130 bytes: a reader taking the size bytes 00 00 01 02 whole would skip 258 bytes.
  std::string body = Text(4, "TALB", std::string(129, 'x')) + Text(4, "TIT2", "Song") +
                     Text(4, "TDRC", "2001-05-03") + Text(4, "TCON", "Pop");
  TID3v2 tag = ReadBytes(Tag(4, body));
  EXPECT_EQ(tag.Version, 4);
  EXPECT_EQ(tag.Album, std::string(129, 'x'));
  EXPECT_EQ(tag.Title, "Song");
  EXPECT_EQ(tag.Year, "2001");
  EXPECT_EQ(tag.Genre, "Pop");
  EXPECT_EQ(ReadBytes(Tag(4, Text(4, "TYER", "1987"))).Year, "1987");
  EXPECT_EQ(ReadBytes(Tag(4, Text(4, "TDRL", "1990-01"))).Year, "1990");
  // Version 2.3 knows no date frame.
  EXPECT_EQ(ReadBytes(Tag(3, Text(3, "TDRC", "2001"))).Year, "");
}

TEST(ID3v2, Version2HasSixByteFrameHeaders) {
  std::string body = Text(2, "TT2", "Song") + Text(2, "TP1", "Artist") + Text(2, "TAL", "Album") +
                     Text(2, "TRK", "4/9") + Text(2, "TYE", "1985") + Text(2, "TCO", "(8)Jazz") +
                     Comment(2, "", "Old") + Text(2, "TIT2", "not a v2.2 frame");
  TID3v2 tag = ReadBytes(Tag(2, body));
  EXPECT_EQ(tag.Version, 2);
  EXPECT_EQ(tag.Title, "Song");
  EXPECT_EQ(tag.Artist, "Artist");
  EXPECT_EQ(tag.Album, "Album");
  EXPECT_EQ(tag.Track, 4);
  EXPECT_EQ(tag.Year, "1985");
  EXPECT_EQ(tag.Genre, "Jazz");
  EXPECT_EQ(tag.Comment, "Old");
}

TEST(ID3v2, HeaderFlags) {
  std::string title = Text(3, "TIT2", "Song");
  // Extended headers: version 2.3 counts the bytes after the size, 2.4 the whole header.
  std::string ext3 = BigEndian(6, 4) + std::string(6, '\0');
  EXPECT_EQ(ReadBytes(Tag(3, ext3 + title, 0x40)).Title, "Song");
  std::string ext4 = SyncSafe(6) + std::string("\x01\0", 2);
  EXPECT_EQ(ReadBytes(Tag(4, ext4 + Text(4, "TIT2", "Song"), 0x40)).Title, "Song");
  // Version 2.3 unsynchronisation: a zero byte follows every 0xFF of the body, not counted.
  std::string unsynced = std::string("TIT2") + BigEndian(7, 4) + std::string(2, '\0') +
                         std::string(
                             "\x01\xFF\x00\xFE"
                             "A\0B\0",
                             8) +
                         Text(3, "TPE1", "Art");
  TID3v2 tag = ReadBytes(Tag(3, unsynced, 0x80));
  EXPECT_EQ(tag.Title, "AB");
  EXPECT_EQ(tag.Artist, "Art");
  // A compressed version 2.2 tag cannot be read.
  tag = ReadBytes(Tag(2, Text(2, "TT2", "Song"), 0x40));
  EXPECT_TRUE(tag.Exists);
  EXPECT_EQ(tag.Title, "");
}

TEST(ID3v2, FrameFlags) {
  // Version 2.4: grouping byte and data length indicator come before the text; unsynchronised
  // text drops its inserted zero bytes.
  std::string grouped = Frame(4, "TIT2",
                              std::string("\x07"
                                          "\0\0\0\x05"
                                          "\0Song",
                                          10),
                              0x0041);
  EXPECT_EQ(ReadBytes(Tag(4, grouped)).Title, "Song");
  std::string unsynced = Frame(4, "TIT2",
                               std::string("\x01\xFF\x00\xFE"
                                           "A\0",
                                           6),
                               0x0002);
  EXPECT_EQ(ReadBytes(Tag(4, unsynced)).Title, "A");
  // A compressed or encrypted frame gives an empty field, even after a readable one.
  std::string compressed = Frame(4, "TIT2", "xxxxxxxx", 0x0008);
  EXPECT_EQ(ReadBytes(Tag(4, Text(4, "TIT2", "Old") + compressed + Text(4, "TPE1", "A"))).Title,
            "");
  TID3v2 tag = ReadBytes(Tag(3, Frame(3, "TIT2", "xxxx", 0x0040) + Text(3, "TPE1", "A")));
  EXPECT_EQ(tag.Title, "");
  EXPECT_EQ(tag.Artist, "A");
  EXPECT_EQ(ReadBytes(Tag(3, Frame(3, "TIT2", std::string("\x09\0Song", 6), 0x0020))).Title,
            "Song");
}

TEST(ID3v2, FailuresAndTagsWithoutFields) {
  bool ok = false;
  TID3v2 tag = ReadBytes("ID3\x03\0\0\0\0\0", &ok);
  EXPECT_FALSE(ok);
  EXPECT_FALSE(tag.Exists);

  tag = ReadBytes(std::string(10, 'x'), &ok);
  EXPECT_TRUE(ok);
  EXPECT_FALSE(tag.Exists);

  // A size beyond the file: found, size 0, nothing read.
  std::string whole = Tag(3, Text(3, "TIT2", "Song"));
  tag = ReadBytes(whole.substr(0, whole.size() - 1), &ok);
  EXPECT_TRUE(ok);
  EXPECT_TRUE(tag.Exists);
  EXPECT_EQ(tag.TagSize, 0u);
  EXPECT_EQ(tag.Title, "");

  // Size bytes with their top bit set are taken whole.
  std::string big = whole;
  big[6] = '\x80';
  tag = ReadBytes(big);
  EXPECT_TRUE(tag.Exists);
  EXPECT_EQ(tag.TagSize, 0u);

  for (int version : {0, 1, 5, 255}) {
    tag = ReadBytes(Tag(version, Text(3, "TIT2", "Song")));
    EXPECT_TRUE(tag.Exists);
    EXPECT_EQ(tag.Version, version);
    EXPECT_EQ(tag.Title, "");
  }

  velto::test::TempTree tree;
  EXPECT_FALSE(tag.Read(tree.Path("missing.mp3")));
  EXPECT_FALSE(tag.Read(tree.Folder("dir")));
}

TEST(ID3v2, TheScanEndsAtPaddingAndAtTheEndOfTheFile) {
  // Frames after padding are not read.
  std::string afterPadding =
      Tag(3, Text(3, "TIT2", "Song") + std::string(4, '\0') + Text(3, "TPE1", "Hidden"));
  TID3v2 tag = ReadBytes(afterPadding);
  EXPECT_EQ(tag.Title, "Song");
  EXPECT_EQ(tag.Artist, "");
  // A frame whose text lies past the end of the file is dropped; what came before stays.
  std::string cut = Tag(
      3, Text(3, "TIT2", "Song") + "TPE1" + BigEndian(100, 4) + std::string("\0\0\0ab", 5), 0, 0);
  tag = ReadBytes(cut);
  EXPECT_EQ(tag.Title, "Song");
  EXPECT_EQ(tag.Artist, "");
  // A frame may reach past the tag's end into the file; the scan stops at the tag's end.
  std::string overTheEnd = Tag(3, Text(3, "TIT2", std::string(20, 's')), 0, 0);
  overTheEnd[9] = static_cast<char>(overTheEnd[9] - 10);
  overTheEnd += Text(3, "TPE1", "Outside");
  tag = ReadBytes(overTheEnd);
  EXPECT_EQ(tag.Title, std::string(20, 's'));
  EXPECT_EQ(tag.Artist, "");
}

}  // namespace
}  // namespace velto::metadata
