// SPDX-License-Identifier: GPL-3.0-or-later
// TIFF (.tif, .tiff, and fax files, which are TIFF): the first directory, the main image, must
// be whole: the fields that place its pixels and every strip or tile inside the file, so a cut
// file (whose directory is often at the end) fails. Later pages are walked as decoders walk
// them: a damaged directory or a chain that loops back ends the walk and leaves the first page's
// size. Classic and BigTIFF layouts, either byte order. What libtiff and Pillow pass over with a
// warning is passed over here too: any integer type serves for the numbers, and strip byte
// counts that are missing, or bogus for the one strip of an uncompressed picture, are worked
// out from the picture's own size.
#include <algorithm>
#include <cstdint>
#include <set>

#include "metadata/imagereaders.h"

namespace velto::metadata {
namespace {

constexpr std::uint16_t kWidth = 256;
constexpr std::uint16_t kHeight = 257;
constexpr std::uint16_t kBitsPerSample = 258;
constexpr std::uint16_t kCompression = 259;
constexpr std::uint16_t kStripOffsets = 273;
constexpr std::uint16_t kSamplesPerPixel = 277;
constexpr std::uint16_t kRowsPerStrip = 278;
constexpr std::uint16_t kStripByteCounts = 279;
constexpr std::uint16_t kPlanarConfig = 284;
constexpr std::uint16_t kTileWidth = 322;
constexpr std::uint16_t kTileLength = 323;
constexpr std::uint16_t kTileOffsets = 324;
constexpr std::uint16_t kTileByteCounts = 325;
constexpr int kMaxDirectories = 10000;

std::uint64_t TypeSize(std::uint16_t type) {
  switch (type) {
    case 1:
    case 2:
    case 6:
    case 7:
      return 1;
    case 3:
    case 8:
      return 2;
    case 4:
    case 9:
    case 11:
    case 13:
      return 4;
    case 5:
    case 10:
    case 12:
    case 16:
    case 17:
    case 18:
      return 8;
    default:
      return 0;
  }
}

struct Field {
  std::uint16_t Type = 0;
  std::uint64_t Count = 0;
  std::uint64_t ValuePos = 0;
  bool Present = false;
};

class TiffFile {
 public:
  TiffFile(const ByteSource& source, bool bigEndian, bool bigTiff)
      : m_source(source), m_header(source), m_bigEndian(bigEndian), m_bigTiff(bigTiff) {}

  ByteReader& Header() { return m_header; }
  std::uint16_t U16(ByteReader& r) { return m_bigEndian ? r.U16BE() : r.U16LE(); }
  std::uint32_t U32(ByteReader& r) { return m_bigEndian ? r.U32BE() : r.U32LE(); }
  std::uint64_t U64(ByteReader& r) { return m_bigEndian ? r.U64BE() : r.U64LE(); }
  std::uint64_t Offset(ByteReader& r) { return m_bigTiff ? U64(r) : U32(r); }

