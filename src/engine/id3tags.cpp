// SPDX-License-Identifier: GPL-3.0-or-later
// The tags of a music file's ID3 tag (or of its own tags, when other formats are read).
#include "engine/tagfamilies.h"
#include "engine/tagtext.h"

namespace velto::engine {
namespace {

constexpr TagCaption kTags[] = {
    {.Caption = "<ID3 Album>",
     .Text = "<ID3 Album>",
     .Meaning = "the album of the MP3 file's ID3 tag (code 112 when it has none)"},
    {.Caption = "<ID3 Artist>", .Text = "<ID3 Artist>", .Meaning = "the artist of the ID3 tag"},
    {.Caption = "<ID3 Genre>", .Text = "<ID3 Genre>", .Meaning = "the genre of the ID3 tag"},
    {.Caption = "<ID3 Title>", .Text = "<ID3 Title>", .Meaning = "the title of the ID3 tag"},
    {.Caption = "<ID3 Track>",
     .Text = "<ID3 Track>",
     .Meaning = "the track number of the ID3 tag, zero-padded"},
    {.Caption = "<ID3 Year>", .Text = "<ID3 Year>", .Meaning = "the year of the ID3 tag"},
};

// Any name of the family, known or not, gives the warning of a file without a tag.
FactNeeds Needs(std::string_view name) {
  return {.ID3 = name.starts_with("id3 ")};
}

}  // namespace

const TagFamily& ID3Tags() {
  static constexpr TagFamily family = {
      .Name = "ID3/MP3 Tags", .HelpTopic = "tags_id3", .Tags = kTags, .Needs = Needs};
  return family;
}

void ExpandID3Tags(std::string& text, FileEntry& entry, std::size_t numItems) {
  if (Find(text, "<id3 ") == std::string::npos) return;
  if (!entry.HasID3) {
    entry.ErrorCode = 112;
    entry.ExifWarning = false;
    entry.MissingTag = FirstTagNumber(text, "<id3 ");
  }
  ReplaceIn(text, "<id3 title>", entry.ID3Title());
  ReplaceIn(text, "<id3 artist>", entry.ID3Artist());
  ReplaceIn(text, "<id3 album>", entry.ID3Album());
  ReplaceIn(text, "<id3 genre>", entry.ID3Genre());
  ReplaceIn(text, "<id3 year>", entry.ID3Year());
  if (Find(text, "<id3 track>") != std::string::npos) {
    const std::size_t width = DigitCount(static_cast<std::int64_t>(numItems));
    const std::string track = entry.ID3Track > 0 ? Padded(entry.ID3Track, width) : std::string();
    ReplaceIn(text, "<id3 track>", track);
  }
}

}  // namespace velto::engine
