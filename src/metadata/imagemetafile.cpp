// SPDX-License-Identifier: GPL-3.0-or-later
// Windows metafiles (.wmf) and enhanced metafiles (.emf): the headers, and a walk of every
// record to the end-of-file record, so a cut file fails. A metafile is a drawing, so its size
// in pixels is a choice: a placeable WMF gives its bounding box at 96 pixels per inch (rounded
// up); a WMF without that header gives the extents of its first window-extent record, or no
// size; an EMF gives its frame rectangle in pixels of its reference device.
#include <cmath>
#include <cstdlib>

#include "metadata/imagereaders.h"

namespace velto::metadata {
namespace {

constexpr std::uint32_t kPlaceableKey = 0x9AC6CDD7;
constexpr std::uint16_t kSetWindowExt = 0x020C;
constexpr std::uint64_t kScreenDpi = 96;

std::uint64_t UnitsToPixels(std::int32_t from, std::int32_t to, std::uint64_t perInch) {
  std::uint64_t units = static_cast<std::uint64_t>(std::abs(to - from));
  return (units * kScreenDpi + perInch - 1) / perInch;
}

}  // namespace

SizeResult ReadWmfSize(const ByteSource& source) {
  ByteReader reader(source);
  std::uint64_t base = 0;
  std::uint64_t width = 0;
  std::uint64_t height = 0;
  if (reader.U32LE() == kPlaceableKey) {
    std::uint16_t checksum = 0;
    reader.Seek(0);
    for (int i = 0; i < 10; ++i) checksum ^= reader.U16LE();
    if (reader.U16LE() != checksum) return std::nullopt;
    reader.Seek(6);
    std::int16_t left = reader.S16LE();
    std::int16_t top = reader.S16LE();
    std::int16_t right = reader.S16LE();
    std::int16_t bottom = reader.S16LE();
    std::uint16_t perInch = reader.U16LE();
    if (!reader.Ok() || perInch == 0) return std::nullopt;
    width = UnitsToPixels(left, right, perInch);
    height = UnitsToPixels(top, bottom, perInch);
    base = 22;
  }
  reader.Seek(base);
  std::uint16_t type = reader.U16LE();
  std::uint16_t headerWords = reader.U16LE();
  std::uint16_t version = reader.U16LE();
  std::uint64_t words = reader.U32LE();
  reader.Skip(6);  // objects, largest record
  std::uint16_t parameters = reader.U16LE();
  if (!reader.Ok() || (type != 1 && type != 2) || headerWords != 9 ||
      (version != 0x0300 && version != 0x0100) || parameters != 0 ||
      words * 2 > reader.Size() - base) {
    return std::nullopt;
  }
  bool sawWindowExt = base != 0;
  while (true) {
    std::uint64_t recordStart = reader.Pos();
    std::uint64_t recordWords = reader.U32LE();
    std::uint16_t function = reader.U16LE();
    if (!reader.Ok() || recordWords < 3) return std::nullopt;
    if (function == 0) break;
    if (function == kSetWindowExt && !sawWindowExt && recordWords >= 5) {
      std::int16_t y = reader.S16LE();
      std::int16_t x = reader.S16LE();
      width = static_cast<std::uint64_t>(std::abs(x));
      height = static_cast<std::uint64_t>(std::abs(y));
      sawWindowExt = true;
    }
    reader.Seek(recordStart);
    reader.Skip(recordWords * 2);
  }
  return MakeSize(width, height);
}

SizeResult ReadEmfSize(const ByteSource& source) {
  ByteReader reader(source);
  std::uint32_t type = reader.U32LE();
  std::uint32_t headerSize = reader.U32LE();
  std::int32_t bounds[4];
  std::int32_t frame[4];  // left, top, right, bottom
  for (std::int32_t& v : bounds) v = reader.S32LE();
  for (std::int32_t& v : frame) v = reader.S32LE();
  bool signature = reader.Expect(" EMF");
  std::uint32_t version = reader.U32LE();
  std::uint32_t fileSize = reader.U32LE();
  reader.Seek(72);
  std::int64_t devicePixelsX = reader.S32LE();
  std::int64_t devicePixelsY = reader.S32LE();
  std::int64_t deviceMmX = reader.S32LE();
  std::int64_t deviceMmY = reader.S32LE();
  if (!reader.Ok() || type != 1 || headerSize < 88 || headerSize % 4 != 0 || !signature ||
      version != 0x00010000 || fileSize != reader.Size()) {
    return std::nullopt;
  }
  reader.Seek(0);
  while (true) {
    std::uint32_t recordType = reader.U32LE();
    std::uint32_t recordSize = reader.U32LE();
    if (!reader.Ok() || recordSize < 8 || recordSize % 4 != 0) return std::nullopt;
    reader.Skip(recordSize - 8u);
    if (!reader.Ok()) return std::nullopt;
    if (recordType == 14) break;
  }
  if (devicePixelsX <= 0 || devicePixelsY <= 0 || deviceMmX <= 0 || deviceMmY <= 0) {
    return MakeSize(
        static_cast<std::uint64_t>(std::llabs(std::int64_t{bounds[2]} - bounds[0]) + 1),
        static_cast<std::uint64_t>(std::llabs(std::int64_t{bounds[3]} - bounds[1]) + 1));
  }
  // The frame is in hundredths of a millimetre.
  auto pixels = [](std::int64_t from, std::int64_t to, std::int64_t px, std::int64_t mm) {
    double value = static_cast<double>(std::llabs(to - from)) * static_cast<double>(px) /
                   (100.0 * static_cast<double>(mm));
    return static_cast<std::uint64_t>(std::llround(value));
  };
  return MakeSize(pixels(frame[0], frame[2], devicePixelsX, deviceMmX),
                  pixels(frame[1], frame[3], devicePixelsY, deviceMmY));
}

}  // namespace velto::metadata
