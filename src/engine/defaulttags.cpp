// The tags of every entry: its name and extension, its folder's name and counts, and the
// numbers and letters that run through the list.
#include "engine/tagfamilies.h"

namespace velto::engine {
namespace {

constexpr TagCaption kTags[] = {
    {"<IncNr> - Incrementing numbers", "<IncNr:1>"},
    {"<IncNrDir> - Incrementing numbers per dir", "<IncNrDir:1>"},
    {"<IncAlpha> - Incrementing letters", "<IncAlpha:A>"},
    {"<Name> - File name without extension", "<Name>"},
    {"<Ext> - Extenstion", "<Ext>"},
    {"<DirName> - Name of the directory", "<DirName>"},
    {"<NumFiles> - Total number of files in the dir", "<NumFiles>"},
    {"<NumDirs> - Total number of subdirs in the dir", "<NumDirs>"},
    {"<NumItems> - Total number of items in this list", "<NumItems>"},
};

// <IncNrDir> takes any text after its colon.
FactNeeds Needs(std::string_view name) {
  if (name.starts_with("incnrdir") || name == "numfiles" || name == "numdirs") {
    return {.Counts = true};
  }
  return {};
}

}  // namespace

const TagFamily& DefaultTags() {
  static constexpr TagFamily family = {
      .Name = "Default Tags", .HelpTopic = "tags_default", .Tags = kTags, .Needs = Needs};
  return family;
}

}  // namespace velto::engine
