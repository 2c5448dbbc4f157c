// SPDX-License-Identifier: GPL-3.0-or-later
// WebP: a RIFF file whose chunks are walked by their lengths to the end the RIFF header gives,
// which must lie inside the file, so a cut file fails. The size is the canvas of an extended
// file, else the frame header of its one lossy or lossless picture; the picture data itself is
// not decoded.
#include <algorithm>
#include <string_view>

#include "metadata/imagereaders.h"

namespace velto::metadata {
namespace {

constexpr std::uint32_t kRiffLimit = 0xFFFFFFF6u;  // so that 8 + size + padding fits 32 bits

std::uint32_t U24LE(ByteReader& r) {
  const std::uint32_t low = r.U16LE();
  return low | static_cast<std::uint32_t>(r.U8()) << 16;
}

// The frame header of a lossy picture: a key frame's start code, then 14-bit sides.
SizeResult Vp8Size(ByteReader& r, std::uint64_t size) {
  if (size < 10) return std::nullopt;
  const std::uint32_t tag = U24LE(r);
  if ((tag & 1) != 0 || !r.Expect("\x9D\x01\x2A")) return std::nullopt;
  const std::uint16_t width = r.U16LE() & 0x3FFF;
  const std::uint16_t height = r.U16LE() & 0x3FFF;
  if (!r.Ok()) return std::nullopt;
  return MakeSize(width, height);
}

// A lossless picture: its signature byte, then 14 bits each of width - 1 and height - 1.
SizeResult Vp8lSize(ByteReader& r, std::uint64_t size) {
  if (size < 5 || r.U8() != 0x2F) return std::nullopt;
  const std::uint32_t bits = r.U32LE();
  if (!r.Ok() || (bits >> 29) != 0) return std::nullopt;  // the version is 0
  return MakeSize((bits & 0x3FFF) + 1u, ((bits >> 14) & 0x3FFF) + 1u);
}

}  // namespace

SizeResult ReadWebpSize(const ByteSource& source) {
  ByteReader r(source);
  if (!r.Expect("RIFF")) return std::nullopt;
  const std::uint32_t riffSize = r.U32LE();
  if (!r.Expect("WEBP") || riffSize < 4 || riffSize > kRiffLimit) return std::nullopt;
  const std::uint64_t end = 8ull + riffSize;
  if (end > source.Size()) return std::nullopt;
  SizeResult canvas;
  SizeResult picture;
  bool first = true;
  bool sawFrame = false;
  std::uint64_t pos = 12;
  while (pos < end) {
    r.Seek(pos);
    char fourCc[4] = {};
    r.Read(fourCc, 4);
    const std::uint32_t size = r.U32LE();
    const std::uint64_t data = pos + 8;
    if (!r.Ok() || size > end - data) return std::nullopt;
    const std::string_view type(fourCc, 4);
    if (first && type == "VP8X") {
      if (size < 10) return std::nullopt;
      r.Skip(4);  // flags
      const std::uint32_t width = U24LE(r) + 1;
      const std::uint32_t height = U24LE(r) + 1;
      canvas = MakeSize(width, height);
      if (!canvas) return std::nullopt;
    } else if (first && type != "VP8 " && type != "VP8L") {
      return std::nullopt;  // the first chunk says what kind of file this is
    }
    if (type == "VP8 " || type == "VP8L") {
      if (!picture) picture = type == "VP8 " ? Vp8Size(r, size) : Vp8lSize(r, size);
      if (!picture) return std::nullopt;
      sawFrame = true;
    } else if (type == "ANMF") {
      sawFrame = true;
    }
    first = false;
    // Chunks are padded to an even length; the last one's padding may be missing.
    pos = std::min<std::uint64_t>(data + size + (size & 1), end);
  }
  if (!sawFrame) return std::nullopt;
  return canvas ? canvas : picture;
}

}  // namespace velto::metadata
