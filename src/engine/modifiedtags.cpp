// When the file was last written; a folder has no such date, and its tags become empty.
#include "engine/tagfamilies.h"
#include "engine/tagtext.h"

namespace velto::engine {
namespace {

constexpr TagCaption kTags[] = {
    {"<Sec Modified>", "<Sec Modified>"},     {"<Min Modified>", "<Min Modified>"},
    {"<Hour Modified>", "<Hour Modified>"},   {"<Day Modified>", "<Day Modified>"},
    {"<Month Modified>", "<Month Modified>"}, {"<Year Modified>", "<Year Modified>"},
};

FactNeeds Needs(std::string_view name) {
  return {.Times = name.find(" modified") != std::string_view::npos};
}

}  // namespace

const TagFamily& ModifiedTags() {
  static constexpr TagFamily family = {.Name = "Date/Time Modified Tags",
                                       .HelpTopic = "tags_datetimemodified",
                                       .Tags = kTags,
                                       .Needs = Needs};
  return family;
}

void ExpandModifiedTags(std::string& text, const FileEntry& entry) {
  ExpandDateTags(text, " modified>", entry.IsFile ? &entry.DateModified : nullptr);
}

}  // namespace velto::engine
