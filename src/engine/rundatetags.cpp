// The date and time of the run, the same for every entry of a pass.
#include "engine/tagfamilies.h"

namespace velto::engine {
namespace {

constexpr TagCaption kTags[] = {
    {"<Sec>", "<Sec>"}, {"<Min>", "<Min>"},     {"<Hour>", "<Hour>"},
    {"<Day>", "<Day>"}, {"<Month>", "<Month>"}, {"<Year>", "<Year>"},
};

}  // namespace

const TagFamily& RunDateTags() {
  static constexpr TagFamily family = {
      .Name = "Date/Time Tags", .HelpTopic = "tags_datetime", .Tags = kTags};
  return family;
}

}  // namespace velto::engine
