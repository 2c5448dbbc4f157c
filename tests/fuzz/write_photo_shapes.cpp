// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the photo shapes of the test suite into the folder given, as seeds of the exif corpus:
// the hand-built photos, and the videos and damaged containers that exiv2 must never see.
#include <cstdio>
#include <fstream>
#include <string>

#include "support/photoshapes.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: write_photo_shapes FOLDER\n");
    return 2;
  }
  const std::string jpeg = velto::test::JpegWithExif("Canon", "2004:05:06 07:08:09");
  auto shapes = velto::test::ForeignShapes();
  shapes.push_back({"hand-jpeg", jpeg});
  shapes.push_back({"hand-tiff", velto::test::ExifTiff("Canon", "2004:05:06 07:08:09")});
  shapes.push_back({"jpeg-exif-then-quicktime",
                    jpeg.substr(0, jpeg.size() - 2) + velto::test::ForeignShapes().front().Bytes});
  for (const auto& shape : shapes) {
    std::ofstream out(std::string(argv[1]) + "/shape-" + shape.Name, std::ios::binary);
    out << shape.Bytes;
    if (!out.flush()) {
      std::fprintf(stderr, "write_photo_shapes: cannot write %s\n", shape.Name.c_str());
      return 1;
    }
  }
  return 0;
}
