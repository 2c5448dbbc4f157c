// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The genre names of ID3 tags: the numbers 0 to 79 of the original list and 80 to 147 of its
// widely used extension, spelled exactly as those lists spell them. The table never changes.
#include <array>
#include <cstddef>
#include <string_view>

namespace velto::metadata {

inline constexpr std::size_t kGenreCount = 148;

extern const std::array<std::string_view, kGenreCount> GenreNames;

// The name of a genre number, or the empty text for a number the table does not hold.
std::string_view GenreName(int number);

}  // namespace velto::metadata
