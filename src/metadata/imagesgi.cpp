// SPDX-License-Identifier: GPL-3.0-or-later
// SGI images (.sgi, .rgb, .rgba, .bw): a 512-byte big-endian header, then either planar raw
// data of the full length or run-length rows located by two tables, every row of which must
// end inside the file. Colour-map files are not images.
#include "metadata/imagereaders.h"

namespace velto::metadata {

SizeResult ReadSgiSize(const ByteSource& source) {
  ByteReader reader(source);
  std::uint16_t magic = reader.U16BE();
  std::uint8_t storage = reader.U8();
  std::uint8_t channelBytes = reader.U8();
  std::uint16_t dimension = reader.U16BE();
  std::uint64_t width = reader.U16BE();
  std::uint64_t height = reader.U16BE();
  std::uint64_t channels = reader.U16BE();
  reader.Seek(104);
  std::uint32_t colourMap = reader.U32BE();
  if (!reader.Ok() || magic != 474 || storage > 1 || channelBytes < 1 || channelBytes > 2 ||
      dimension < 1 || dimension > 3 || colourMap != 0 || reader.Size() < 512) {
    return std::nullopt;
  }
  if (dimension == 1) height = 1;
  if (dimension < 3) channels = 1;
  if (width == 0 || height == 0 || channels == 0) return std::nullopt;
  std::uint64_t rows = height * channels;
  if (storage == 0) {
    if (width * rows * channelBytes > reader.Size() - 512) return std::nullopt;
    return MakeSize(width, height);
  }
  if (rows * 8 > reader.Size() - 512) return std::nullopt;
  ByteReader lengths(source);
  reader.Seek(512);
  lengths.Seek(512 + rows * 4);
  for (std::uint64_t i = 0; i < rows; ++i) {
    std::uint64_t start = reader.U32BE();
    std::uint64_t length = lengths.U32BE();
    if (!reader.Ok() || !lengths.Ok() || start < 512 + rows * 8 || start + length > reader.Size()) {
      return std::nullopt;
    }
  }
  return MakeSize(width, height);
}

}  // namespace velto::metadata
