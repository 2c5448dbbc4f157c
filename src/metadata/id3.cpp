// SPDX-License-Identifier: GPL-3.0-or-later
#include "metadata/id3.h"

#include "metadata/id3v1.h"
#include "metadata/id3v2.h"

namespace velto::metadata {
namespace {

bool RunLoader(engine::FileEntry& entry, int which) {
  if (which == kID3v1) return LoadID3v1(entry);
  if (which == kID3v2) return LoadID3v2(entry);
  return false;
}

bool Take(engine::FileEntry& entry, const TID3v1& tag) {
  if (!tag.Exists) return false;
  entry.HasID3 = true;
  entry.Media().ID3Album = tag.Album;
  entry.Media().ID3Artist = tag.Artist;
  entry.Media().ID3Genre = tag.Genre();
  entry.Media().ID3Title = tag.Title;
  entry.ID3Track = tag.Track;
  entry.Media().ID3Year = tag.Year;
  return true;
}

bool Take(engine::FileEntry& entry, const TID3v2& tag) {
  if (!tag.Exists) return false;
  entry.HasID3 = true;
  entry.Media().ID3Album = tag.Album;
  entry.Media().ID3Artist = tag.Artist;
  entry.Media().ID3Genre = tag.Genre;
  entry.Media().ID3Title = tag.Title;
  entry.ID3Track = static_cast<std::uint8_t>(tag.Track & 0xFF);
  entry.Media().ID3Year = tag.Year;
  return true;
}

bool RunLoaderOn(engine::FileEntry& entry, int which, const ByteSource& source) {
  if (which == kID3v1) {
    TID3v1 tag;
    return tag.Read(source) && Take(entry, tag);
  }
  if (which == kID3v2) {
    TID3v2 tag;
    return tag.Read(source) && Take(entry, tag);
  }
  return false;
}

}  // namespace

bool LoadID3v1(engine::FileEntry& entry) {
  TID3v1 tag;
  return tag.Read(entry.FullPath) && Take(entry, tag);
}

bool LoadID3v2(engine::FileEntry& entry) {
  TID3v2 tag;
  return tag.Read(entry.FullPath) && Take(entry, tag);
}

bool LoadID3Tags(engine::FileEntry& entry, int first, int second) {
  if (RunLoader(entry, first)) return true;
  return RunLoader(entry, second);
}

bool LoadID3Tags(engine::FileEntry& entry, int first, int second, const ByteSource& source) {
  if (RunLoaderOn(entry, first, source)) return true;
  return RunLoaderOn(entry, second, source);
}

}  // namespace velto::metadata
