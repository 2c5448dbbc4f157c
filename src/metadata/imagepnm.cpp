// SPDX-License-Identifier: GPL-3.0-or-later
// Portable maps (.pbm, .pgm, .ppm, any of P1 to P6 under each): the text header, then a
// binary raster of the exact length its size needs, or for the plain forms the full count of
// sample tokens. Bytes after the raster are allowed, as the format lets images follow.
#include <cctype>

#include "metadata/imagereaders.h"

namespace velto::metadata {
namespace {

bool IsSpace(std::uint8_t c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

// Skips white space and comments, then reads a decimal number; false when none is there or it
// is out of range.
bool HeaderNumber(ByteReader& reader, std::uint64_t& value) {
  std::uint8_t c = reader.U8();
  while (reader.Ok() && (IsSpace(c) || c == '#')) {
    if (c == '#') {
      while (reader.Ok() && c != '\n' && c != '\r') c = reader.U8();
    }
    c = reader.U8();
  }
  if (!reader.Ok() || !std::isdigit(c)) return false;
  value = 0;
  while (reader.Ok() && std::isdigit(c)) {
    value = value * 10 + (c - '0');
    if (value > 0xFFFFFFFFu) return false;
    c = reader.U8();
  }
  // The one white-space byte after the number, the last before a binary raster, is taken.
  return reader.Ok() && IsSpace(c);
}

// Counts the sample tokens of a plain raster up to the number needed; bitmaps may run their
// digits together.
bool CountSamples(ByteReader& reader, std::uint64_t needed, bool bitmap) {
  std::uint64_t found = 0;
  bool inNumber = false;
  while (true) {
    std::span<const std::uint8_t> bytes = reader.Peek(64 * 1024);
    if (bytes.empty()) return reader.Ok() && found == needed;
    for (std::uint8_t c : bytes) {
      bool digit = std::isdigit(c) != 0;
      if (found == needed && !(digit && inNumber && !bitmap)) return true;
      if (bitmap && digit) {
        if (c > '1') return false;
        ++found;
      } else if (digit) {
        if (!inNumber) ++found;
        inNumber = true;
      } else if (IsSpace(c)) {
        inNumber = false;
      } else {
        return false;
      }
    }
    reader.Skip(bytes.size());
  }
}

}  // namespace

SizeResult ReadPnmSize(const ByteSource& source) {
  ByteReader reader(source);
  if (reader.U8() != 'P') return std::nullopt;
  std::uint8_t kind = reader.U8();
  if (!reader.Ok() || kind < '1' || kind > '6') return std::nullopt;
  bool bitmap = kind == '1' || kind == '4';
  std::uint64_t width = 0;
  std::uint64_t height = 0;
  std::uint64_t maxValue = 1;
  if (!HeaderNumber(reader, width) || !HeaderNumber(reader, height)) return std::nullopt;
  if (!bitmap && (!HeaderNumber(reader, maxValue) || maxValue == 0 || maxValue > 65535)) {
    return std::nullopt;
  }
  SizeResult size = MakeSize(width, height);
  if (!size) return std::nullopt;
  // Both sides are below 2^31 now, so these products cannot wrap.
  std::uint64_t samples = width * height * (kind == '3' || kind == '6' ? 3 : 1);
  if (kind <= '3') {
    if (!CountSamples(reader, samples, bitmap)) return std::nullopt;
  } else if (kind == '4') {
    if ((width + 7) / 8 * height > reader.Left()) return std::nullopt;
  } else if (samples > reader.Left() / (maxValue < 256 ? 1 : 2)) {
    return std::nullopt;
  }
  return size;
}

}  // namespace velto::metadata
