// SPDX-License-Identifier: GPL-3.0-or-later
// The tags of every entry: its name and extension, its folder's name and counts, and the
// numbers and letters that run through the list.
#include "engine/numbering.h"
#include "engine/tagfamilies.h"
#include "engine/tagtext.h"
#include "platform/fs.h"
#include "platform/paths.h"

namespace velto::engine {
namespace {

constexpr TagCaption kTags[] = {
    {.Caption = "<IncNr> - Incrementing numbers",
     .Text = "<IncNr:1>",
     .Meaning = "a running number over the list from 1 (or the number given), zero-padded"},
    {.Caption = "<IncNr:start,step,digits> - Numbers by a step",
     .Text = "<IncNr:1,1,0>",
     .Meaning = "a running number from start by step (a negative step counts down to 0, then"
                " code 113), with at least the given digits (0: as many as the count needs)"},
    {.Caption = "<IncNrDir> - Incrementing numbers per dir",
     .Text = "<IncNrDir:1>",
     .Meaning = "a running number per folder, from 1 (or the number given)"},
    {.Caption = "<IncNrDir:start,step,digits> - Numbers per dir by a step",
     .Text = "<IncNrDir:1,1,0>",
     .Meaning = "a running number per folder from start by step, with at least the given"
                " digits"},
    {.Caption = "<IncAlpha> - Incrementing letters",
     .Text = "<IncAlpha:A>",
     .Meaning = "a running letter from A (or a, or the letter given) up to Z (or z)"},
    {.Caption = "<Name> - File name without extension",
     .Text = "<Name>",
     .Meaning = "the name without its extension"},
    {.Caption = "<Ext> - Extenstion", .Text = "<Ext>", .Meaning = "the extension, without the dot"},
    {.Caption = "<DirName> - Name of the directory",
     .Text = "<DirName>",
     .Meaning = "the name of the folder that holds the entry"},
    {.Caption = "<NumFiles> - Total number of files in the dir",
     .Text = "<NumFiles>",
     .Meaning = "files: the number of files in their folder; folders: the files they hold"},
    {.Caption = "<NumDirs> - Total number of subdirs in the dir",
     .Text = "<NumDirs>",
     .Meaning = "folders: the number of their subfolders; files: nothing"},
    {.Caption = "<NumItems> - Total number of items in this list",
     .Text = "<NumItems>",
     .Meaning = "the number of entries in the list"},
};

// <IncNrDir> takes any text after its colon.
FactNeeds Needs(std::string_view name) {
  if (name.starts_with("incnrdir") || name == "numfiles" || name == "numdirs") {
    return {.Counts = true};
  }
  return {};
}

bool IsUpper(int c) {
  return c >= 'A' && c <= 'Z';
}
bool IsLower(int c) {
  return c >= 'a' && c <= 'z';
}

// Removes the tag that starts at p (to the first ">" after it, or to the end) and inserts the
// value in its place.
void ReplaceTagAt(std::string& text, std::size_t p, const std::string& value) {
  const std::size_t close = Find(text, ">", p);
  const std::size_t end = close == std::string::npos ? text.size() : close + 1;
  text.replace(p, end - p, value);
}

// How a numbering tag counts: the values of the first `prefix` of the text, up to the next ">"
// or the end: a start value, or start, step and digits; from 1 by 1 when there is no such
// prefix or its text is neither.
Numbering NumberingOf(std::string_view text, std::string_view prefix) {
  const std::size_t at = Find(text, prefix);
  if (at == std::string::npos) return {};
  const std::size_t from = at + prefix.size();
  const std::size_t close = Find(text, ">", from);
  const std::string_view values =
      text.substr(from, close == std::string::npos ? std::string::npos : close - from);
  if (IsDigits(values)) return {.Start = DigitsValue(values)};
  return ParseNumbering(values).value_or(Numbering{});
}

// The value the tag gives the entry at position k of its count, and its width: the digits
// asked for, else those of the largest value of a count of `count`.
struct NumberText {
  std::int64_t Value;
  std::size_t Width;
};
NumberText NumberAt(const Numbering& numbering, std::int64_t k, std::int64_t count) {
  const std::int64_t last = numbering.Start + numbering.Step * (count - 1);
  const std::size_t width = numbering.Digits > 0
                                ? static_cast<std::size_t>(numbering.Digits)
                                : DigitCount(numbering.Step >= 0 ? last : numbering.Start);
  return {numbering.Start + numbering.Step * k, width};
}

// The number in place of the tag at p; a count down past 0 gives no number and 113.
void PutNumber(std::string& text, std::size_t p, const NumberText& number, FileEntry& entry) {
  if (number.Value >= 0) {
    ReplaceTagAt(text, p, Padded(number.Value, number.Width));
    return;
  }
  ReplaceTagAt(text, p, {});
  entry.ErrorCode = 113;
  entry.CountedBelowZero = true;
}

void ExpandRunningLetters(std::string& text, FileEntry& entry, int entryIndex) {
  for (std::size_t p = Find(text, "<incalpha"); p != std::string::npos;
       p = Find(text, "<incalpha")) {
    const std::size_t close = Find(text, ">", p);
    if (close == std::string::npos) {
      entry.ErrorCode = 110;
      return;
    }
    const std::string_view tag = std::string_view(text).substr(p, close - p + 1);
    const std::size_t colon = tag.find(':');
    const int start =
        colon == std::string_view::npos ? 'a' : static_cast<unsigned char>(tag[colon + 1]);
    const int value = start + entryIndex;
    text.erase(p, close - p + 1);
    if ((IsUpper(start) && IsUpper(value)) || (IsLower(start) && IsLower(value))) {
      text.insert(p, 1, static_cast<char>(value));
    } else {
      entry.ErrorCode = 113;
    }
  }
}

void ExpandDirNumbers(std::string& text, FileEntry& entry, DirCounters& counters) {
  for (std::size_t p = Find(text, "<incnrdir"); p != std::string::npos;
       p = Find(text, "<incnrdir")) {
    const Numbering numbering = NumberingOf(text, "<incnrdir:");
    const auto [it, added] = counters.try_emplace(platform::DirectoryPart(entry.FullPath), 1);
    const std::int64_t k = added ? 0 : it->second++;
    PutNumber(text, p, NumberAt(numbering, k, entry.NumFiles), entry);
  }
}

void ExpandListNumbers(std::string& text, FileEntry& entry, int entryIndex, std::size_t numItems) {
  for (std::size_t p = Find(text, "<incnr"); p != std::string::npos; p = Find(text, "<incnr")) {
    const Numbering numbering = NumberingOf(text, "<incnr:");
    PutNumber(text, p, NumberAt(numbering, entryIndex, static_cast<std::int64_t>(numItems)), entry);
  }
}

}  // namespace

const TagFamily& DefaultTags() {
  static constexpr TagFamily family = {
      .Name = "Default Tags", .HelpTopic = "tags_default", .Tags = kTags, .Needs = Needs};
  return family;
}

void ExpandItemCount(std::string& text, std::size_t numItems) {
  if (Find(text, "<numitems>") != std::string::npos) {
    ReplaceIn(text, "<numitems>", Decimal(static_cast<std::int64_t>(numItems)));
  }
}

void ExpandDefaultTags(std::string& text, FileEntry& entry, int entryIndex, DirCounters& counters,
                       std::size_t numItems) {
  ReplaceIn(text, "<ext>", entry.Ext());
  ReplaceIn(text, "<name>", entry.BaseName());
  // Most patterns hold a few tags, taken out by the first steps; the steps after them have
  // nothing to find.
  if (!MayHoldTag(text)) return;
  // Numbers are never empty, so their tags are found without regard to case.
  if (FindFromNoCase(text, "<numfiles>", 1) != 0)
    ReplaceIn(text, "<numfiles>", Decimal(entry.NumFiles));
  if (entry.IsFile) {
    ReplaceIn(text, "<numdirs>", {});
  } else if (FindFromNoCase(text, "<numdirs>", 1) != 0) {
    ReplaceIn(text, "<numdirs>", Decimal(entry.NumDirs));
  }
  if (Find(text, "<dirname>") != std::string::npos) {
    // A relative path (as a command line gives it) lies in the current directory.
    const bool relative = entry.FullPath.empty() || entry.FullPath.front() != '/';
    const std::string name = platform::HoldingFolderName(
        entry.FullPath, relative ? platform::CurrentDirectory() : std::string());
    ReplaceIn(text, "<dirname>", name);
  }
  ExpandRunningLetters(text, entry, entryIndex);
  ExpandDirNumbers(text, entry, counters);
  ExpandListNumbers(text, entry, entryIndex, numItems);
}

}  // namespace velto::engine
