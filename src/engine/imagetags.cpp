// SPDX-License-Identifier: GPL-3.0-or-later
// The size of a picture.
#include "engine/tagfamilies.h"
#include "engine/tagtext.h"

namespace velto::engine {
namespace {

constexpr TagCaption kTags[] = {
    {.Caption = "<IMG Width> Image Width",
     .Text = "<IMG Width>",
     .Meaning = "the picture's width in pixels (code 111 when it is no picture)"},
    {.Caption = "<IMG Height> - Image height",
     .Text = "<IMG Height>",
     .Meaning = "the picture's height in pixels"},
};

// Any name of the family, known or not, gives the error of a file without a size.
FactNeeds Needs(std::string_view name) {
  return {.Image = name.starts_with("img ")};
}

}  // namespace

const TagFamily& ImageTags() {
  static constexpr TagFamily family = {
      .Name = "Image Tags", .HelpTopic = "tags_image", .Tags = kTags, .Needs = Needs};
  return family;
}

void ExpandImageTags(std::string& text, FileEntry& entry) {
  if (Find(text, "<img ") == std::string::npos) return;
  if (entry.ImgWidth < 1 || entry.ImgHeight < 1) {
    const std::uint8_t missing = FirstTagNumber(text, "<img ");
    ReplaceIn(text, "<img width>", "");
    ReplaceIn(text, "<img height>", "");
    entry.ErrorCode = 111;
    if (entry.MissingTag == 0) entry.MissingTag = missing;
    return;
  }
  ReplaceIn(text, "<img width>", Decimal(entry.ImgWidth));
  ReplaceIn(text, "<img height>", Decimal(entry.ImgHeight));
}

}  // namespace velto::engine
