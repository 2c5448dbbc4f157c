// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Byte shapes for the EXIF reader's tests and fuzz corpus, built here rather than taken from
// cameras: a small photo with EXIF facts, and files of video and damaged container formats
// that people (or attackers) name like photos.
#include <string>
#include <string_view>
#include <vector>

namespace velto::test {

// A big-endian TIFF block whose first directory holds Make and DateTime, the way a scanner
// writes them; a .tif file as it is, and the body of a JPEG's EXIF segment.
std::string ExifTiff(std::string_view make, std::string_view date);

// A JPEG made of its start, one APP1 segment holding ExifTiff(make, date), and its end.
std::string JpegWithExif(std::string_view make, std::string_view date);

struct PhotoShape {
  // What the bytes are, fit for a file name without its extension.
  std::string Name;
  std::string Bytes;
};

// QuickTime, MP4, AVI, Matroska and ASF files, and photo containers with lengths that lie: none
// holds EXIF facts that can be read.
std::vector<PhotoShape> ForeignShapes();

// A QuickTime file whose data reference boxes each hold one more, depth times over.
std::string NestedQuickTimeReferences(int depth);

}  // namespace velto::test