  // Reads the directory at offset: its fields of interest into the table, and the offset of
  // the next directory. False when any part of it or of its values lies outside the file.
  bool ReadDirectory(std::uint64_t offset, std::uint64_t& next, SizeResult& size) {
    ByteReader& r = m_header;
    r.Seek(offset);
    std::uint64_t count = m_bigTiff ? U64(r) : U16(r);
    std::uint64_t entryBytes = m_bigTiff ? 20 : 12;
    std::uint64_t inlineBytes = m_bigTiff ? 8 : 4;
    if (!r.Ok() || count == 0 || count > r.Left() / entryBytes) return false;
    Field fields[kTileByteCounts - kWidth + 1];
    for (std::uint64_t i = 0; i < count; ++i) {
      std::uint64_t entryPos = r.Pos();
      std::uint16_t tag = U16(r);
      std::uint16_t type = U16(r);
      std::uint64_t values = m_bigTiff ? U64(r) : U32(r);
      std::uint64_t unit = TypeSize(type);
      if (unit == 0) {
        r.Seek(entryPos + entryBytes);
        continue;  // an unknown type is skipped, as readers do
      }
      if (values > r.Size() / unit) return false;
      std::uint64_t valuePos = entryPos + 4 + (m_bigTiff ? 8 : 4);
      if (values * unit > inlineBytes) {
        valuePos = Offset(r);
        if (valuePos > r.Size() || values * unit > r.Size() - valuePos) return false;
      }
      r.Seek(entryPos + entryBytes);
      if (tag >= kWidth && tag <= kTileByteCounts) {
        fields[tag - kWidth] = {type, values, valuePos, true};
      }
    }
    next = Offset(r);
    if (!r.Ok()) return false;
    auto field = [&fields](std::uint16_t tag) -> const Field& { return fields[tag - kWidth]; };
    std::uint64_t width = Value(field(kWidth), 0, 0);
    std::uint64_t height = Value(field(kHeight), 0, 0);
    std::uint64_t samples = Value(field(kSamplesPerPixel), 0, 1);
    std::uint64_t planes = Value(field(kPlanarConfig), 0, 1) == 2 ? samples : 1;
    if (width == 0 || height == 0 || samples == 0 || !m_ok) return false;
    std::uint64_t pieces = 0;
    const Field* offsets = &field(kStripOffsets);
    const Field* counts = &field(kStripByteCounts);
    if (field(kTileOffsets).Present) {
      std::uint64_t tileWidth = Value(field(kTileWidth), 0, 0);
      std::uint64_t tileLength = Value(field(kTileLength), 0, 0);
      if (tileWidth == 0 || tileLength == 0) return false;
      pieces = ((width + tileWidth - 1) / tileWidth) * ((height + tileLength - 1) / tileLength);
      offsets = &field(kTileOffsets);
      counts = &field(kTileByteCounts);
    } else {
      std::uint64_t rows = Value(field(kRowsPerStrip), 0, 0xFFFFFFFF);
      if (rows == 0) return false;
      pieces = (height + rows - 1) / rows;
    }
    if (!offsets->Present || pieces > offsets->Count / planes) return false;
    // Uncompressed strips hold their rows whole; other pieces end where the file does.
    const bool raw = Value(field(kCompression), 0, 1) == 1 && !field(kTileOffsets).Present;
    const std::uint64_t bits = Value(field(kBitsPerSample), 0, 1) * (samples / planes);
    if (bits == 0 || bits > 0xFFFF || width > UINT64_MAX / bits) return false;
    const std::uint64_t rowBytes = raw ? (width * bits + 7) / 8 : 0;
    const std::uint64_t rows = std::min(Value(field(kRowsPerStrip), 0, height), height);
    if (!m_ok) return false;
    if (counts->Present &&
        !(raw && offsets->Count == 1 && CountLooksBogus(*offsets, *counts, rowBytes, height))) {
      if (offsets->Count != counts->Count || !PiecesInFile(*offsets, *counts)) return false;
    } else if (rows == 0 || !StripsInFile(*offsets, pieces, rowBytes, rows, height)) {
      return false;
    }
    if (!size) size = MakeSize(width, height);
    return size.has_value();
  }

 private:
  // Element i of an integer field, or fallback when the field is absent.
  std::uint64_t Value(const Field& f, std::uint64_t i, std::uint64_t fallback) {
    if (!f.Present) return fallback;
    if (i >= f.Count) {
      m_ok = false;
      return 0;
    }
    ByteReader& r = m_header;
    std::uint64_t back = r.Pos();
    r.Seek(f.ValuePos + i * TypeSize(f.Type));
    std::uint64_t value = ElementAt(r, f.Type);
    r.Seek(back);
    return value;
  }

  // Signed types serve too, as in libtiff, as long as the number is not negative.
  std::uint64_t ElementAt(ByteReader& r, std::uint16_t type) {
    std::int64_t value = 0;
    switch (type) {
      case 1:
        return r.U8();
      case 3:
        return U16(r);
      case 4:
      case 13:
        return U32(r);
      case 16:
      case 18:
        return U64(r);
      case 6:
        value = static_cast<std::int8_t>(r.U8());
        break;
      case 8:
        value = static_cast<std::int16_t>(U16(r));
        break;
      case 9:
        value = static_cast<std::int32_t>(U32(r));
        break;
      case 17:
        value = static_cast<std::int64_t>(U64(r));
        break;
      default:
        m_ok = false;
        return 0;
    }
    if (value < 0) m_ok = false;
    return value < 0 ? 0 : static_cast<std::uint64_t>(value);
  }

