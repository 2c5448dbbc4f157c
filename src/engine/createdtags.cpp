// SPDX-License-Identifier: GPL-3.0-or-later
// When the entry was made.
#include "engine/tagfamilies.h"
#include "engine/tagtext.h"

namespace velto::engine {
namespace {

constexpr TagCaption kTags[] = {
    {.Caption = "<Sec Created>", .Text = "<Sec Created>", .Meaning = "the second it was created"},
    {.Caption = "<Min Created>", .Text = "<Min Created>", .Meaning = "the minute it was created"},
    {.Caption = "<Hour Created>", .Text = "<Hour Created>", .Meaning = "the hour it was created"},
    {.Caption = "<Day Created>", .Text = "<Day Created>", .Meaning = "the day it was created"},
    {.Caption = "<Month Created>",
     .Text = "<Month Created>",
     .Meaning = "the month it was created"},
    {.Caption = "<Year Created>",
     .Text = "<Year Created>",
     .Meaning = "the year the entry was created (where the file system keeps no such"
                " time, last modified)"},
    {.Caption = "<Date Created:%Y-%m-%d> - Created, in a format",
     .Text = "<Date Created:%Y-%m-%d>",
     .Meaning = "when it was created, in the format after the colon (the letters of <Date:>)"},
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
  ExpandFormattedDates(text, "<date created:", &entry.DateCreated);
}

}  // namespace velto::engine
