// The tags of every entry: its name and extension, its folder's name and counts, and the
// numbers and letters that run through the list.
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
    {.Caption = "<IncNrDir> - Incrementing numbers per dir",
     .Text = "<IncNrDir:1>",
     .Meaning = "a running number per folder, from 1 (or the number given)"},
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

std::int64_t DigitsValue(std::string_view digits) {
  std::int64_t value = 0;
  for (const char c : digits) {
    value = value * 10 + (c - '0');
    if (value > kLargestStart) return kLargestStart;
  }
  return value;
}

bool IsUpper(int c) {
  return c >= 'A' && c <= 'Z';
}
bool IsLower(int c) {
  return c >= 'a' && c <= 'z';
}

// The start value of a numbering tag: the digits after the first `prefix` of the text, up to
// the next ">" or the end; 1 when there is no such prefix or the text is not a number.
std::int64_t StartValue(std::string_view text, std::string_view prefix) {
  const std::size_t at = Find(text, prefix);
  if (at == std::string::npos) return 1;
  const std::size_t from = at + prefix.size();
  const std::size_t close = Find(text, ">", from);
  const std::string_view digits =
      text.substr(from, close == std::string::npos ? std::string::npos : close - from);
  return IsDigits(digits) ? DigitsValue(digits) : 1;
}

// Removes the tag that starts at p (to the first ">" after it, or to the end) and inserts the
// value in its place.
void ReplaceTagAt(std::string& text, std::size_t p, const std::string& value) {
  const std::size_t close = Find(text, ">", p);
  const std::size_t end = close == std::string::npos ? text.size() : close + 1;
  text.replace(p, end - p, value);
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

void ExpandDirNumbers(std::string& text, const FileEntry& entry, DirCounters& counters) {
  for (std::size_t p = Find(text, "<incnrdir"); p != std::string::npos;
       p = Find(text, "<incnrdir")) {
    const std::int64_t start = StartValue(text, "<incnrdir:");
    const std::size_t width = DigitCount(entry.NumFiles + start - 1);
    const auto [it, added] = counters.try_emplace(platform::DirectoryPart(entry.FullPath), 1);
    std::int64_t value = start;
    if (!added) value = start + it->second++;
    ReplaceTagAt(text, p, Padded(value, width));
  }
}

void ExpandListNumbers(std::string& text, int entryIndex, std::size_t numItems) {
  for (std::size_t p = Find(text, "<incnr"); p != std::string::npos; p = Find(text, "<incnr")) {
    const std::int64_t start = StartValue(text, "<incnr:");
    const std::size_t width = DigitCount(static_cast<std::int64_t>(numItems) + start - 1);
    ReplaceTagAt(text, p, Padded(start + entryIndex, width));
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
  ExpandListNumbers(text, entryIndex, numItems);
}

}  // namespace velto::engine
