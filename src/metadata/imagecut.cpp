// SPDX-License-Identifier: GPL-3.0-or-later
// Dr. Halo CUT: no magic number, so the size fields must be sane, the first line must decode
// to exactly its stated byte count and a plausible width, and every line's byte count must
// keep it inside the file.
#include "metadata/imagereaders.h"

namespace velto::metadata {
namespace {

// Decodes one line of count bytes; false when its packets do not use exactly those bytes.
bool DecodeLine(ByteReader& reader, std::uint64_t count, std::uint64_t& expanded) {
  std::uint64_t used = 0;
  expanded = 0;
  while (used < count) {
    std::uint8_t packet = reader.U8();
    ++used;
    if (!reader.Ok()) return false;
    if (packet == 0) break;
    std::uint64_t run = packet & 0x7Fu;
    std::uint64_t data = (packet & 0x80) != 0 ? 1 : run;
    reader.Skip(data);
    used += data;
    expanded += run;
  }
  return reader.Ok() && used == count;
}

}  // namespace

SizeResult ReadCutSize(const ByteSource& source) {
  ByteReader reader(source);
  std::uint64_t width = reader.U16LE();
  std::uint64_t height = reader.U16LE();
  std::uint16_t reserved = reader.U16LE();
  if (!reader.Ok() || width == 0 || height == 0 || reserved != 0) return std::nullopt;
  std::uint64_t firstCount = reader.U16LE();
  std::uint64_t expanded = 0;
  if (!DecodeLine(reader, firstCount, expanded)) return std::nullopt;
  if (expanded != width && expanded != (width + 1) / 2 && expanded != (width + 7) / 8) {
    return std::nullopt;
  }
  for (std::uint64_t line = 1; line < height; ++line) reader.Skip(reader.U16LE());
  if (!reader.Ok()) return std::nullopt;
  return MakeSize(width, height);
}

}  // namespace velto::metadata
