// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Text of ID3 tags as the rest of the program wants it: UTF-8, whatever the tag stored. Every
// function here returns valid UTF-8 for any input bytes, so names built from tags are valid
// file names on Linux as far as their encoding goes.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace velto::metadata {

// Removes bytes of value 0 to 32 from both ends.
std::string_view TrimTagText(std::string_view text);
// Removes bytes of value 0 to 32 from the end only.
std::string_view TrimTagTextRight(std::string_view text);

std::string Latin1ToUtf8(std::string_view text);

// The encodings an ID3v2 text announces in its first byte.
enum class TextEncoding : std::uint8_t { Latin1 = 0, Utf16 = 1, Utf16BE = 2, Utf8 = 3 };

// Decodes text stored in the given encoding. UTF-16 without a byte-order mark is read as little
// endian, as most writers store it. When cut is true the bytes are the start of a longer text,
// so a character split at the end is dropped rather than shown as a replacement; otherwise
// broken sequences become U+FFFD (UTF-16) or are read as ISO-8859-1 bytes (UTF-8).
std::string DecodeTagText(TextEncoding encoding, std::span<const std::uint8_t> bytes, bool cut);

}  // namespace velto::metadata
