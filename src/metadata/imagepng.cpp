// SPDX-License-Identifier: GPL-3.0-or-later
// PNG: every chunk is walked to IEND with its CRC checked, so a cut file and a changed byte
// anywhere both fail, and the chunk order and the header's values must be ones a decoder
// accepts. The image data is not inflated: its checksums already prove it is as written, and
// inflating would cost nearly a full decode. Bytes after IEND are accepted.
#include <zlib.h>

#include <array>

#include "metadata/imagereaders.h"

namespace velto::metadata {
namespace {

constexpr std::array<std::uint8_t, 8> kSignature = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
constexpr std::uint32_t kMaxChunk = 0x7FFFFFFF;

std::uint32_t Tag(const char (&name)[5]) {
  return (static_cast<std::uint32_t>(name[0]) << 24) | (static_cast<std::uint32_t>(name[1]) << 16) |
         (static_cast<std::uint32_t>(name[2]) << 8) | static_cast<std::uint32_t>(name[3]);
}

// The bit depths each colour type allows.
bool ValidDepth(unsigned depth, unsigned colourType) {
  switch (colourType) {
    case 0:
      return depth == 1 || depth == 2 || depth == 4 || depth == 8 || depth == 16;
    case 3:
      return depth == 1 || depth == 2 || depth == 4 || depth == 8;
    case 2:
    case 4:
    case 6:
      return depth == 8 || depth == 16;
    default:
      return false;
  }
}

// The two-byte header of the zlib stream: deflate with a window of at most 32 KiB, no preset
// dictionary, and the check bits.
bool ValidZlibHeader(std::uint8_t method, std::uint8_t flags) {
  return (method & 0x0F) == 8 && (method >> 4) <= 7 && (flags & 0x20) == 0 &&
         ((method << 8) | flags) % 31 == 0;
}

}  // namespace

SizeResult ReadPngSize(const ByteSource& source) {
  ByteReader reader(source);
  std::array<std::uint8_t, 8> signature{};
  if (!reader.Read(signature.data(), signature.size()) || signature != kSignature) {
    return std::nullopt;
  }
  if (reader.U32BE() != 13 || reader.U32BE() != Tag("IHDR")) return std::nullopt;
  std::uint64_t width = reader.U32BE();
  std::uint64_t height = reader.U32BE();
  unsigned depth = reader.U8();
  unsigned colourType = reader.U8();
  unsigned compression = reader.U8();
  unsigned filter = reader.U8();
  unsigned interlace = reader.U8();
  if (!reader.Ok() || width == 0 || height == 0 || width > kMaxChunk || height > kMaxChunk ||
      !ValidDepth(depth, colourType) || compression != 0 || filter != 0 || interlace > 1) {
    return std::nullopt;
  }
  std::uint8_t streamHeader[2] = {0, 0};
  std::uint64_t streamBytes = 0;
  bool sawPalette = false;
  bool sawData = false;
  bool dataEnded = false;
  reader.Seek(8);
  while (true) {
    std::uint32_t length = reader.U32BE();
    std::uint64_t typeStart = reader.Pos();
    std::uint32_t type = reader.U32BE();
    if (!reader.Ok() || length > kMaxChunk || length > reader.Left()) return std::nullopt;
    for (int shift = 24; shift >= 0; shift -= 8) {
      char c = static_cast<char>((type >> shift) & 0xFF);
      if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))) return std::nullopt;
    }
    bool isData = type == Tag("IDAT");
    if (isData && (dataEnded || (colourType == 3 && !sawPalette))) return std::nullopt;
    if (sawData && !isData) dataEnded = true;
    if (type == Tag("PLTE")) {
      if (sawPalette || sawData || length == 0 || length % 3 != 0 || length > 768) {
        return std::nullopt;
      }
      sawPalette = true;
    } else if (type == Tag("IHDR") && typeStart != 12) {
      return std::nullopt;
    } else if (!isData && type != Tag("IHDR") && type != Tag("IEND") && (type & 0x20000000) == 0) {
      return std::nullopt;  // an unknown critical chunk: the image cannot be read
    }
    reader.Seek(typeStart);
    uLong crc = crc32(0L, Z_NULL, 0);
    std::uint64_t left = 4u + static_cast<std::uint64_t>(length);
    bool bodyBytes = false;
    while (left > 0) {
      std::span<const std::uint8_t> bytes =
          reader.Peek(static_cast<std::size_t>(std::min<std::uint64_t>(left, 64 * 1024)));
      if (bytes.empty()) return std::nullopt;
      crc = crc32(crc, bytes.data(), static_cast<uInt>(bytes.size()));
      std::span<const std::uint8_t> body = bodyBytes ? bytes : bytes.subspan(4);
      for (std::size_t i = 0; isData && streamBytes < 2 && i < body.size(); ++i) {
        streamHeader[streamBytes++] = body[i];
      }
      bodyBytes = true;
      reader.Skip(bytes.size());
      left -= bytes.size();
    }
    if (reader.U32BE() != crc || !reader.Ok()) return std::nullopt;
    if (isData) sawData = true;
    if (type == Tag("IEND")) break;
  }
  if (!sawData || streamBytes < 2 || !ValidZlibHeader(streamHeader[0], streamHeader[1])) {
    return std::nullopt;
  }
  return MakeSize(width, height);
}

}  // namespace velto::metadata
