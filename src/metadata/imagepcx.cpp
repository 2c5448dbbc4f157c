// SPDX-License-Identifier: GPL-3.0-or-later
// ZSoft Paintbrush (.pcx, .pcc, and Word's .scr screen captures): a header of defined values
// and a run-length stream that holds every byte of every plane of every line. A 256-colour
// file must end with its palette.
#include "metadata/imagereaders.h"

namespace velto::metadata {

SizeResult ReadPcxSize(const ByteSource& source) {
  ByteReader reader(source);
  std::uint8_t manufacturer = reader.U8();
  std::uint8_t version = reader.U8();
  std::uint8_t encoding = reader.U8();
  std::uint8_t bits = reader.U8();
  std::uint16_t xMin = reader.U16LE();
  std::uint16_t yMin = reader.U16LE();
  std::uint16_t xMax = reader.U16LE();
  std::uint16_t yMax = reader.U16LE();
  reader.Seek(64);
  std::uint8_t reserved = reader.U8();
  std::uint8_t planes = reader.U8();
  std::uint64_t lineBytes = reader.U16LE();
  if (!reader.Ok() || manufacturer != 0x0A || reserved != 0 || xMax < xMin || yMax < yMin) {
    return std::nullopt;
  }
  if (version != 0 && version != 2 && version != 3 && version != 4 && version != 5) {
    return std::nullopt;
  }
  if (encoding > 1 || (bits != 1 && bits != 2 && bits != 4 && bits != 8) ||
      (planes != 1 && planes != 3 && planes != 4)) {
    return std::nullopt;
  }
  std::uint64_t width = xMax - xMin + 1u;
  std::uint64_t height = yMax - yMin + 1u;
  if (lineBytes < (width * bits + 7) / 8) return std::nullopt;
  std::uint64_t total = lineBytes * planes * height;
  reader.Seek(128);
  std::uint64_t done = 0;
  if (encoding == 0) {
    reader.Skip(total);
  } else {
    while (done < total) {
      std::span<const std::uint8_t> bytes = reader.Peek(64 * 1024);
      if (bytes.empty()) return std::nullopt;
      std::size_t i = 0;
      for (; i < bytes.size() && done < total; ++i) {
        if (bytes[i] < 0xC0) {
          ++done;
        } else if (i + 1 < bytes.size()) {
          done += bytes[i] & 0x3Fu;
          ++i;
        } else {
          break;  // the value byte of the run is in the next stretch
        }
      }
      if (i == 0) {
        std::uint8_t count = reader.U8() & 0x3F;
        reader.U8();
        done += count;
      } else {
        reader.Skip(i);
      }
    }
  }
  if (!reader.Ok()) return std::nullopt;
  if (version == 5 && bits == 8 && planes == 1) {
    if (reader.Size() < reader.Pos() + 769) return std::nullopt;
    reader.Seek(reader.Size() - 769);
    if (reader.U8() != 0x0C) return std::nullopt;
  }
  return MakeSize(width, height);
}

}  // namespace velto::metadata
