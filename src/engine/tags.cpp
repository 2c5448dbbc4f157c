// The tag language. Every step works on the result of the step before, in a fixed order, so a
// value inserted by one step can be seen by a later one; the order below is the definition.
#include "engine/tags.h"

#include <bit>
#include <cstdint>
#include <cstring>

#include "engine/errortexts.h"
#include "engine/tagtext.h"
#include "platform/clock.h"
#include "platform/fs.h"
#include "platform/paths.h"

namespace velto::engine {
namespace {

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

void ExpandID3(std::string& text, FileEntry& entry, std::size_t numItems) {
  if (Find(text, "<id3 ") == std::string::npos) return;
  if (!entry.HasID3) {
    entry.ErrorCode = 112;
    entry.ExifWarning = false;
  }
  ReplaceIn(text, "<id3 title>", entry.ID3Title());
  ReplaceIn(text, "<id3 artist>", entry.ID3Artist());
  ReplaceIn(text, "<id3 album>", entry.ID3Album());
  ReplaceIn(text, "<id3 genre>", entry.ID3Genre());
  ReplaceIn(text, "<id3 year>", entry.ID3Year());
  if (Find(text, "<id3 track>") != std::string::npos) {
    const std::size_t width = DigitCount(static_cast<std::int64_t>(numItems));
    const std::string track = entry.ID3Track > 0 ? Padded(entry.ID3Track, width) : std::string();
    ReplaceIn(text, "<id3 track>", track);
  }
}

void ExpandImageSize(std::string& text, FileEntry& entry) {
  if (Find(text, "<img ") == std::string::npos) return;
  if (entry.ImgWidth < 1 || entry.ImgHeight < 1) {
    ReplaceIn(text, "<img width>", "");
    ReplaceIn(text, "<img height>", "");
    entry.ErrorCode = 111;
    return;
  }
  ReplaceIn(text, "<img width>", Decimal(entry.ImgWidth));
  ReplaceIn(text, "<img height>", Decimal(entry.ImgHeight));
}

// The EXIF tags, only when the text holds "<exif ". A tag whose value the photo lacks becomes
// empty and gives the warning 112, whose text names EXIF unless a missing ID3 tag gave it
// first; a code that stops the entry already stays.
void ExpandExif(std::string& text, FileEntry& entry) {
  if (Find(text, "<exif ") == std::string::npos) return;
  const bool dated = entry.ExifDate != 0;
  platform::DateTimeParts parts;
  if (dated) parts = platform::DecodeDateTime(entry.ExifDate);
  bool missing = false;
  const auto expand = [&](std::string_view tag, const std::string& value, bool known) {
    if (!Uses(text, tag)) return;
    missing = missing || !known;
    ReplaceIn(text, tag, known ? value : std::string());
  };
  expand("<exif year>", Padded(parts.Year, 4), dated);
  expand("<exif month>", Padded(parts.Month, 2), dated);
  expand("<exif day>", Padded(parts.Day, 2), dated);
  expand("<exif hour>", Padded(parts.Hour, 2), dated);
  expand("<exif min>", Padded(parts.Minute, 2), dated);
  expand("<exif sec>", Padded(parts.Second, 2), dated);
  expand("<exif make>", entry.ExifMake(), !entry.ExifMake().empty());
  expand("<exif model>", entry.ExifModel(), !entry.ExifModel().empty());
  if (!missing || (entry.ErrorCode > 100 && !IsWarning(entry.ErrorCode))) return;
  if (entry.ErrorCode != 112) entry.ExifWarning = true;
  entry.ErrorCode = 112;
}

// The first offset from `from` on, before `end`, whose byte with bit 5 cleared is `folded`;
// `end` when there is none. Eight bytes are looked at a time: a byte that equals `folded`
// after the fold is a zero byte of the word's difference, and the lowest flagged byte of the
// zero test is always a true zero.
std::size_t NextFolded(std::string_view text, std::size_t from, std::size_t end, unsigned folded) {
  std::size_t i = from;
  if constexpr (std::endian::native == std::endian::little) {
    constexpr std::uint64_t kOnes = 0x0101010101010101;
    constexpr std::uint64_t kHighs = 0x8080808080808080;
    const std::uint64_t wanted = kOnes * folded;
    for (; i + 8 <= end; i += 8) {
      std::uint64_t word = 0;
      std::memcpy(&word, text.data() + i, sizeof word);
      const std::uint64_t diff = (word & (kOnes * 0xDF)) ^ wanted;
      const std::uint64_t zeros = (diff - kOnes) & ~diff & kHighs;
      if (zeros != 0) return i + static_cast<std::size_t>(std::countr_zero(zeros)) / 8;
    }
  }
  for (; i < end; ++i) {
    if ((static_cast<unsigned char>(text[i]) & 0xDFU) == folded) return i;
  }
  return end;
}

}  // namespace

std::string LowerTagNames(std::string_view text) {
  std::string result(text);
  bool inside = false;
  for (char& c : result) {
    if (c == '<') {
      inside = true;
    } else if (c == '>' || (c == ':' && inside)) {
      inside = false;
    } else if (inside && c >= 'A' && c <= 'Z') {
      c = static_cast<char>(c + 32);
    }
  }
  return result;
}

int CheckPattern(std::string_view text) {
  if (text.empty()) return 110;
  int result = 100;
  std::string copy(text);
  std::size_t opening = 0;
  std::size_t closing = 0;
  for (const char c : copy) {
    opening += c == '<';
    closing += c == '>';
  }
  if (opening != closing) {
    result = 110;
  } else {
    // Per-directory numbers take any text after their colon; strip them before the list
    // numbers are checked, since "<incnr" would find them too.
    for (std::size_t at = copy.find("<incnrdir"); at != std::string::npos;
         at = copy.find("<incnrdir")) {
      copy.erase(0, at + 6);
      const std::size_t close = copy.find('>');
      if (close != std::string::npos) copy.erase(0, close + 1);
    }
  }
  for (std::size_t at = copy.find("<incnr"); at != std::string::npos; at = copy.find("<incnr")) {
    copy.erase(0, at + 6);
    if (copy.size() < 2) {
      result = 110;
      continue;
    }
    const std::size_t close = copy.find('>');
    if (copy[0] == ':') {
      const std::string_view digits = std::string_view(copy).substr(
          1, close == std::string::npos ? std::string::npos : close - 1);
      if (!IsDigits(digits)) return 110;
    }
    if (close != std::string::npos) copy.erase(0, close + 1);
  }
  return result;
}

std::string ExpandRunTags(std::string_view text, std::size_t numItems) {
  const platform::DateTimeParts now = platform::DecodeDateTime(platform::Now());
  std::string result = ReplaceAll(text, "<hour>", Padded(now.Hour, 2), false);
  ReplaceIn(result, "<min>", Padded(now.Minute, 2));
  ReplaceIn(result, "<sec>", Padded(now.Second, 2));
  ReplaceIn(result, "<day>", Padded(now.Day, 2));
  ReplaceIn(result, "<month>", Padded(now.Month, 2));
  ReplaceIn(result, "<year>", Padded(now.Year, 4));
  if (Find(result, "<numitems>") != std::string::npos) {
    ReplaceIn(result, "<numitems>", Decimal(static_cast<std::int64_t>(numItems)));
  }
  return result;
}

std::string ExpandEntryTags(std::string_view text, FileEntry& entry, int entryIndex,
                            DirCounters& counters, std::size_t numItems) {
  std::string result(text);
  // Most patterns hold a few tags, taken out by the first steps; the steps after them have
  // nothing to find.
  if (!MayHoldTag(result)) return result;
  ReplaceIn(result, "<ext>", entry.Ext());
  ReplaceIn(result, "<name>", entry.BaseName());
  if (!MayHoldTag(result)) return result;
  // Numbers are never empty, so their tags are found without regard to case.
  if (FindFromNoCase(result, "<numfiles>", 1) != 0)
    ReplaceIn(result, "<numfiles>", Decimal(entry.NumFiles));
  if (entry.IsFile) {
    ReplaceIn(result, "<numdirs>", {});
  } else if (FindFromNoCase(result, "<numdirs>", 1) != 0) {
    ReplaceIn(result, "<numdirs>", Decimal(entry.NumDirs));
  }
  if (Find(result, "<dirname>") != std::string::npos) {
    // A relative path (as a command line gives it) lies in the current directory.
    const bool relative = entry.FullPath.empty() || entry.FullPath.front() != '/';
    const std::string name = platform::HoldingFolderName(
        entry.FullPath, relative ? platform::CurrentDirectory() : std::string());
    ReplaceIn(result, "<dirname>", name);
  }
  ExpandRunningLetters(result, entry, entryIndex);
  ExpandDirNumbers(result, entry, counters);
  ExpandListNumbers(result, entryIndex, numItems);
  if (!MayHoldTag(result)) return result;
  ExpandID3(result, entry, numItems);
  ExpandImageSize(result, entry);
  ExpandExif(result, entry);
  ExpandDateTags(result, " created>", &entry.DateCreated);
  ExpandDateTags(result, " modified>", entry.IsFile ? &entry.DateModified : nullptr);
  return result;
}

std::size_t FindFrom(std::string_view text, std::string_view sub, std::size_t start) {
  if (sub.empty()) return 0;
  const std::size_t from = start == 0 ? 0 : start - 1;
  const std::size_t at = text.find(sub, from);
  return at == std::string_view::npos ? 0 : at + 1;
}

std::size_t FindFromNoCase(std::string_view text, std::string_view sub, std::size_t start) {
  if (sub.empty() || text.size() < sub.size()) return 0;
  const auto fold = [](char c) { return static_cast<unsigned char>(c) & 0xDFU; };
  const std::size_t from = start == 0 ? 0 : start - 1;
  // One past the last offset a match may start at.
  const std::size_t end = text.size() - sub.size() + 1;
  for (std::size_t i = NextFolded(text, from, end, fold(sub[0])); i < end;
       i = NextFolded(text, i + 1, end, fold(sub[0]))) {
    std::size_t k = 1;
    while (k < sub.size() && fold(text[i + k]) == fold(sub[k])) ++k;
    if (k == sub.size()) return i + 1;
  }
  return 0;
}

std::string ReplaceAll(std::string_view text, std::string_view find, std::string_view value,
                       bool caseSensitive) {
  if (find.empty()) return std::string(text);
  const bool exact = value.empty() || caseSensitive;
  std::string result;
  result.reserve(value.size() <= find.size() ? text.size() : text.size() + value.size());
  std::size_t from = 1;
  for (;;) {
    const std::size_t at = exact ? FindFrom(text, find, from) : FindFromNoCase(text, find, from);
    if (at == 0) break;
    result.append(text.substr(from - 1, at - from));
    result.append(value);
    from = at + find.size();
  }
  result.append(text.substr(from - 1));
  return result;
}

}  // namespace velto::engine
