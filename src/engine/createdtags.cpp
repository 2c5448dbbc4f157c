// When the entry was made.
#include "engine/tagfamilies.h"
#include "engine/tagtext.h"

namespace velto::engine {
namespace {

constexpr TagCaption kTags[] = {
    {"<Sec Created>", "<Sec Created>"},     {"<Min Created>", "<Min Created>"},
    {"<Hour Created>", "<Hour Created>"},   {"<Day Created>", "<Day Created>"},
    {"<Month Created>", "<Month Created>"}, {"<Year Created>", "<Year Created>"},
};

FactNeeds Needs(std::string_view name) {
  return {.Times = name.find(" created") != std::string_view::npos};
}

}  // namespace

const TagFamily& CreatedTags() {
  static constexpr TagFamily family = {.Name = "Date/Time Created Tags",
                                       .HelpTopic = "tags_datetimecreated",
                                       .Tags = kTags,
                                       .Needs = Needs};
  return family;
}

void ExpandCreatedTags(std::string& text, const FileEntry& entry) {
  ExpandDateTags(text, " created>", &entry.DateCreated);
}

}  // namespace velto::engine
