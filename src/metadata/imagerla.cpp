// SPDX-License-Identifier: GPL-3.0-or-later
// Alias/Wavefront RLA and RPF: no magic number, so the 740-byte header must be consistent (its
// revision, windows and gamma text), every scanline offset must point into the file, and the
// channels of the last stored line must end inside it.
#include <algorithm>

#include "metadata/imagereaders.h"

namespace velto::metadata {
namespace {

constexpr std::uint64_t kHeader = 740;

// The gamma field: a decimal number in text, padded with NUL bytes or blanks.
bool GammaParses(ByteReader& reader) {
  char text[16];
  if (!reader.Read(text, sizeof text)) return false;
  int digits = 0;
  int points = 0;
  bool ended = false;
  for (char c : text) {
    if (c == '\0') {
      ended = true;
    } else if (ended) {
      return false;
    } else if (c >= '0' && c <= '9') {
      ++digits;
    } else if (c == '.') {
      ++points;
    } else if (c != ' ') {
      return false;
    }
  }
  return digits > 0 && points <= 1;
}

}  // namespace

SizeResult ReadRlaSize(const ByteSource& source) {
  ByteReader reader(source);
  std::int32_t window[4];
  std::int32_t active[4];  // left, right, bottom, top
  for (std::int32_t& v : window) v = reader.S16BE();
  for (std::int32_t& v : active) v = reader.S16BE();
  reader.Skip(4);  // frame number, storage type
  std::uint64_t colour = reader.U16BE();
  std::uint64_t matte = reader.U16BE();
  std::uint64_t aux = reader.U16BE();
  std::uint16_t revision = reader.U16BE();
  if (!reader.Ok() || (revision != 0xFFFE && revision != 0xFFFD) || !GammaParses(reader)) {
    return std::nullopt;
  }
  reader.Seek(658);
  std::uint16_t bits = reader.U16BE();
  if (!reader.Ok() || reader.Size() < kHeader || (bits != 8 && bits != 16 && bits != 32)) {
    return std::nullopt;
  }
  if (window[1] < window[0] || window[3] < window[2] || active[1] < active[0] ||
      active[3] < active[2] || active[0] < window[0] || active[1] > window[1] ||
      active[2] < window[2] || active[3] > window[3]) {
    return std::nullopt;
  }
  std::uint64_t width = static_cast<std::uint64_t>(active[1] - active[0]) + 1;
  std::uint64_t height = static_cast<std::uint64_t>(active[3] - active[2]) + 1;
  if (colour == 0) colour = 3;
  std::uint64_t firstData = kHeader + 4 * height;
  if (firstData > reader.Size()) return std::nullopt;
  reader.Seek(kHeader);
  std::uint64_t last = 0;
  for (std::uint64_t i = 0; i < height; ++i) {
    std::uint64_t offset = reader.U32BE();
    if (!reader.Ok() || offset < firstData || offset >= reader.Size()) return std::nullopt;
    last = std::max(last, offset);
  }
  // Files of the later revision may carry extra buffers after the channels counted here, so
  // the line must hold at least those.
  reader.Seek(last);
  for (std::uint64_t c = 0; c < colour + matte + aux; ++c) reader.Skip(reader.U16BE());
  if (!reader.Ok()) return std::nullopt;
  return MakeSize(width, height);
}

}  // namespace velto::metadata
