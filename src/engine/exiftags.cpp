// When a photo was taken and with which camera, from its EXIF data.
#include "engine/errortexts.h"
#include "engine/tagfamilies.h"
#include "engine/tagtext.h"

namespace velto::engine {
namespace {

constexpr TagCaption kTags[] = {
    {"<EXIF Sec> - Second the photo was taken", "<EXIF Sec>"},
    {"<EXIF Min> - Minute the photo was taken", "<EXIF Min>"},
    {"<EXIF Hour> - Hour the photo was taken", "<EXIF Hour>"},
    {"<EXIF Day> - Day the photo was taken", "<EXIF Day>"},
    {"<EXIF Month> - Month the photo was taken", "<EXIF Month>"},
    {"<EXIF Year> - Year the photo was taken", "<EXIF Year>"},
    {"<EXIF Make> - Maker of the camera", "<EXIF Make>"},
    {"<EXIF Model> - Model of the camera", "<EXIF Model>"},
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
  bool missing = false;
  const auto expand = [&](std::string_view tag, const std::string& value, bool known) {
    if (!Uses(text, tag)) return;
    missing = missing || !known;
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
  if (!missing || (entry.ErrorCode > 100 && !IsWarning(entry.ErrorCode))) return;
  if (entry.ErrorCode != 112) entry.ExifWarning = true;
  entry.ErrorCode = 112;
}

}  // namespace velto::engine
