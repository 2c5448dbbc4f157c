// The tags of a music file's ID3 tag (or of its own tags, when other formats are read).
#include "engine/tagfamilies.h"

namespace velto::engine {
namespace {

constexpr TagCaption kTags[] = {
    {"<ID3 Album>", "<ID3 Album>"}, {"<ID3 Artist>", "<ID3 Artist>"},
    {"<ID3 Genre>", "<ID3 Genre>"}, {"<ID3 Title>", "<ID3 Title>"},
    {"<ID3 Track>", "<ID3 Track>"}, {"<ID3 Year>", "<ID3 Year>"},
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

}  // namespace velto::engine
