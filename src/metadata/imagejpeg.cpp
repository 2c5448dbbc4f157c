// JPEG: the markers are walked from the start of image to the end of image, through every
// scan's entropy-coded data, so a file cut anywhere fails; the tables and the frame header are
// checked by libjpeg. No pixel is decoded. Bytes after the end-of-image marker (camera
// trailers, multi-picture data) are accepted.
#include <csetjmp>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <vector>

// jpeglib.h needs size_t and FILE declared before it.
#include <jpeglib.h>

#include "metadata/imagereaders.h"

namespace velto::metadata {
namespace {

constexpr std::uint8_t kSoi = 0xD8;
constexpr std::uint8_t kEoi = 0xD9;
constexpr std::uint8_t kSos = 0xDA;
constexpr std::uint8_t kDnl = 0xDC;

bool IsFrameMarker(std::uint8_t m) {
  return m >= 0xC0 && m <= 0xCF && m != 0xC4 && m != 0xC8 && m != 0xCC;
}

// Segments that libjpeg needs to check the tables and the frame; the others (APPn, COM) are
// left out, so an EXIF thumbnail never reaches it.
bool IsTableMarker(std::uint8_t m) {
  return IsFrameMarker(m) || m == 0xC4 || m == 0xCC || m == 0xDB || m == 0xDD || m == kSos;
}

struct ErrorTrap {
  jpeg_error_mgr Manager;
  std::jmp_buf Jump;
};

void OnJpegError(j_common_ptr info) {
  std::longjmp(reinterpret_cast<ErrorTrap*>(info->err)->Jump, 1);
}

void OnJpegMessage(j_common_ptr, int) {}

// Runs libjpeg's header reader over SOI, the table segments and the first SOS; true when it
// accepts them and finds the same frame size. Only plain C objects live in this frame, as the
// error path leaves it through longjmp.
bool LibjpegAcceptsHeader(const std::uint8_t* bytes, std::size_t count, JDIMENSION width,
                          JDIMENSION height) {
  jpeg_decompress_struct info;
  ErrorTrap trap;
  std::memset(&info, 0, sizeof info);
  info.err = jpeg_std_error(&trap.Manager);
  trap.Manager.error_exit = OnJpegError;
  trap.Manager.emit_message = OnJpegMessage;
  if (setjmp(trap.Jump) != 0) {
    jpeg_destroy_decompress(&info);
    return false;
  }
  jpeg_create_decompress(&info);
  jpeg_mem_src(&info, bytes, static_cast<unsigned long>(count));
  bool ok = jpeg_read_header(&info, TRUE) == JPEG_HEADER_OK && info.image_width == width &&
            (height == 0 || info.image_height == height);
  jpeg_destroy_decompress(&info);
  return ok;
}

// Moves the reader past the entropy-coded data of a scan to the 0xFF of the marker that ends
// it. Inside the data 0xFF is followed only by 0x00 (a stuffed byte), a restart marker or more
// 0xFF fill bytes.
bool SkipEntropyData(ByteReader& reader) {
  while (true) {
    std::span<const std::uint8_t> bytes = reader.Peek(64 * 1024);
    if (bytes.empty()) return false;
    const void* found = std::memchr(bytes.data(), 0xFF, bytes.size());
    if (found == nullptr) {
      reader.Skip(bytes.size());
      continue;
    }
    reader.Skip(static_cast<std::size_t>(static_cast<const std::uint8_t*>(found) - bytes.data()));
    std::uint64_t markerPos = reader.Pos();
    std::uint8_t next = 0xFF;
    reader.Skip(1);
    while (next == 0xFF && reader.Ok()) next = reader.U8();
    if (!reader.Ok()) return false;
    if (next == 0x00 || (next >= 0xD0 && next <= 0xD7)) continue;
    reader.Seek(markerPos);
    return true;
  }
}

}  // namespace

SizeResult ReadJpegSize(const ByteSource& source) {
  ByteReader reader(source);
  if (reader.U8() != 0xFF || reader.U8() != kSoi) return std::nullopt;
  std::vector<std::uint8_t> tables = {0xFF, kSoi};
  std::uint64_t width = 0;
  std::uint64_t height = 0;
  bool sawFrame = false;
  bool sawScan = false;
  while (true) {
    if (reader.U8() != 0xFF) return std::nullopt;
    std::uint8_t marker = 0xFF;
    while (marker == 0xFF && reader.Ok()) marker = reader.U8();
    if (!reader.Ok()) return std::nullopt;
    if (marker == kEoi) break;
    if (marker == kSoi || marker == 0x00) return std::nullopt;
    if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) continue;
    std::uint16_t length = reader.U16BE();
    if (!reader.Ok() || length < 2 || length - 2u > reader.Left()) return std::nullopt;
    std::uint64_t bodyStart = reader.Pos();
    if (IsFrameMarker(marker)) {
      if (sawFrame || length < 8) return std::nullopt;
      reader.U8();  // sample precision
      height = reader.U16BE();
      width = reader.U16BE();
      std::uint8_t components = reader.U8();
      if (components == 0 || length != 8u + 3u * components || width == 0) return std::nullopt;
      sawFrame = true;
    } else if (marker == kDnl) {
      if (!sawScan || length != 4) return std::nullopt;
      std::uint16_t lines = reader.U16BE();
      if (height == 0) height = lines;
    } else if (marker == kSos && !sawFrame) {
      return std::nullopt;
    }
    if (!sawScan && IsTableMarker(marker)) {
      std::size_t at = tables.size();
      tables.resize(at + 2u + length);
      tables[at] = 0xFF;
      tables[at + 1] = marker;
      reader.Seek(bodyStart - 2);
      if (!reader.Read(tables.data() + at + 2, length)) return std::nullopt;
      // libjpeg refuses a height of 0, which only says that a DNL marker after the first scan
      // gives it; it checks the rest of the frame with a stand-in height.
      if (IsFrameMarker(marker) && height == 0) tables[at + 6] = 1;
    }
    reader.Seek(bodyStart + (length - 2u));
    if (marker == kSos) {
      if (!sawScan &&
          !LibjpegAcceptsHeader(tables.data(), tables.size(), static_cast<JDIMENSION>(width),
                                static_cast<JDIMENSION>(height))) {
        return std::nullopt;
      }
      sawScan = true;
      if (!SkipEntropyData(reader)) return std::nullopt;
    }
  }
  if (!sawScan) return std::nullopt;
  return MakeSize(width, height);
}

}  // namespace velto::metadata
