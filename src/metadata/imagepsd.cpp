// SPDX-License-Identifier: GPL-3.0-or-later
// Photoshop (.psd, .pdd, and the large-document variant): the header's values, the three
// length-prefixed sections, and the merged image data, whose raw or PackBits length must be
// in the file. Zip-compressed image data is accepted once its sections are in place.
#include "metadata/imagereaders.h"

namespace velto::metadata {

SizeResult ReadPsdSize(const ByteSource& source) {
  ByteReader reader(source);
  if (!reader.Expect("8BPS")) return std::nullopt;
  std::uint16_t version = reader.U16BE();
  std::uint16_t zero1 = reader.U16BE();
  std::uint32_t zero2 = reader.U32BE();
  std::uint64_t channels = reader.U16BE();
  std::uint64_t height = reader.U32BE();
  std::uint64_t width = reader.U32BE();
  std::uint16_t depth = reader.U16BE();
  std::uint16_t mode = reader.U16BE();
  if (!reader.Ok() || (version != 1 && version != 2) || zero1 != 0 || zero2 != 0 || channels < 1 ||
      channels > 56 || width == 0 || height == 0) {
    return std::nullopt;
  }
  if (depth != 1 && depth != 8 && depth != 16 && depth != 32) return std::nullopt;
  if (mode > 9 || mode == 5 || mode == 6) return std::nullopt;
  bool large = version == 2;
  reader.Skip(reader.U32BE());                           // colour mode data
  reader.Skip(reader.U32BE());                           // image resources
  reader.Skip(large ? reader.U64BE() : reader.U32BE());  // layers and masks
  std::uint16_t compression = reader.U16BE();
  if (!reader.Ok()) return std::nullopt;
  std::uint64_t rows = channels * height;
  std::uint64_t rowBytes = (width * depth + 7) / 8;
  if (compression == 0) {
    if (rowBytes > reader.Left() / rows) return std::nullopt;
  } else if (compression == 1) {
    std::uint64_t entryBytes = large ? 4 : 2;
    if (rows > reader.Left() / entryBytes) return std::nullopt;
    std::uint64_t data = 0;
    for (std::uint64_t i = 0; i < rows; ++i) data += large ? reader.U32BE() : reader.U16BE();
    if (!reader.Ok() || data > reader.Left()) return std::nullopt;
  } else if (compression == 2 || compression == 3) {
    if (reader.AtEnd()) return std::nullopt;
  } else {
    return std::nullopt;
  }
  return MakeSize(width, height);
}

}  // namespace velto::metadata
