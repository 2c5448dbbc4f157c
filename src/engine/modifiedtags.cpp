// SPDX-License-Identifier: GPL-3.0-or-later
// When the file was last written; a folder has no such date, and its tags become empty.
#include "engine/tagfamilies.h"
#include "engine/tagtext.h"

namespace velto::engine {
namespace {

constexpr TagCaption kTags[] = {
    {.Caption = "<Sec Modified>",
     .Text = "<Sec Modified>",
     .Meaning = "the second it was last modified"},
    {.Caption = "<Min Modified>",
     .Text = "<Min Modified>",
     .Meaning = "the minute it was last modified"},
    {.Caption = "<Hour Modified>",
     .Text = "<Hour Modified>",
     .Meaning = "the hour it was last modified"},
    {.Caption = "<Day Modified>",
     .Text = "<Day Modified>",
     .Meaning = "the day it was last modified"},
    {.Caption = "<Month Modified>",
     .Text = "<Month Modified>",
     .Meaning = "the month it was last modified"},
    {.Caption = "<Year Modified>",
     .Text = "<Year Modified>",
     .Meaning = "the year the file was last modified (nothing for folders)"},
    {.Caption = "<Date Modified:%Y-%m-%d> - Modified, in a format",
     .Text = "<Date Modified:%Y-%m-%d>",
     .Meaning = "when the file was last modified, in the format after the colon (the letters of"
                " <Date:>; nothing for folders)"},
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
  const platform::DateTime* date = entry.IsFile ? &entry.DateModified : nullptr;
  ExpandDateTags(text, " modified>", date);
  ExpandFormattedDates(text, "<date modified:", date);
}

}  // namespace velto::engine
