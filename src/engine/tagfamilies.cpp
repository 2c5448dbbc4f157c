// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/tagfamilies.h"

#include <algorithm>

namespace velto::engine {
namespace {

// The tag's text up to its colon and ">", in lower case: what a pattern's tag is known by.
bool Names(std::string_view canonical, std::string_view tag) {
  const std::size_t colon = canonical.find(':');
  const std::string_view known =
      colon == std::string_view::npos ? canonical : canonical.substr(0, colon + 1);
  return known.size() == tag.size() &&
         std::equal(known.begin(), known.end(), tag.begin(), [](char a, char b) {
           return (a >= 'A' && a <= 'Z' ? static_cast<char>(a + 32) : a) == b;
         });
}

}  // namespace

std::span<const TagFamily* const> TagFamilies() {
  // The EXIF tags came after the first six, so every stored category position keeps naming its
  // page.
  static const TagFamily* const families[] = {&DefaultTags(), &ID3Tags(),     &ImageTags(),
                                              &RunDateTags(), &CreatedTags(), &ModifiedTags(),
                                              &ExifTags()};
  return families;
}

std::uint8_t TagNumber(std::string_view tag) {
  std::uint8_t number = 0;
  for (const TagFamily* family : TagFamilies()) {
    for (const TagCaption& caption : family->Tags) {
      ++number;
      if (Names(caption.Text, tag)) return number;
    }
  }
  return 0;
}

std::uint8_t FirstTagNumber(std::string_view text, std::string_view prefix) {
  const std::size_t at = text.find(prefix);
  if (at == std::string_view::npos) return 0;
  const std::size_t end = text.find_first_of(":>", at);
  if (end == std::string_view::npos) return 0;
  return TagNumber(text.substr(at, end + 1 - at));
}

std::string_view TagOfNumber(std::uint8_t number) {
  for (const TagFamily* family : TagFamilies()) {
    if (number <= family->Tags.size()) {
      return number == 0 ? std::string_view() : family->Tags[number - 1].Text;
    }
    number = static_cast<std::uint8_t>(number - family->Tags.size());
  }
  return {};
}

}  // namespace velto::engine
