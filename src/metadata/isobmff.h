// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The boxes of ISO media files as still pictures use them: HEIF and AVIF photos, and the
// container of JPEG XL. A box is read only when it lies whole inside the box around it, so a cut
// file shows as one whose boxes do not add up; every count in a box is bounded by the bytes it
// takes. Nothing is decoded: these readers find where a picture's items and facts are.
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "metadata/bytesource.h"
#include "metadata/imagereaders.h"

namespace velto::metadata {

constexpr std::uint32_t FourCc(std::string_view text) {
  return static_cast<std::uint32_t>(static_cast<unsigned char>(text[0])) << 24 |
         static_cast<std::uint32_t>(static_cast<unsigned char>(text[1])) << 16 |
         static_cast<std::uint32_t>(static_cast<unsigned char>(text[2])) << 8 |
         static_cast<std::uint32_t>(static_cast<unsigned char>(text[3]));
}

struct Box {
  std::uint32_t Type = 0;
  // The box's contents, after its header.
  std::uint64_t Start = 0;
  std::uint64_t Size = 0;
  std::uint64_t End() const { return Start + Size; }
};

// The boxes one after the other from begin to end. A box of size 0 reaches to end; a box that
// does not fit before end makes the walk fail.
class BoxWalk {
 public:
  BoxWalk(const ByteSource& source, std::uint64_t begin, std::uint64_t end);
  // The next box, or nothing at the end or once the walk has failed.
  std::optional<Box> Next();
  // False once a box did not fit.
  bool Ok() const { return m_ok; }

 private:
  ByteReader m_reader;
  std::uint64_t m_pos;
  std::uint64_t m_end;
  bool m_ok = true;
};

// Where bytes of an item lie in the file.
struct Extent {
  std::uint64_t Offset = 0;
  std::uint64_t Length = 0;
};

// What a HEIF (or AVIF) photo says of its primary picture and its EXIF block.
struct HeifFile {
  // The primary picture's size as decoders show it: a turn by a quarter swaps its sides.
  std::optional<ImageSize> PrimarySize;
  // The EXIF item's bytes, in order; empty when the photo has none.
  std::vector<Extent> Exif;
};

// Whether the major brand of the file type box at the start names a HEIF or AVIF still picture
// (not a sequence, whose brands videos share).
bool IsHeifImage(const ByteSource& source);

// Reads a HEIF or AVIF file whose boxes are whole from the first to the last and whose items
// all lie inside it; nothing for any other file.
std::optional<HeifFile> ReadHeif(const ByteSource& source);

}  // namespace velto::metadata
