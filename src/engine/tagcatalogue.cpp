#include "engine/tagcatalogue.h"

namespace velto::engine {
namespace {

// Labels whose caption is the tag itself.
std::vector<TagLabel> Plain(std::initializer_list<const char*> tags) {
  std::vector<TagLabel> labels;
  for (const char* tag : tags) labels.push_back({tag, tag});
  return labels;
}

std::vector<TagCategory> Build() {
  return {
      {"Default Tags",
       "tags_default",
       {{"<IncNr> - Incrementing numbers", "<IncNr:1>"},
        {"<IncNrDir> - Incrementing numbers per dir", "<IncNrDir:1>"},
        {"<IncAlpha> - Incrementing letters", "<IncAlpha:A>"},
        {"<Name> - File name without extension", "<Name>"},
        {"<Ext> - Extenstion", "<Ext>"},
        {"<DirName> - Name of the directory", "<DirName>"},
        {"<NumFiles> - Total number of files in the dir", "<NumFiles>"},
        {"<NumDirs> - Total number of subdirs in the dir", "<NumDirs>"},
        {"<NumItems> - Total number of items in this list", "<NumItems>"}}},
      {"ID3/MP3 Tags", "tags_id3",
       Plain({"<ID3 Album>", "<ID3 Artist>", "<ID3 Genre>", "<ID3 Title>", "<ID3 Track>",
              "<ID3 Year>"})},
      {"Image Tags",
       "tags_image",
       {{"<IMG Width> Image Width", "<IMG Width>"},
        {"<IMG Height> - Image height", "<IMG Height>"}}},
      {"Date/Time Tags", "tags_datetime",
       Plain({"<Sec>", "<Min>", "<Hour>", "<Day>", "<Month>", "<Year>"})},
      {"Date/Time Created Tags", "tags_datetimecreated",
       Plain({"<Sec Created>", "<Min Created>", "<Hour Created>", "<Day Created>",
              "<Month Created>", "<Year Created>"})},
      {"Date/Time Modified Tags", "tags_datetimemodified",
       Plain({"<Sec Modified>", "<Min Modified>", "<Hour Modified>", "<Day Modified>",
              "<Month Modified>", "<Year Modified>"})},
      // After the designed six, so every stored category position keeps naming its page.
      {"EXIF Tags",
       "tags_exif",
       {{"<EXIF Sec> - Second the photo was taken", "<EXIF Sec>"},
        {"<EXIF Min> - Minute the photo was taken", "<EXIF Min>"},
        {"<EXIF Hour> - Hour the photo was taken", "<EXIF Hour>"},
        {"<EXIF Day> - Day the photo was taken", "<EXIF Day>"},
        {"<EXIF Month> - Month the photo was taken", "<EXIF Month>"},
        {"<EXIF Year> - Year the photo was taken", "<EXIF Year>"},
        {"<EXIF Make> - Maker of the camera", "<EXIF Make>"},
        {"<EXIF Model> - Model of the camera", "<EXIF Model>"}}},
  };
}

}  // namespace

const std::vector<TagCategory>& TagCatalogue() {
  static const std::vector<TagCategory> catalogue = Build();
  return catalogue;
}

}  // namespace velto::engine
