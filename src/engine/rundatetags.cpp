// SPDX-License-Identifier: GPL-3.0-or-later
// The date and time of the run, the same for every entry of a pass.
#include "engine/tagfamilies.h"
#include "engine/tagtext.h"
#include "platform/clock.h"

namespace velto::engine {
namespace {

constexpr TagCaption kTags[] = {
    {.Caption = "<Sec>", .Text = "<Sec>", .Meaning = "the second of the run"},
    {.Caption = "<Min>", .Text = "<Min>", .Meaning = "the minute of the run"},
    {.Caption = "<Hour>", .Text = "<Hour>", .Meaning = "the hour of the run, 00 to 23"},
    {.Caption = "<Day>", .Text = "<Day>", .Meaning = "the day of the month of the run, two digits"},
    {.Caption = "<Month>", .Text = "<Month>", .Meaning = "the month of the run, two digits"},
    {.Caption = "<Year>", .Text = "<Year>", .Meaning = "the year of the run, four digits"},
    {.Caption = "<Date:%Y-%m-%d> - Date of the run in a format",
     .Text = "<Date:%Y-%m-%d>",
     .Meaning = "the date and time of the run in the format after the colon: %Y %y %m %d %H %M"
                " %S %j, %a %A (the day's name), %b %B (the month's), %%"},
};

}  // namespace

const TagFamily& RunDateTags() {
  static constexpr TagFamily family = {
      .Name = "Date/Time Tags", .HelpTopic = "tags_datetime", .Tags = kTags};
  return family;
}

void ExpandRunDateTags(std::string& text) {
  const platform::DateTime when = platform::Now();
  const platform::DateTimeParts now = platform::DecodeDateTime(when);
  ReplaceIn(text, "<hour>", Padded(now.Hour, 2));
  ReplaceIn(text, "<min>", Padded(now.Minute, 2));
  ReplaceIn(text, "<sec>", Padded(now.Second, 2));
  ReplaceIn(text, "<day>", Padded(now.Day, 2));
  ReplaceIn(text, "<month>", Padded(now.Month, 2));
  ReplaceIn(text, "<year>", Padded(now.Year, 4));
  ExpandFormattedDates(text, "<date:", &when);
}

}  // namespace velto::engine
