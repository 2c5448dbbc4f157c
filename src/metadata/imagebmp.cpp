// SPDX-License-Identifier: GPL-3.0-or-later
// Windows bitmaps (.bmp, .rle, .dib): the headers are checked for values a bitmap can hold and
// the file must be long enough for the pixel rows they describe. Run-length data is walked to
// its end-of-bitmap code; embedded JPEG or PNG data goes through those readers. The file-size
// field of the file header is ignored, as many writers leave it wrong.
#include <cstdlib>

#include "metadata/imagereaders.h"

namespace velto::metadata {
namespace {

constexpr std::uint32_t kRgb = 0;
constexpr std::uint32_t kRle8 = 1;
constexpr std::uint32_t kRle4 = 2;
constexpr std::uint32_t kBitFields = 3;
constexpr std::uint32_t kJpeg = 4;
constexpr std::uint32_t kPng = 5;
constexpr std::uint32_t kAlphaBitFields = 6;

bool ValidHeaderSize(std::uint32_t size) {
  for (std::uint32_t s : {12u, 16u, 40u, 52u, 56u, 64u, 108u, 124u}) {
    if (s == size) return true;
  }
  return false;
}

bool ValidBits(std::uint32_t bits) {
  for (std::uint32_t b : {1u, 4u, 8u, 16u, 24u, 32u}) {
    if (b == bits) return true;
  }
  return false;
}

// Walks run-length pixel data to its end-of-bitmap code; false when the data ends first.
bool WalkRunLengths(ByteReader& reader, bool fourBit) {
  while (true) {
    std::uint8_t count = reader.U8();
    std::uint8_t value = reader.U8();
    if (!reader.Ok()) return false;
    if (count != 0) continue;
    if (value == 1) return true;
    if (value == 2) {
      reader.Skip(2);
    } else if (value >= 3) {
      std::uint32_t bytes = fourBit ? (value + 1u) / 2u : value;
      reader.Skip(bytes + (bytes & 1u));
    }
  }
}

// The bitmap whose info header starts at infoStart; fileHeader says whether a 14-byte file
// header with the pixel offset precedes it.
SizeResult ReadBitmap(const ByteSource& source, std::uint64_t infoStart, bool fileHeader) {
  ByteReader reader(source);
  std::uint64_t pixelOffset = 0;
  if (fileHeader) {
    reader.Seek(10);
    pixelOffset = reader.U32LE();
  }
  reader.Seek(infoStart);
  std::uint32_t headerSize = reader.U32LE();
  if (!reader.Ok() || !ValidHeaderSize(headerSize)) return std::nullopt;
  std::int64_t width = 0;
  std::int64_t height = 0;
  std::uint32_t compression = kRgb;
  std::uint32_t imageSize = 0;
  std::uint32_t coloursUsed = 0;
  if (headerSize == 12) {
    width = reader.U16LE();
    height = reader.U16LE();
  } else {
    width = reader.S32LE();
    height = reader.S32LE();
  }
  std::uint32_t planes = reader.U16LE();
  std::uint32_t bits = reader.U16LE();
  if (headerSize >= 40) {
    compression = reader.U32LE();
    imageSize = reader.U32LE();
    reader.Skip(8);  // resolution
    coloursUsed = reader.U32LE();
  }
  if (!reader.Ok() || planes != 1 || width < 1 || height == 0) return std::nullopt;
  bool embedded = compression == kJpeg || compression == kPng;
  if (!(ValidBits(bits) || (embedded && bits == 0))) return std::nullopt;
  switch (compression) {
    case kRgb:
      break;
    case kRle8:
      if (bits != 8 || height < 0) return std::nullopt;
      break;
    case kRle4:
      if (bits != 4 || height < 0) return std::nullopt;
      break;
    case kBitFields:
    case kAlphaBitFields:
      if (bits != 16 && bits != 32) return std::nullopt;
      break;
    case kJpeg:
    case kPng:
      if (imageSize == 0) return std::nullopt;
      break;
    default:
      return std::nullopt;
  }
  std::uint64_t rows = static_cast<std::uint64_t>(std::llabs(height));
  if (pixelOffset == 0) {
    std::uint64_t masks = 0;
    if (headerSize == 40 && compression == kBitFields) masks = 12;
    if (headerSize == 40 && compression == kAlphaBitFields) masks = 16;
    std::uint64_t entries = bits <= 8 ? (coloursUsed != 0 ? coloursUsed : 1u << bits) : coloursUsed;
    pixelOffset = infoStart + headerSize + masks + entries * (headerSize == 12 ? 3 : 4);
  } else if (pixelOffset < infoStart + headerSize) {
    return std::nullopt;
  }
  if (pixelOffset > reader.Size()) return std::nullopt;
  if (compression == kRle8 || compression == kRle4) {
    reader.Seek(pixelOffset);
    if (!WalkRunLengths(reader, compression == kRle4)) return std::nullopt;
  } else if (embedded) {
    SliceSource data(source, pixelOffset, imageSize);
    if (data.Size() != imageSize) return std::nullopt;
    SizeResult inner = compression == kJpeg ? ReadJpegSize(data) : ReadPngSize(data);
    if (!inner) return std::nullopt;
  } else {
    std::uint64_t stride = (static_cast<std::uint64_t>(width) * bits + 31) / 32 * 4;
    if (rows > (reader.Size() - pixelOffset) / stride) return std::nullopt;
  }
  return MakeSize(static_cast<std::uint64_t>(width), rows);
}

bool HasFileHeader(const ByteSource& source) {
  ByteReader reader(source);
  return reader.Expect("BM");
}

}  // namespace

SizeResult ReadBmpSize(const ByteSource& source) {
  if (!HasFileHeader(source)) return std::nullopt;
  return ReadBitmap(source, 14, true);
}

SizeResult ReadDibSize(const ByteSource& source) {
  if (HasFileHeader(source)) return ReadBitmap(source, 14, true);
  return ReadBitmap(source, 0, false);
}

}  // namespace velto::metadata
