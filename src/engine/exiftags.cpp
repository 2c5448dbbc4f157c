// When a photo was taken and with which camera, from its EXIF data.
#include "engine/tagfamilies.h"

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

}  // namespace velto::engine
