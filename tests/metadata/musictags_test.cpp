// SPDX-License-Identifier: GPL-3.0-or-later
// Tags of FLAC, Ogg Vorbis, Opus, MP4, WMA and APE files written by the formats' own tools,
// whole and damaged, read into the ID3 fields of an entry.
#include "metadata/musictags.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "metadata/mp3tools.h"
#include "support/temptree.h"

namespace velto::metadata {
namespace {

using tools::Have;
using tools::Quote;

// Half a second of silence as raw 16-bit mono samples at 8 kHz, the input of every encoder.
std::string Silence(const test::TempTree& tree) {
  return tree.File("silence.raw", std::string(8000, '\0'));
}

struct Made {
  const char* Name;
  const char* Tool;
  // The command; RAW stands for the raw samples, OUT for the file made.
  const char* Command;
};

const Made kFiles[] = {
    {"song.flac", "metaflac",
     "flac --silent --force-raw-format --endian=little --sign=signed --channels=1 --bps=16 "
     "--sample-rate=8000 RAW -o OUT && metaflac --set-tag=TITLE=Title '--set-tag=ARTIST=AC/DC' "
     "--set-tag=ALBUM=Album --set-tag=DATE=2004 --set-tag=GENRE=Rock --set-tag=TRACKNUMBER=3/12 "
     "OUT"},
    {"song.ogg", "vorbiscomment",
     "oggenc -Q -r -C 1 -R 8000 -B 16 RAW -o OUT && vorbiscomment -w -t TITLE=Title "
     "-t 'ARTIST=AC/DC' -t ALBUM=Album -t DATE=2004 -t GENRE=Rock -t TRACKNUMBER=3 OUT"},
    {"song.opus", "opusenc",
     "opusenc --quiet --raw --raw-rate 8000 --raw-chan 1 --title Title --artist 'AC/DC' "
     "--album Album --date 2004 --genre Rock --comment TRACKNUMBER=3 RAW OUT"},
    {"song.m4a", "ffmpeg",
     "ffmpeg -loglevel error -f s16le -ar 8000 -ac 1 -i RAW -c:a aac -metadata title=Title "
     "-metadata 'artist=AC/DC' -metadata album=Album -metadata date=2004 -metadata genre=Rock "
     "-metadata track=3 OUT"},
    {"song.wma", "ffmpeg",
     "ffmpeg -loglevel error -f s16le -ar 8000 -ac 1 -i RAW -c:a wmav2 -metadata title=Title "
     "-metadata 'artist=AC/DC' -metadata album=Album -metadata WM/Year=2004 -metadata genre=Rock "
     "-metadata track=3 OUT"},
    {"song.wv", "ffmpeg",
     "ffmpeg -loglevel error -f s16le -ar 8000 -ac 1 -i RAW -c:a wavpack -metadata title=Title "
     "-metadata 'artist=AC/DC' -metadata album=Album -metadata year=2004 -metadata genre=Rock "
     "-metadata track=3 OUT"},
};

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at)) {
    text.replace(at, from.size(), to);
    at += to.size();
  }
  return text;
}

// The file made by the command; empty when its tool is missing or fails.
std::string Make(const test::TempTree& tree, const Made& made, const std::string& name) {
  if (!Have(made.Tool)) return {};
  const std::string out = tree.Path(name);
  const std::string command =
      Replaced(Replaced(made.Command, "RAW", Quote(Silence(tree))), "OUT", Quote(out));
  return tools::Run(command) ? out : std::string();
}

engine::FileEntry EntryFor(const std::string& path) {
  engine::FileEntry entry;
  entry.FullPath = path;
  return entry;
}

TEST(OtherMusicTags, EveryFormatFillsTheID3Fields) {
  test::TempTree tree;
  for (const auto& made : kFiles) {
    const std::string path = Make(tree, made, made.Name);
    if (path.empty()) {
      ADD_FAILURE() << made.Tool << " is missing or failed for " << made.Name;
      continue;
    }
    engine::FileEntry entry = EntryFor(path);
    ASSERT_TRUE(LoadOtherMusicTag(entry)) << made.Name;
    EXPECT_TRUE(entry.HasID3);
    EXPECT_EQ(entry.ID3Title(), "Title") << made.Name;
    EXPECT_EQ(entry.ID3Artist(), "AC/DC") << made.Name;  // characters are replaced later
    EXPECT_EQ(entry.ID3Album(), "Album") << made.Name;
    EXPECT_EQ(entry.ID3Year(), "2004") << made.Name;
    EXPECT_EQ(entry.ID3Genre(), "Rock") << made.Name;
    EXPECT_EQ(entry.ID3Track, 3) << made.Name;
  }
}

TEST(OtherMusicTags, FilesWithoutATagOrOfOtherKindsLeaveTheEntryAlone) {
  test::TempTree tree;
  if (!Have("flac")) GTEST_SKIP() << "flac is missing";
  const std::string bare = tree.Path("bare.flac");
  ASSERT_TRUE(
      tools::Run("flac --silent --force-raw-format --endian=little --sign=signed --channels=1 "
                 "--bps=16 --sample-rate=8000 " +
                 Quote(Silence(tree)) + " -o " + Quote(bare)));
  for (const std::string& path : {bare, tree.File("text.flac", "not music"), tree.File("empty.ogg"),
                                  tree.Path("missing.opus"), tree.Folder("folder.m4a")}) {
    engine::FileEntry entry = EntryFor(path);
    entry.Media().ID3Title = "kept";
    EXPECT_FALSE(LoadOtherMusicTag(entry)) << path;
    EXPECT_FALSE(entry.HasID3) << path;
    EXPECT_EQ(entry.ID3Title(), "kept") << path;
  }
  // The kind comes from the extension: a tagged FLAC file named .mp3 or .txt is not read.
  const std::string tagged = Make(tree, kFiles[0], "tagged.flac");
  for (const char* name : {"tagged.mp3", "tagged.txt"}) {
    const std::string renamed = tree.Path(name);
    std::filesystem::copy_file(tagged, renamed);
    engine::FileEntry entry = EntryFor(renamed);
    EXPECT_FALSE(LoadOtherMusicTag(entry)) << name;
  }
  EXPECT_TRUE(IsOtherMusicExtension("FLAC"));
  EXPECT_FALSE(IsOtherMusicExtension("mp3"));
}

// Cut short or with a byte flipped, every file is read without a crash, a hang or an
// exception; the asan preset watches the reads.
TEST(OtherMusicTags, DamagedFilesAreReadSafely) {
  test::TempTree tree;
  for (const auto& made : kFiles) {
    const std::string path = Make(tree, made, made.Name);
    if (path.empty()) continue;
    std::ifstream in(path, std::ios::binary);
    const std::string whole((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::string ext = std::filesystem::path(path).extension().string().substr(1);
    const auto load = [&](const std::string& bytes) {
      MemorySource source(
          std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
      engine::FileEntry entry = EntryFor(path);
      LoadOtherMusicTag(entry, source, ext);
      return entry.ID3Title();
    };
    for (std::size_t at = 0; at < whole.size(); at += 1 + whole.size() / 97) {
      load(whole.substr(0, at));
      std::string flipped = whole;
      flipped[at] = static_cast<char>(~flipped[at]);
      load(flipped);
    }
    EXPECT_EQ(load(whole), "Title") << made.Name;
  }
}

}  // namespace
}  // namespace velto::metadata
