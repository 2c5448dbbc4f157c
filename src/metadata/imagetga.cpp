// SPDX-License-Identifier: GPL-3.0-or-later
// Truevision Targa: the format has no magic number, so the header must hold only values the
// format defines, and the pixel data must be all there: raw data by its length, run-length
// data by walking its packets to the last pixel. A footer's offsets must lie inside the file.
#include "metadata/imagereaders.h"

namespace velto::metadata {

SizeResult ReadTgaSize(const ByteSource& source) {
  ByteReader reader(source);
  std::uint8_t idLength = reader.U8();
  std::uint8_t mapType = reader.U8();
  std::uint8_t imageType = reader.U8();
  reader.U16LE();  // first map entry
  std::uint16_t mapLength = reader.U16LE();
  std::uint8_t mapBits = reader.U8();
  reader.Skip(4);  // origin
  std::uint64_t width = reader.U16LE();
  std::uint64_t height = reader.U16LE();
  std::uint8_t pixelBits = reader.U8();
  std::uint8_t descriptor = reader.U8();
  if (!reader.Ok() || mapType > 1 || width == 0 || height == 0) return std::nullopt;
  bool mapped = imageType == 1 || imageType == 9;
  bool runs = imageType >= 9;
  if (imageType != 1 && imageType != 2 && imageType != 3 && imageType != 9 && imageType != 10 &&
      imageType != 11) {
    return std::nullopt;
  }
  if (mapped && (mapType != 1 || pixelBits != 8)) return std::nullopt;
  bool greyOrTrue = imageType == 2 || imageType == 10;
  if (greyOrTrue && pixelBits != 15 && pixelBits != 16 && pixelBits != 24 && pixelBits != 32) {
    return std::nullopt;
  }
  if ((imageType == 3 || imageType == 11) && pixelBits != 8 && pixelBits != 16) {
    return std::nullopt;
  }
  if ((descriptor & 0xC0) != 0 || (descriptor & 0x0F) > pixelBits) return std::nullopt;
  if (mapType == 1 && mapBits != 15 && mapBits != 16 && mapBits != 24 && mapBits != 32) {
    return std::nullopt;
  }
  std::uint64_t mapBytes =
      mapType == 1 ? static_cast<std::uint64_t>(mapLength) * ((mapBits + 7) / 8) : 0;
  std::uint64_t pixelBytes = (pixelBits + 7u) / 8u;
  reader.Skip(idLength + mapBytes);
  std::uint64_t pixels = width * height;
  if (!runs) {
    if (pixels > reader.Left() / pixelBytes) return std::nullopt;
    reader.Skip(pixels * pixelBytes);
  } else {
    std::uint64_t done = 0;
    while (done < pixels) {
      std::uint8_t packet = reader.U8();
      if (!reader.Ok()) return std::nullopt;
      std::uint64_t count = (packet & 0x7Fu) + 1u;
      reader.Skip((packet & 0x80) != 0 ? pixelBytes : count * pixelBytes);
      done += count;
    }
    if (!reader.Ok()) return std::nullopt;
  }
  std::uint64_t end = reader.Pos();
  // A version 2 footer gives two offsets that must point inside the file.
  if (reader.Size() >= end + 26) {
    reader.Seek(reader.Size() - 26);
    std::uint32_t extension = reader.U32LE();
    std::uint32_t developer = reader.U32LE();
    if (reader.Expect("TRUEVISION-XFILE.") && reader.U8() == 0 &&
        (extension >= reader.Size() || developer >= reader.Size())) {
      return std::nullopt;
    }
  }
  return MakeSize(width, height);
}

}  // namespace velto::metadata
