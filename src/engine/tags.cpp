// SPDX-License-Identifier: GPL-3.0-or-later
// The tag language. Every step works on the result of the step before, in a fixed order, so a
// value inserted by one step can be seen by a later one; the order below is the definition.
#include "engine/tags.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>

#include "engine/alternatives.h"
#include "engine/numbering.h"
#include "engine/patternfault.h"
#include "engine/tagfamilies.h"
#include "engine/tagtext.h"

namespace velto::engine {
namespace {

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
  // Between "<" and ">": a "|" starts the name of another alternative, and a quoted text after
  // "|'" keeps its letters.
  bool inTag = false;
  bool quoted = false;
  char before = '\0';
  for (char& c : result) {
    if (c == '<') {
      inside = inTag = true;
      quoted = false;
    } else if (c == '>') {
      inside = inTag = quoted = false;
    } else if (!quoted) {
      if (inTag && c == '\'' && before == '|') {
        quoted = true;
        inside = false;
      } else if (inTag && c == '|') {
        inside = true;
      } else if (c == ':' && inside) {
        inside = false;
      } else if (inside && c >= 'A' && c <= 'Z') {
        c = static_cast<char>(c + 32);
      }
    }
    before = c;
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
      // The numbers end at the ">", or at the "|" of the next alternative.
      const std::size_t end = std::min(close, copy.find('|'));
      const std::string_view values =
          std::string_view(copy).substr(1, end == std::string::npos ? std::string::npos : end - 1);
      if (!IsDigits(values) && !ParseNumbering(values)) return 110;
    }
    if (close != std::string::npos) copy.erase(0, close + 1);
  }
  if (result == 100 && !PatternFault(text).empty()) result = 110;
  return result;
}

std::string ExpandRunTags(std::string_view text, std::size_t numItems) {
  std::string result(text);
  QuoteRunAlternatives(result, numItems);
  ExpandRunDateTags(result);
  ExpandItemCount(result, numItems);
  return result;
}

std::string ExpandEntryTags(std::string_view text, FileEntry& entry, int entryIndex,
                            DirCounters& counters, std::size_t numItems) {
  std::string result(text);
  if (!MayHoldTag(result)) return result;
  if (result.find('|') != std::string::npos) {
    ExpandAlternatives(result, entry, entryIndex, counters, numItems);
  }
  ExpandDefaultTags(result, entry, entryIndex, counters, numItems);
  if (!MayHoldTag(result)) return result;
  ExpandID3Tags(result, entry, numItems);
  ExpandImageTags(result, entry);
  ExpandExifTags(result, entry);
  ExpandCreatedTags(result, entry);
  ExpandModifiedTags(result, entry);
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
