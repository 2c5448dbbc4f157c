// SPDX-License-Identifier: GPL-3.0-or-later
// Windows icons: the directory, and every image it lists, which must lie inside the file and
// be a complete PNG or a device-independent bitmap with its colour and mask rows. The size
// reported is that of the largest image, taken from the image itself rather than from the
// directory's bytes, which cannot say 256 or more.
#include "metadata/imagereaders.h"

namespace velto::metadata {
namespace {

// An icon bitmap: a 40-byte or longer header whose height counts the colour rows and the mask
// rows, then the palette, the colour rows and the one-bit mask rows.
SizeResult ReadIconBitmap(const ByteSource& image) {
  ByteReader reader(image);
  std::uint32_t headerSize = reader.U32LE();
  std::int32_t width = reader.S32LE();
  std::int32_t doubled = reader.S32LE();
  std::uint16_t planes = reader.U16LE();
  std::uint16_t bits = reader.U16LE();
  std::uint32_t compression = reader.U32LE();
  reader.Skip(12);  // image size, resolution
  std::uint32_t coloursUsed = reader.U32LE();
  if (!reader.Ok() || headerSize < 40 || headerSize > image.Size() || width < 1 || doubled < 2 ||
      planes > 1 || compression != 0) {
    return std::nullopt;
  }
  if (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32) {
    return std::nullopt;
  }
  std::uint64_t height = static_cast<std::uint64_t>(doubled) / 2;
  std::uint64_t palette = bits <= 8 ? (coloursUsed != 0 ? coloursUsed : 1u << bits) * 4u : 0;
  std::uint64_t w = static_cast<std::uint64_t>(width);
  std::uint64_t colourRows = (w * bits + 31) / 32 * 4 * height;
  std::uint64_t maskRows = (w + 31) / 32 * 4 * height;
  if (headerSize + palette + colourRows + maskRows > image.Size()) return std::nullopt;
  return MakeSize(w, height);
}

}  // namespace

SizeResult ReadIcoSize(const ByteSource& source) {
  ByteReader reader(source);
  std::uint16_t reserved = reader.U16LE();
  std::uint16_t type = reader.U16LE();
  std::uint64_t count = reader.U16LE();
  if (!reader.Ok() || reserved != 0 || type != 1 || count == 0) return std::nullopt;
  std::uint64_t dataStart = 6 + 16 * count;
  if (dataStart > reader.Size()) return std::nullopt;
  SizeResult best;
  for (std::uint64_t i = 0; i < count; ++i) {
    reader.Seek(6 + 16 * i + 8);
    std::uint64_t size = reader.U32LE();
    std::uint64_t offset = reader.U32LE();
    if (!reader.Ok() || size == 0 || offset < dataStart || offset > reader.Size() ||
        size > reader.Size() - offset) {
      return std::nullopt;
    }
    SliceSource image(source, offset, size);
    ByteReader probe(image);
    bool png = probe.U8() == 0x89 && probe.Expect("PNG");
    SizeResult one = png ? ReadPngSize(image) : ReadIconBitmap(image);
    if (!one) return std::nullopt;
    if (!best || static_cast<std::int64_t>(one->Width) * one->Height >
                     static_cast<std::int64_t>(best->Width) * best->Height) {
      best = one;
    }
  }
  return best;
}

}  // namespace velto::metadata
