// SPDX-License-Identifier: GPL-3.0-or-later
// When a photo was taken and with which camera, from its EXIF data.
#include "engine/errortexts.h"
#include "engine/tagfamilies.h"
#include "engine/tagtext.h"

namespace velto::engine {
namespace {

constexpr TagCaption kTags[] = {
    {.Caption = "<EXIF Sec> - Second the photo was taken",
     .Text = "<EXIF Sec>",
     .Meaning = "the second the photo was taken"},
    {.Caption = "<EXIF Min> - Minute the photo was taken",
     .Text = "<EXIF Min>",
     .Meaning = "the minute the photo was taken"},
    {.Caption = "<EXIF Hour> - Hour the photo was taken",
     .Text = "<EXIF Hour>",
     .Meaning = "the hour the photo was taken, 00 to 23"},
    {.Caption = "<EXIF Day> - Day the photo was taken",
     .Text = "<EXIF Day>",
     .Meaning = "the day the photo was taken"},
    {.Caption = "<EXIF Month> - Month the photo was taken",
     .Text = "<EXIF Month>",
     .Meaning = "the month the photo was taken"},
    {.Caption = "<EXIF Year> - Year the photo was taken",
     .Text = "<EXIF Year>",
     .Meaning =
         "the year the photo was taken, from its EXIF data (code 112, \"No EXIF value found\","
         " when it has none)"},
    {.Caption = "<EXIF Make> - Maker of the camera",
     .Text = "<EXIF Make>",
     .Meaning = "the maker of the camera"},
    {.Caption = "<EXIF Model> - Model of the camera",
     .Text = "<EXIF Model>",
     .Meaning = "the model of the camera"},
    {.Caption = "<EXIF Date:%Y-%m-%d> - When the photo was taken, in a format",
     .Text = "<EXIF Date:%Y-%m-%d>",
     .Meaning = "when the photo was taken, in the format after the colon (the letters of"
                " <Date:>)"},
};

FactNeeds Needs(std::string_view name) {
  return {.Exif = name.starts_with("exif ")};
}

}  // namespace

const TagFamily& ExifTags() {
  static constexpr TagFamily family = {
      .Name = "EXIF Tags", .HelpTopic = "tags_exif", .Tags = kTags, .Needs = Needs};
  return family;
}

// A tag whose value the photo lacks becomes empty and gives the warning 112, whose text names
// EXIF unless a missing ID3 tag gave it first; a code that stops the entry already stays.
void ExpandExifTags(std::string& text, FileEntry& entry) {
  if (Find(text, "<exif ") == std::string::npos) return;
  const bool dated = entry.ExifDate != 0;
  platform::DateTimeParts parts;
  if (dated) parts = platform::DecodeDateTime(entry.ExifDate);
  std::uint8_t missing = 0;
  const auto lacks = [&](std::string_view tag) {
    if (missing == 0) missing = TagNumber(tag);
  };
  const auto expand = [&](std::string_view tag, const std::string& value, bool known) {
    if (!Uses(text, tag)) return;
    if (!known) lacks(tag);
    ReplaceIn(text, tag, known ? value : std::string());
  };
  expand("<exif year>", Padded(parts.Year, 4), dated);
  expand("<exif month>", Padded(parts.Month, 2), dated);
  expand("<exif day>", Padded(parts.Day, 2), dated);
  expand("<exif hour>", Padded(parts.Hour, 2), dated);
  expand("<exif min>", Padded(parts.Minute, 2), dated);
  expand("<exif sec>", Padded(parts.Second, 2), dated);
  expand("<exif make>", entry.ExifMake(), !entry.ExifMake().empty());
  expand("<exif model>", entry.ExifModel(), !entry.ExifModel().empty());
  if (ExpandFormattedDates(text, "<exif date:", dated ? &entry.ExifDate : nullptr) && !dated)
    lacks("<exif date:");
  if (missing == 0 || (entry.ErrorCode > 100 && !IsWarning(entry.ErrorCode))) return;
  if (entry.ErrorCode != 112) entry.ExifWarning = true;
  if (entry.MissingTag == 0) entry.MissingTag = missing;
  entry.ErrorCode = 112;
}

}  // namespace velto::engine
