// SPDX-License-Identifier: GPL-3.0-or-later
// Times the image size readers on 1,000 JPEGs and 1,000 PNGs of a few megapixels each, next to
// reading only their headers (the size fields, without any completeness check) and to what a
// decode costs: a full one for JPEG, only the inflating of the image data for PNG. The pictures are
// made once with ImageMagick and copied; pass a folder to keep them elsewhere than
// /tmp/velto-image-bench.
#include <chrono>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

// jpeglib.h needs size_t and FILE declared before it.
#include <jpeglib.h>
#include <zlib.h>

#include "metadata/bytesource.h"
#include "metadata/imagesize.h"

namespace {

using velto::metadata::ByteReader;
using velto::metadata::FileSource;

constexpr int kFiles = 1000;

// The frame header's size, found by following segment lengths only.
bool JpegHeaderOnly(const std::string& path) {
  FileSource source;
  if (!source.Open(path)) return false;
  ByteReader r(source);
  if (r.U16BE() != 0xFFD8) return false;
  while (r.Ok()) {
    if (r.U8() != 0xFF) return false;
    std::uint8_t m = r.U8();
    std::uint16_t length = r.U16BE();
    if (m >= 0xC0 && m <= 0xC3) {
      r.U8();
      return r.U16BE() > 0 && r.U16BE() > 0 && r.Ok();
    }
    r.Skip(length - 2u);
  }
  return false;
}

bool PngHeaderOnly(const std::string& path) {
  FileSource source;
  if (!source.Open(path)) return false;
  ByteReader r(source);
  r.Seek(16);
  return r.U32BE() > 0 && r.U32BE() > 0 && r.Ok();
}

bool JpegFullDecode(const std::string& path) {
  FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) return false;
  jpeg_decompress_struct info;
  jpeg_error_mgr errors;
  info.err = jpeg_std_error(&errors);
  jpeg_create_decompress(&info);
  jpeg_stdio_src(&info, file);
  jpeg_read_header(&info, TRUE);
  jpeg_start_decompress(&info);
  std::vector<JSAMPLE> row(static_cast<std::size_t>(info.output_width) * info.output_components);
  JSAMPROW rows[1] = {row.data()};
  while (info.output_scanline < info.output_height) jpeg_read_scanlines(&info, rows, 1);
  jpeg_finish_decompress(&info);
  jpeg_destroy_decompress(&info);
  std::fclose(file);
  return true;
}

// Inflates all image data of a PNG without undoing its filters: less than a full decode costs.
bool PngInflateOnly(const std::string& path) {
  FileSource source;
  if (!source.Open(path)) return false;
  ByteReader r(source);
  z_stream z{};
  if (inflateInit(&z) != Z_OK) return false;
  std::vector<std::uint8_t> in;
  std::vector<std::uint8_t> out(256 * 1024);
  int status = Z_OK;
  r.Seek(8);
  while (r.Ok() && status != Z_STREAM_END) {
    std::uint32_t length = r.U32BE();
    std::uint32_t type = r.U32BE();
    if (type != 0x49444154) {  // IDAT
      r.Skip(length + 4u);
      continue;
    }
    in.resize(length);
    r.Read(in.data(), length);
    r.Skip(4);
    z.next_in = in.data();
    z.avail_in = length;
    while (z.avail_in > 0 && status == Z_OK) {
      z.next_out = out.data();
      z.avail_out = static_cast<uInt>(out.size());
      status = inflate(&z, Z_NO_FLUSH);
    }
  }
  inflateEnd(&z);
  return status == Z_STREAM_END;
}

double Seconds(const std::vector<std::string>& paths,
               const std::function<bool(const std::string&)>& read) {
  // One pass first, so every figure is taken with the files in the page cache.
  for (const std::string& p : paths) read(p);
  auto start = std::chrono::steady_clock::now();
  int ok = 0;
  for (const std::string& p : paths) ok += read(p) ? 1 : 0;
  double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  if (ok != static_cast<int>(paths.size()))
    std::printf("  (only %d of %zu files read)\n", ok, paths.size());
  return s;
}

std::vector<std::string> MakeCopies(const std::string& folder, const std::string& ext,
                                    const std::string& make) {
  std::filesystem::create_directories(folder);
  std::string original = folder + "/original." + ext;
  if (!std::filesystem::exists(original)) {
    std::string command = "convert-im6.q16 " + make + " '" + original + "'";
    if (std::system(command.c_str()) != 0) return {};
  }
  std::vector<std::string> paths;
  for (int i = 0; i < kFiles; ++i) {
    std::string copy = folder + "/copy" + std::to_string(i) + "." + ext;
    if (!std::filesystem::exists(copy)) std::filesystem::copy_file(original, copy);
    paths.push_back(copy);
  }
  return paths;
}

void Report(const char* what, const std::vector<std::string>& paths,
            const std::function<bool(const std::string&)>& header, const char* fullName,
            const std::function<bool(const std::string&)>& full) {
  double sizes = Seconds(
      paths, [](const std::string& p) { return velto::metadata::ReadImageSize(p).has_value(); });
  double headers = Seconds(paths, header);
  const auto count = static_cast<double>(paths.size());
  std::printf("%s, %zu files of %ju bytes:\n", what, paths.size(),
              static_cast<std::uintmax_t>(std::filesystem::file_size(paths.front())));
  std::printf("  ReadImageSize  %8.3f s  %9.1f us/file\n", sizes, sizes * 1e6 / count);
  std::printf("  headers only   %8.3f s  %9.1f us/file  (size reading costs %.0fx the header)\n",
              headers, headers * 1e6 / count, sizes / headers);
  std::vector<std::string> some(paths.begin(), paths.begin() + 50);
  double decode = Seconds(some, full) * count / static_cast<double>(some.size());
  std::printf("  %-14s %8.3f s  %9.1f us/file  (estimated from 50 files; %.1fx ReadImageSize)\n",
              fullName, decode, decode * 1e6 / count, decode / sizes);
}

}  // namespace

int main(int argc, char** argv) {
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  std::string root = argc > 1 ? argv[1] : "/tmp/velto-image-bench";
  const char* picture = "-seed 7 -size 2048x1536 plasma:fractal -blur 0x2 -depth 8";
  std::vector<std::string> jpegs =
      MakeCopies(root + "/jpeg", "jpg", std::string(picture) + " -quality 90");
  std::vector<std::string> pngs = MakeCopies(root + "/png", "png", picture);
  if (jpegs.empty() || pngs.empty()) {
    std::fprintf(stderr, "convert-im6.q16 could not make the pictures\n");
    return 1;
  }
  Report("JPEG 2048x1536", jpegs, JpegHeaderOnly, "full decode", JpegFullDecode);
  Report("PNG 2048x1536", pngs, PngHeaderOnly, "inflate only", PngInflateOnly);
  return 0;
}
