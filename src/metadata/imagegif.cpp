// SPDX-License-Identifier: GPL-3.0-or-later
// GIF: the blocks are walked from the screen descriptor to the trailer, every sub-block by its
// length, so a cut file fails; the compressed pixels are not decoded. A file must hold at least
// one image and end with the trailer byte, or, as browsers read it, with a byte that starts no
// block once an image has been read (some files carry a second GIF after the first's data).
#include "metadata/imagereaders.h"

namespace velto::metadata {
namespace {

bool SkipSubBlocks(ByteReader& reader) {
  while (true) {
    std::uint8_t length = reader.U8();
    if (!reader.Ok()) return false;
    if (length == 0) return true;
    reader.Skip(length);
  }
}

std::uint64_t ColourTableBytes(std::uint8_t packed) {
  return (packed & 0x80) != 0 ? 3u << ((packed & 0x07) + 1) : 0;
}

}  // namespace

SizeResult ReadGifSize(const ByteSource& source) {
  ByteReader reader(source);
  if (!reader.Expect("GIF")) return std::nullopt;
  bool version87 = reader.Expect("87a");
  if (!version87) {
    reader.Seek(3);
    if (!reader.Expect("89a")) return std::nullopt;
  }
  std::uint64_t width = reader.U16LE();
  std::uint64_t height = reader.U16LE();
  std::uint8_t packed = reader.U8();
  reader.Skip(2);  // background colour, aspect ratio
  reader.Skip(ColourTableBytes(packed));
  std::uint64_t firstWidth = 0;
  std::uint64_t firstHeight = 0;
  bool sawImage = false;
  while (reader.Ok()) {
    std::uint8_t introducer = reader.U8();
    if (!reader.Ok()) break;
    if (introducer == 0x3B) break;
    if (introducer == 0x21) {
      reader.U8();  // label
      if (!SkipSubBlocks(reader)) return std::nullopt;
    } else if (introducer == 0x2C) {
      reader.Skip(4);  // left, top
      std::uint16_t w = reader.U16LE();
      std::uint16_t h = reader.U16LE();
      std::uint8_t imagePacked = reader.U8();
      reader.Skip(ColourTableBytes(imagePacked));
      std::uint8_t codeSize = reader.U8();
      // The minimum code size is the pixels' bit depth, at most 8 by the format; decoders take
      // any that leaves room for codes of up to 12 bits, and some encoders write such sizes.
      if (codeSize < 1 || codeSize > 11 || !SkipSubBlocks(reader)) return std::nullopt;
      if (!sawImage) {
        firstWidth = w;
        firstHeight = h;
      }
      sawImage = true;
    } else if (sawImage) {
      break;
    } else {
      return std::nullopt;
    }
  }
  if (!reader.Ok() || !sawImage) return std::nullopt;
  if (width == 0 || height == 0) return MakeSize(firstWidth, firstHeight);
  return MakeSize(width, height);
}

}  // namespace velto::metadata
