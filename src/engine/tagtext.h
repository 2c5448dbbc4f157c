// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The text work the expansions of the tags share: numbers as the tags write them and the
// replacement of a tag in a text. Positions are 0-based here.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/tags.h"
#include "platform/clock.h"

namespace velto::engine {

// The largest start value of a numbering tag: it keeps N + index inside 64 bits.
inline constexpr std::int64_t kLargestStart = 999999999999999999;

inline std::string Decimal(std::int64_t value) {
  return std::to_string(value);
}

// At least `width` digits, leading zeros, as printf's "%.*lld" writes it (no digit at all for 0
// with width 0).
std::string Padded(std::int64_t value, std::size_t width);

// The length of the number's decimal text, its sign included.
std::size_t DigitCount(std::int64_t value);

bool IsDigits(std::string_view text);

// ReplaceAll(text, find, value, false) in place: each match is replaced where it stands and the
// search goes on after the value, in what is left of the text as it was.
void ReplaceIn(std::string& text, std::string_view find, std::string_view value);

inline std::size_t Find(std::string_view text, std::string_view sub, std::size_t from0 = 0) {
  const std::size_t pos = FindFrom(text, sub, from0 + 1);
  return pos == 0 ? std::string::npos : pos - 1;
}

// False when no step of the expansion can find anything in the text: every tag starts with
// "<", which the search without regard to case also finds as the byte 0x1C.
inline bool MayHoldTag(const std::string& text) {
  return text.find('<') != std::string::npos || text.find('\x1c') != std::string::npos;
}

// A tag is used when the text holds it in any letter case, as ReplaceAll finds it.
inline bool Uses(std::string_view text, std::string_view tag) {
  return FindFromNoCase(text, tag, 1) != 0;
}

// The six date tags with the given suffix (" created>" or " modified>"); no date empties them.
void ExpandDateTags(std::string& text, std::string_view suffix, const platform::DateTime* date);

// Each tag that starts with prefix ("<date created:") becomes the date in the format that
// follows the colon, with the user's names of days and months; no date empties it. True when
// the text held such a tag.
bool ExpandFormattedDates(std::string& text, std::string_view prefix,
                          const platform::DateTime* date);

}  // namespace velto::engine
