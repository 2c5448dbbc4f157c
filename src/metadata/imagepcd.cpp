// SPDX-License-Identifier: GPL-3.0-or-later
// Kodak Photo-CD image packs: the signature, and a file long enough to hold the Base image,
// whose size is reported (768 x 512, or 512 x 768 for a portrait). The larger, Huffman-coded
// levels are not checked. Overview packs (a set of thumbnails) are not one image.
#include "metadata/imagereaders.h"

namespace velto::metadata {

SizeResult ReadPcdSize(const ByteSource& source) {
  constexpr std::uint64_t kBaseEnd = 196608 + 768 * 512 * 3 / 2;
  ByteReader reader(source);
  if (reader.Size() < kBaseEnd) return std::nullopt;
  reader.Seek(2048);
  if (!reader.Expect("PCD_IPI")) return std::nullopt;
  reader.Seek(0x0E02);
  std::uint8_t rotation = reader.U8() & 0x03;
  if (!reader.Ok()) return std::nullopt;
  bool portrait = rotation == 1 || rotation == 3;
  return portrait ? MakeSize(512, 768) : MakeSize(768, 512);
}

}  // namespace velto::metadata
