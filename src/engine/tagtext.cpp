// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/tagtext.h"

#include <algorithm>

#include "engine/dateformat.h"

namespace velto::engine {
namespace {

std::uint64_t Magnitude(std::int64_t value) {
  return value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
}

}  // namespace

std::string Padded(std::int64_t value, std::size_t width) {
  char digits[20];
  char* const end = digits + sizeof digits;
  char* first = end;
  for (std::uint64_t rest = Magnitude(value); rest != 0 || (first == end && width != 0);
       rest /= 10) {
    *--first = static_cast<char>('0' + rest % 10);
  }
  const auto count = static_cast<std::size_t>(end - first);
  std::string text;
  text.reserve(1 + std::max(width, count));
  if (value < 0) text += '-';
  if (width > count) text.append(width - count, '0');
  text.append(first, count);
  return text;
}

std::size_t DigitCount(std::int64_t value) {
  std::size_t count = value < 0 ? 2 : 1;
  for (std::uint64_t rest = Magnitude(value); rest >= 10; rest /= 10) ++count;
  return count;
}

bool IsDigits(std::string_view text) {
  if (text.empty()) return false;
  for (const char c : text) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

void ReplaceIn(std::string& text, std::string_view find, std::string_view value) {
  const bool exact = value.empty();
  std::size_t at = exact ? FindFrom(text, find, 1) : FindFromNoCase(text, find, 1);
  while (at != 0) {
    text.replace(at - 1, find.size(), value);
    const std::size_t next = at + value.size();
    at = exact ? FindFrom(text, find, next) : FindFromNoCase(text, find, next);
  }
}

void ExpandDateTags(std::string& text, std::string_view suffix, const platform::DateTime* date) {
  if (Find(text, suffix) == std::string::npos) return;
  platform::DateTimeParts parts;
  if (date != nullptr) parts = platform::DecodeDateTime(*date);
  const struct {
    std::string_view Name;
    int Value;
    std::size_t Width;
  } fields[] = {{"<hour", parts.Hour, 2}, {"<min", parts.Minute, 2},  {"<sec", parts.Second, 2},
                {"<day", parts.Day, 2},   {"<month", parts.Month, 2}, {"<year", parts.Year, 4}};
  for (const auto& field : fields) {
    const std::string tag = std::string(field.Name) + std::string(suffix);
    ReplaceIn(text, tag, date != nullptr ? Padded(field.Value, field.Width) : "");
  }
}

bool ExpandFormattedDates(std::string& text, std::string_view prefix,
                          const platform::DateTime* date) {
  bool found = false;
  for (std::size_t p = Find(text, prefix); p != std::string::npos; p = Find(text, prefix, p)) {
    const std::size_t close = Find(text, ">", p);
    if (close == std::string::npos) break;
    found = true;
    const std::string_view format =
        std::string_view(text).substr(p + prefix.size(), close - p - prefix.size());
    const std::string value =
        date != nullptr ? FormatDate(*date, format, platform::UserDateNames()) : std::string();
    text.replace(p, close + 1 - p, value);
    p += value.size();
  }
  return found;
}

}  // namespace velto::engine
