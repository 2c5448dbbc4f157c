// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/photoshapes.h"

#include <cstdint>

namespace velto::test {
namespace {

std::string U16BE(std::uint32_t value) {
  return {static_cast<char>(value >> 8), static_cast<char>(value)};
}

std::string U32BE(std::uint32_t value) {
  return U16BE(value >> 16) + U16BE(value & 0xFFFF);
}

std::string U32LE(std::uint32_t value) {
  return {static_cast<char>(value), static_cast<char>(value >> 8), static_cast<char>(value >> 16),
          static_cast<char>(value >> 24)};
}

// An ISO media box (QuickTime calls it an atom): its size counts the 8 bytes of its header.
std::string Box(std::string_view type, std::string_view payload) {
  return U32BE(static_cast<std::uint32_t>(8 + payload.size())) + std::string(type) +
         std::string(payload);
}

// The file type box that starts an ISO media file: a major brand, then compatible ones.
std::string FileType(std::string_view major, std::string_view compatible) {
  return Box("ftyp", std::string(major) + U32BE(0) + std::string(compatible));
}

// A literal's bytes, zero bytes included.
template <std::size_t N>
std::string Raw(const char (&text)[N]) {
  return std::string(text, N - 1);
}

std::string Zeros(std::size_t count) {
  return std::string(count, '\0');
}

}  // namespace

std::string ExifTiff(std::string_view make, std::string_view date) {
  struct Entry {
    std::uint16_t Tag;
    std::string Text;
  };
  const Entry entries[] = {{0x010F, std::string(make) + '\0'}, {0x0132, std::string(date) + '\0'}};
  constexpr std::uint32_t kValues = 8 + 2 + 2 * 12 + 4;
  std::string directory = U16BE(2);
  std::string values;
  for (const Entry& entry : entries) {
    const auto count = static_cast<std::uint32_t>(entry.Text.size());
    directory += U16BE(entry.Tag) + U16BE(2) + U32BE(count);
    if (count <= 4) {
      directory += entry.Text + Zeros(4 - count);
    } else {
      directory += U32BE(kValues + static_cast<std::uint32_t>(values.size()));
      values += entry.Text;
    }
  }
  return "MM" + U16BE(42) + U32BE(8) + directory + U32BE(0) + values;
}

std::string JpegWithExif(std::string_view make, std::string_view date) {
  const std::string body = Raw("Exif\0\0") + ExifTiff(make, date);
  return "\xFF\xD8\xFF\xE1" + U16BE(static_cast<std::uint32_t>(2 + body.size())) + body +
         "\xFF\xD9";
}

std::vector<PhotoShape> ForeignShapes() {
  const std::string heif = FileType("heic", "mif1heic");
  return {
      // A camera's user data box whose length is far beyond the buffer read into.
      {"quicktime-userdata-overflow",
       FileType("qt  ", "qt  ") + Box("udta", Box("CNCV", std::string(4088, 'A')))},
      {"quicktime-without-ftyp",
       Box("moov", Box("udta", Box("CNMN", std::string(600, 'B')))) + Box("mdat", Zeros(32))},
      // A sample table announcing four thousand million entries.
      {"mp4-sample-table-loop",
       FileType("isom", "isommp41") +
           Box("moov",
               Box("trak",
                   Box("mdia",
                       Box("minf", Box("stbl", Box("stts", U32BE(0) + U32BE(0xFFFFFFFF)))))))},
      {"mp4-without-image-brand",
       FileType("mp42", "isommp42") + Box("moov", Box("mvhd", Zeros(100))) +
           Box("mdat", Zeros(64))},
      {"mp4-nested-references", NestedQuickTimeReferences(1000)},
      {"avi", "RIFF" + U32LE(4 + 12 + 64) + "AVI LIST" + U32LE(4 + 8 + 56) + "hdrlavih" +
                  U32LE(56) + Zeros(56)},
      {"matroska", Raw("\x1A\x45\xDF\xA3\xA3"
                       "\x42\x86\x81\x01\x42\xF7\x81\x01\x42\xF2\x81\x04\x42\xF3\x81\x08"
                       "\x42\x82\x88matroska\x42\x87\x81\x04\x42\x85\x81\x02"
                       "\x18\x53\x80\x67\x01\xFF\xFF\xFF\xFF\xFF\xFF\xFF"
                       "\x15\x49\xA9\x66\x08\xFF\xFF\xFF\xFF\xFF\xFF\xFF") +
                       Zeros(16)},
      {"asf", Raw("\x30\x26\xB2\x75\x8E\x66\xCF\x11\xA6\xD9\x00\xAA\x00\x62\xCE\x6C"
                  "\xFF\xFF\xFF\xFF\xFF\xFF\x00\x00\xE8\x03\x00\x00\x01\x02") +
                  Zeros(64)},
      // An image brand over the boxes of a camera's video.
      {"heif-brand-over-video-boxes",
       heif + Box("moov", Box("udta", Box("CNCV", std::string(4088, 'A'))))},
      {"heif-box-past-the-end", heif + U32BE(0x7FFFFFF0) + "meta" + Zeros(32)},
      {"heif-cut-item-list",
       heif + Box("meta", U32BE(0) + Box("hdlr", Zeros(8) + "pict" + Zeros(13)) +
                              Box("iinf", U32BE(0) + U16BE(0xFFFF)) + U32BE(0) + "iloc")},
      {"cr3-huge-box", FileType("crx ", "crx isom") + U32BE(1) + "moov" + U32BE(0xFFFFFFFF) +
                           U32BE(0xFFFFFFF0) + Zeros(32)},
      {"webp-chunk-past-the-end",
       "RIFF" + U32LE(4 + 8 + 10) + "WEBPVP8X" + U32LE(0xFFFFFFF0) + Zeros(10)},
      {"png-chunk-past-the-end", Raw("\x89PNG\r\n\x1A\n") + U32BE(13) + "IHDR" + U32BE(1) +
                                     U32BE(1) + Raw("\x08\x02\0\0\0") + U32BE(0) +
                                     U32BE(0x7FFFFFFF) + "eXIf" + Zeros(16)},
  };
}

std::string NestedQuickTimeReferences(int depth) {
  std::string bytes = FileType("qt  ", "qt  ");
  bytes.reserve(bytes.size() + 16 * static_cast<std::size_t>(depth));
  // Written outside in: each box's size covers the boxes inside it.
  for (int level = 0; level < depth; ++level) {
    bytes += U32BE(static_cast<std::uint32_t>(16 * (depth - level))) + "dref" + U32BE(0) + U32BE(1);
  }
  return bytes;
}

}  // namespace velto::test
