// SPDX-License-Identifier: GPL-3.0-or-later
// Paint Shop Pro images: the signature, the image-attributes block first, and a walk of the
// main blocks that must land exactly on the end of the file.
#include "metadata/imagereaders.h"

namespace velto::metadata {

SizeResult ReadPspSize(const ByteSource& source) {
  ByteReader reader(source);
  if (!reader.Expect("Paint Shop Pro Image File\n\x1a") || !reader.Expect({"\0\0\0\0\0", 5})) {
    return std::nullopt;
  }
  std::uint16_t major = reader.U16LE();
  reader.U16LE();  // minor version
  if (!reader.Ok() || major < 3) return std::nullopt;
  std::int32_t width = 0;
  std::int32_t height = 0;
  bool first = true;
  while (!reader.AtEnd()) {
    if (!reader.Expect({"~BK\0", 4})) return std::nullopt;
    std::uint16_t id = reader.U16LE();
    if (major == 3) reader.U32LE();  // initial length
    std::uint32_t total = reader.U32LE();
    std::uint64_t dataStart = reader.Pos();
    if (!reader.Ok()) return std::nullopt;
    if (first) {
      if (id != 0 || dataStart + total < 58) return std::nullopt;
      reader.Seek(50);
      width = reader.S32LE();
      height = reader.S32LE();
      first = false;
    }
    reader.Seek(dataStart);
    reader.Skip(total);
    if (!reader.Ok()) return std::nullopt;
  }
  if (first || width < 1 || height < 1) return std::nullopt;
  return MakeSize(static_cast<std::uint64_t>(width), static_cast<std::uint64_t>(height));
}

}  // namespace velto::metadata
