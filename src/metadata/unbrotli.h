// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Brotli-compressed data, as JPEG XL files keep their EXIF block in a "brob" box, unpacked by
// libbrotli with a bound on what it may make, so that a small box cannot unpack into gigabytes.
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace velto::metadata {

// The unpacked bytes; nothing when the data is damaged, cut short or would unpack to more than
// maxBytes.
std::optional<std::vector<std::uint8_t>> Unbrotli(std::span<const std::uint8_t> packed,
                                                  std::size_t maxBytes);

}  // namespace velto::metadata
