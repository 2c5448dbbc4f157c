// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TID3v2: the tag at the start of a file, versions 2.2, 2.3 and 2.4. Reading opens the file
// once, reads the 10-byte header and then only the frame headers and the first 250 bytes of
// the frames it keeps, seeking past everything else; it never reads outside the file. Texts
// come out as UTF-8, decoded by each frame's encoding byte.
#include <cstdint>
#include <string>

#include "metadata/bytesource.h"

namespace velto::metadata {

struct TID3v2 {
  // An "ID3" header was found, whether or not its frames could be read.
  bool Exists = false;
  // The major version byte of the header.
  int Version = 0;
  // Header included; 0 when the size the header gives exceeds the file.
  std::uint64_t TagSize = 0;
  std::string Title;
  std::string Artist;
  std::string Album;
  std::int32_t Track = 0;
  std::string Year;
  std::string Genre;
  std::string Comment;

  // True when the first 10 bytes could be read, whatever they hold; false for a file that
  // cannot be read or is shorter than 10 bytes.
  bool Read(const std::string& path);
  bool Read(const ByteSource& source);
};

}  // namespace velto::metadata
