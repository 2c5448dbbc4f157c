// SPDX-License-Identifier: GPL-3.0-or-later
// JPEG: the markers are walked from the start of image to the end of image, through every
// scan's entropy-coded data, so a file cut anywhere fails; stray bytes before a marker are
// skipped, as libjpeg skips them; the tables and the frame header are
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

// Segments that libjpeg needs to check the frame and the tables of a scan; the others (APPn,
// COM) are left out, so an EXIF thumbnail never reaches it.
bool IsTableMarker(std::uint8_t m) {
  return IsFrameMarker(m) || m == 0xC4 || m == 0xCC || m == 0xDB || m == 0xDD;
}

// Every scan is checked with the tables defined before it; a file whose table segments
// outgrow this (no camera or editor writes one) has only its earlier scans checked, so that
// the work stays linear in the file.
constexpr std::size_t kMaxCheckedTableBytes = 64 * 1024;

struct ErrorTrap {
  jpeg_error_mgr Manager;
  std::jmp_buf Jump;
};

void OnJpegError(j_common_ptr info) {
  std::longjmp(reinterpret_cast<ErrorTrap*>(info->err)->Jump, 1);
}

void OnJpegMessage(j_common_ptr, int) {}

// The markers libjpeg knows; it stops at any other.
bool IsKnownMarker(std::uint8_t m) {
  return (m >= 0xC0 && m <= 0xDD) || (m >= 0xE0 && m <= 0xEF) || m == 0xFE || m == 0x01;
}

// libjpeg builds the decoding table from the code counts and refuses counts that overflow
// their code length; a DC table's symbols are bit counts of at most 15.
bool HuffmanTableUsable(const JHUFF_TBL& table, bool dc) {
  int symbols = 0;
  for (int length = 1; length <= 16; ++length) symbols += table.bits[length];
  if (symbols > 256) return false;
  long code = 0;
  int length = 1;
  int counted = 0;
  while (length <= 16 && counted < symbols) {
    code += table.bits[length];
    counted += table.bits[length];
    if (table.bits[length] != 0 && code >= (1L << length)) return false;
    code <<= 1;
    ++length;
  }
  for (int i = 0; dc && i < symbols; ++i) {
    if (table.huffval[i] > 15) return false;
  }
  return true;
}

// A table the scan names must be defined and sound; a sequential decoder falls back on the
// standard tables for numbers 0 and 1, a progressive one has no fallback.
bool HuffmanTableFound(JHUFF_TBL* const* tables, int number, bool dc, bool progressive) {
  if (number < 0 || number >= NUM_HUFF_TBLS) return false;
  if (tables[number] == nullptr) return !progressive && number < 2;
  return HuffmanTableUsable(*tables[number], dc);
}

// What libjpeg checks when a scan starts: the quantisation tables of its components,
// its Huffman tables and, for a progressive scan, its band and bit positions.
bool ScanDecodable(const jpeg_decompress_struct& info) {
  bool progressive = info.progressive_mode != 0;
  bool dcBand = info.Ss == 0;
  if (progressive) {
    if (dcBand ? info.Se != 0
               : (info.Ss > info.Se || info.Se >= DCTSIZE2 || info.comps_in_scan != 1))
      return false;
    if ((info.Ah != 0 && info.Al != info.Ah - 1) || info.Al > 13) return false;
  }
  for (int i = 0; i < info.comps_in_scan; ++i) {
    const jpeg_component_info& component = *info.cur_comp_info[i];
    int quant = component.quant_tbl_no;
    if (quant < 0 || quant >= NUM_QUANT_TBLS || info.quant_tbl_ptrs[quant] == nullptr) {
      return false;
    }
    if (info.arith_code) continue;
    bool needDc = progressive ? dcBand && info.Ah == 0 : true;
    bool needAc = progressive ? !dcBand : true;
    if (needDc && !HuffmanTableFound(info.dc_huff_tbl_ptrs, component.dc_tbl_no, true, progressive))
      return false;
    if (needAc &&
        !HuffmanTableFound(info.ac_huff_tbl_ptrs, component.ac_tbl_no, false, progressive))
      return false;
  }
  return true;
}

// Runs libjpeg's header reader over SOI, the table segments and one SOS; true when it accepts
// them, finds the same frame size and has the tables that scan uses. Only plain C
// objects live in this frame, as the error path leaves it through longjmp.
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
  ok = ok && ScanDecodable(info);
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

// Reads up to the next marker and returns its code. Bytes that are not a marker (an APP
// segment whose length is short, stray bytes between segments) are passed over as libjpeg
// passes over them with a warning, so every file that decoders show gets its size.
std::uint8_t NextMarker(ByteReader& reader) {
  while (reader.Ok()) {
    while (reader.U8() != 0xFF && reader.Ok()) {
    }
    std::uint8_t marker = 0xFF;
    while (marker == 0xFF && reader.Ok()) marker = reader.U8();
    if (marker != 0x00) return marker;
  }
  return 0;
}

}  // namespace

SizeResult ReadJpegSize(const ByteSource& source) {
  ByteReader reader(source);
  if (reader.U8() != 0xFF || reader.U8() != kSoi) return std::nullopt;
  std::vector<std::uint8_t> tables = {0xFF, kSoi};
  std::uint64_t width = 0;
  std::uint64_t height = 0;
  std::uint64_t frameHeight = 0;
  bool sawFrame = false;
  bool sawScan = false;
  while (true) {
    std::uint8_t marker = NextMarker(reader);
    if (!reader.Ok()) return std::nullopt;
    if (marker == kEoi) break;
    if (marker == kSoi || !IsKnownMarker(marker)) return std::nullopt;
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
      frameHeight = height;
      sawFrame = true;
    } else if (marker == kDnl) {
      if (!sawScan || length != 4) return std::nullopt;
      std::uint16_t lines = reader.U16BE();
      if (height == 0) height = lines;
    } else if (marker == kSos && !sawFrame) {
      return std::nullopt;
    }
    std::size_t at = tables.size();
    bool check = marker == kSos && at <= kMaxCheckedTableBytes;
    if (IsTableMarker(marker) || check) {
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
      if (check &&
          !LibjpegAcceptsHeader(tables.data(), tables.size(), static_cast<JDIMENSION>(width),
                                static_cast<JDIMENSION>(frameHeight))) {
        return std::nullopt;
      }
      if (check) tables.resize(at);
      sawScan = true;
      if (!SkipEntropyData(reader)) return std::nullopt;
    }
  }
  if (!sawScan) return std::nullopt;
  return MakeSize(width, height);
}

}  // namespace velto::metadata
