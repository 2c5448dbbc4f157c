// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The EXIF facts of a photo: when it was taken and with which camera. Read through exiv2 for
// the still-image formats told apart by their first bytes (JPEG, TIFF and the raw formats built
// on it, PNG, WebP, HEIF, AVIF, JPEG XL and the raw formats of their own), from a file or from
// bytes in memory by the same code; any other file, a video named like a photo among them, is not
// read. Damaged data gives no value, never an exception, and one photo's read is bounded in bytes
// and in calls (exifio.h), so it fails alone. The readers keep no state, so they may run on
// several threads at once.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/clock.h"

namespace velto::metadata {

struct ExifFacts {
  // DateTimeOriginal, else DateTimeDigitized, else DateTime: the first that is a valid date.
  std::optional<platform::DateTimeParts> Date;
  // Blanks and zero bytes at both ends removed; always valid UTF-8.
  std::string Make;
  std::string Model;
};

// Whether files of the extension (any letter case, without its dot) may hold EXIF facts.
bool IsExifExtension(std::string_view extension);

// The facts of the file; nothing when the extension holds no EXIF facts (the file is then not
// opened) or the file has none that can be read.
std::optional<ExifFacts> ReadExif(const std::string& path);
std::optional<ExifFacts> ReadExif(std::span<const std::uint8_t> bytes);

// "2004:05:06 07:08:09" as EXIF writes dates; nothing for a text that is not a valid date and
// time, such as the blanks or zeros of a camera whose clock was never set.
std::optional<platform::DateTimeParts> ParseExifDate(std::string_view text);

}  // namespace velto::metadata
