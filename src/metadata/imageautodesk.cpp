// SPDX-License-Identifier: GPL-3.0-or-later
// Autodesk Animator pictures (.cel, .pic): the original Animator's CEL and PIC files, Animator
// Pro's PIC files and its CEL files, which are one-frame FLC animations. Other formats that
// share these extensions (KiSS cells, PC Paint pictures) are not read and give no size.
#include "metadata/imagereaders.h"

namespace velto::metadata {
namespace {

// Chunks from start on, each with a 32-bit length that counts its own 6-byte header, must
// end exactly at the end of the file.
bool ChunksReachEnd(ByteReader& reader, std::uint64_t start) {
  reader.Seek(start);
  while (reader.Ok() && !reader.AtEnd()) {
    std::uint32_t size = reader.U32LE();
    if (size < 6) return false;
    reader.Skip(size - 4u);
  }
  return reader.Ok();
}

SizeResult ReadAnimatorPicture(ByteReader& reader) {
  std::uint64_t width = reader.U16LE();
  std::uint64_t height = reader.U16LE();
  reader.Skip(4);  // position
  std::uint8_t bits = reader.U8();
  std::uint8_t compression = reader.U8();
  std::uint32_t pixels = reader.U32LE();
  if (!reader.Ok() || bits != 8 || compression != 0 || pixels != width * height) {
    return std::nullopt;
  }
  // The palette, of 6-bit values, follows the 32-byte header.
  reader.Seek(32);
  for (int i = 0; i < 768; ++i) {
    if (reader.U8() > 63) return std::nullopt;
  }
  if (!reader.Ok() || pixels > reader.Left()) return std::nullopt;
  return MakeSize(width, height);
}

}  // namespace

SizeResult ReadAutodeskSize(const ByteSource& source) {
  ByteReader reader(source);
  if (reader.U16LE() == 0x9119) return ReadAnimatorPicture(reader);
  reader.Seek(0);
  std::uint32_t fileSize = reader.U32LE();
  std::uint16_t magic = reader.U16LE();
  if (!reader.Ok() || fileSize != reader.Size()) return std::nullopt;
  std::uint64_t width = 0;
  std::uint64_t height = 0;
  std::uint64_t chunksStart = 0;
  if (magic == 0x9500) {
    width = reader.U16LE();
    height = reader.U16LE();
    reader.Seek(18);
    std::uint8_t bits = reader.U8();
    if (bits != 8 && bits != 1) return std::nullopt;
    chunksStart = 64;
  } else if (magic == 0xAF12 || magic == 0xAF11) {
    reader.U16LE();  // frame count
    width = reader.U16LE();
    height = reader.U16LE();
    chunksStart = 128;
  } else {
    return std::nullopt;
  }
  if (!reader.Ok() || !ChunksReachEnd(reader, chunksStart)) return std::nullopt;
  return MakeSize(width, height);
}

}  // namespace velto::metadata