  // libtiff's test of the one strip of an uncompressed picture: a count of 0, one that runs past
  // the end of the file or one too small for the rows is bogus, and the rows' size is used.
  bool CountLooksBogus(const Field& offsets, const Field& counts, std::uint64_t rowBytes,
                       std::uint64_t height) {
    const std::uint64_t at = Value(offsets, 0, 0);
    const std::uint64_t count = Value(counts, 0, 0);
    const std::uint64_t fileSize = m_header.Size();
    if (at == 0 || at > fileSize) return false;
    if (count == 0 || count > fileSize - at) return true;
    return rowBytes != 0 && count / rowBytes < height;
  }

  // Each piece starts inside the file and has room for its rows of rowBytes; the last strip of
  // each plane holds the rows left over.
  bool StripsInFile(const Field& offsets, std::uint64_t perPlane, std::uint64_t rowBytes,
                    std::uint64_t rows, std::uint64_t height) {
    ByteReader offsetReader(m_source);
    offsetReader.Seek(offsets.ValuePos);
    std::uint64_t fileSize = offsetReader.Size();
    for (std::uint64_t i = 0; i < offsets.Count; ++i) {
      std::uint64_t at = ElementAt(offsetReader, offsets.Type);
      std::uint64_t first = (i % perPlane) * rows;
      std::uint64_t count = first < height ? std::min(rows, height - first) : 0;
      if (!m_ok || !offsetReader.Ok() || at >= fileSize) return false;
      if (rowBytes != 0 && count > (fileSize - at) / rowBytes) return false;
    }
    return true;
  }

  bool PiecesInFile(const Field& offsets, const Field& counts) {
    ByteReader offsetReader(m_source);
    ByteReader countReader(m_source);
    offsetReader.Seek(offsets.ValuePos);
    countReader.Seek(counts.ValuePos);
    std::uint64_t fileSize = offsetReader.Size();
    for (std::uint64_t i = 0; i < offsets.Count; ++i) {
      std::uint64_t at = ElementAt(offsetReader, offsets.Type);
      std::uint64_t length = ElementAt(countReader, counts.Type);
      if (!m_ok || !offsetReader.Ok() || !countReader.Ok()) return false;
      if (at > fileSize || length > fileSize - at) return false;
    }
    return true;
  }

  const ByteSource& m_source;
  ByteReader m_header;
  bool m_bigEndian;
  bool m_bigTiff;
  bool m_ok = true;
};

}  // namespace

SizeResult ReadTiffSize(const ByteSource& source) {
  ByteReader probe(source);
  std::uint8_t a = probe.U8();
  std::uint8_t b = probe.U8();
  if (!probe.Ok() || a != b || (a != 'I' && a != 'M')) return std::nullopt;
  bool bigEndian = a == 'M';
  std::uint16_t magic = bigEndian ? probe.U16BE() : probe.U16LE();
  if (magic != 42 && magic != 43) return std::nullopt;
  bool bigTiff = magic == 43;
  TiffFile file(source, bigEndian, bigTiff);
  ByteReader& header = file.Header();
  header.Seek(4);
  if (bigTiff && (file.U16(header) != 8 || file.U16(header) != 0)) return std::nullopt;
  std::uint64_t offset = file.Offset(header);
  if (!header.Ok() || offset == 0) return std::nullopt;
  SizeResult size;
  std::set<std::uint64_t> seen;
  while (offset != 0) {
    if (!seen.insert(offset).second || seen.size() > kMaxDirectories) break;
    std::uint64_t next = 0;
    if (!file.ReadDirectory(offset, next, size)) return seen.size() == 1 ? std::nullopt : size;
    offset = next;
  }
  return size;
}

}  // namespace velto::metadata
