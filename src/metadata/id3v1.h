// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TID3v1: the 128-byte tag at the end of a file, versions 1.0 and 1.1. Reading looks at those
// 128 bytes only. Texts come out as UTF-8, the tag's bytes being read as ISO-8859-1.
#include <cstdint>
#include <string>

#include "metadata/bytesource.h"

namespace velto::metadata {

struct TID3v1 {
  bool Exists = false;
  // 1 for version 1.0, 2 for version 1.1, 0 when no tag was read.
  int Version = 0;
  std::string Title;
  std::string Artist;
  std::string Album;
  std::string Year;
  std::string Comment;
  // 0 in version 1.0.
  std::uint8_t Track = 0;
  // 255 when no tag was read.
  std::uint8_t GenreNumber = 255;

  // True when the last 128 bytes could be read, whatever they hold; false for a file that
  // cannot be read or is shorter than 128 bytes. Exists tells whether they were a tag.
  bool Read(const std::string& path);
  bool Read(const ByteSource& source);

  // The genre's name, or the empty text for a number the genre table does not hold.
  std::string Genre() const;
};

}  // namespace velto::metadata
