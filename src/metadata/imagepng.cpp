// PNG: every chunk is walked to IEND with its CRC checked, and the image data is inflated
// (into a small scratch buffer, not kept) to prove it holds exactly the bytes the header's size
// needs. Filters are not undone and no pixel is formed. Bytes after IEND are accepted.
#include <zlib.h>

#include <array>
#include <cstring>

#include "metadata/imagereaders.h"

namespace velto::metadata {
namespace {

constexpr std::array<std::uint8_t, 8> kSignature = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
constexpr std::uint32_t kMaxChunk = 0x7FFFFFFF;

std::uint32_t Tag(const char (&name)[5]) {
  return (static_cast<std::uint32_t>(name[0]) << 24) | (static_cast<std::uint32_t>(name[1]) << 16) |
         (static_cast<std::uint32_t>(name[2]) << 8) | static_cast<std::uint32_t>(name[3]);
}

// Bits per pixel of a valid bit depth and colour type pair, else 0.
unsigned BitsPerPixel(unsigned depth, unsigned colourType) {
  auto depthIn = [depth](std::initializer_list<unsigned> allowed) {
    for (unsigned d : allowed) {
      if (d == depth) return true;
    }
    return false;
  };
  switch (colourType) {
    case 0:
      return depthIn({1, 2, 4, 8, 16}) ? depth : 0;
    case 2:
      return depthIn({8, 16}) ? depth * 3 : 0;
    case 3:
      return depthIn({1, 2, 4, 8}) ? depth : 0;
    case 4:
      return depthIn({8, 16}) ? depth * 2 : 0;
    case 6:
      return depthIn({8, 16}) ? depth * 4 : 0;
    default:
      return 0;
  }
}

std::uint64_t PassBytes(std::uint64_t width, std::uint64_t height, unsigned bits) {
  if (width == 0 || height == 0) return 0;
  std::uint64_t row = 1 + (width * bits + 7) / 8;
  // No file can hold that much; saturating keeps the sum from wrapping to a reachable length.
  if (row > UINT64_MAX / 8 / height) return UINT64_MAX / 8;
  return height * row;
}

// The length of the filtered image data: one filter byte per row, of every pass when the
// image is interlaced.
std::uint64_t RawLength(std::uint64_t w, std::uint64_t h, unsigned bits, bool interlaced) {
  if (!interlaced) return PassBytes(w, h, bits);
  static constexpr int kPass[7][4] = {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4},
                                      {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}};
  std::uint64_t total = 0;
  for (const auto& p : kPass) {
    std::uint64_t pw = w > static_cast<std::uint64_t>(p[0]) ? (w - p[0] + p[2] - 1) / p[2] : 0;
    std::uint64_t ph = h > static_cast<std::uint64_t>(p[1]) ? (h - p[1] + p[3] - 1) / p[3] : 0;
    total += PassBytes(pw, ph, bits);
  }
  return total;
}

class Inflater {
 public:
  explicit Inflater(std::uint64_t expected) : m_expected(expected) {
    std::memset(&m_stream, 0, sizeof m_stream);
    m_ready = inflateInit(&m_stream) == Z_OK;
  }
  ~Inflater() {
    if (m_ready) inflateEnd(&m_stream);
  }
  Inflater(const Inflater&) = delete;
  Inflater& operator=(const Inflater&) = delete;

  // Feeds compressed bytes; false on corrupt data or more output than the image holds.
  bool Feed(std::span<const std::uint8_t> bytes) {
    if (!m_ready) return false;
    if (m_finished) return true;
    m_stream.next_in = const_cast<Bytef*>(bytes.data());
    m_stream.avail_in = static_cast<uInt>(bytes.size());
    while (m_stream.avail_in > 0 && !m_finished) {
      m_stream.next_out = m_scratch.data();
      m_stream.avail_out = static_cast<uInt>(m_scratch.size());
      int status = inflate(&m_stream, Z_NO_FLUSH);
      if (m_stream.total_out > m_expected) return false;
      if (status == Z_STREAM_END) {
        m_finished = true;
      } else if (status != Z_OK && status != Z_BUF_ERROR) {
        return false;
      }
    }
    return true;
  }
  bool Complete() const { return m_finished && m_stream.total_out == m_expected; }

 private:
  z_stream m_stream;
  bool m_ready = false;
  bool m_finished = false;
  std::uint64_t m_expected;
  std::array<Bytef, 16 * 1024> m_scratch{};
};

}  // namespace

SizeResult ReadPngSize(const ByteSource& source) {
  ByteReader reader(source);
  std::array<std::uint8_t, 8> signature{};
  if (!reader.Read(signature.data(), signature.size()) || signature != kSignature) {
    return std::nullopt;
  }
  if (reader.U32BE() != 13 || reader.U32BE() != Tag("IHDR")) return std::nullopt;
  std::uint64_t width = reader.U32BE();
  std::uint64_t height = reader.U32BE();
  unsigned depth = reader.U8();
  unsigned colourType = reader.U8();
  unsigned compression = reader.U8();
  unsigned filter = reader.U8();
  unsigned interlace = reader.U8();
  unsigned bits = BitsPerPixel(depth, colourType);
  if (!reader.Ok() || width == 0 || height == 0 || width > kMaxChunk || height > kMaxChunk ||
      bits == 0 || compression != 0 || filter != 0 || interlace > 1) {
    return std::nullopt;
  }
  Inflater inflater(RawLength(width, height, bits, interlace == 1));
  bool sawPalette = false;
  bool sawData = false;
  bool dataEnded = false;
  reader.Seek(8);
  while (true) {
    std::uint32_t length = reader.U32BE();
    std::uint64_t typeStart = reader.Pos();
    std::uint32_t type = reader.U32BE();
    if (!reader.Ok() || length > kMaxChunk || length > reader.Left()) return std::nullopt;
    for (int shift = 24; shift >= 0; shift -= 8) {
      char c = static_cast<char>((type >> shift) & 0xFF);
      if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))) return std::nullopt;
    }
    bool isData = type == Tag("IDAT");
    if (isData && (dataEnded || (colourType == 3 && !sawPalette))) return std::nullopt;
    if (sawData && !isData) dataEnded = true;
    if (type == Tag("PLTE")) {
      if (sawPalette || sawData || length == 0 || length % 3 != 0 || length > 768) {
        return std::nullopt;
      }
      sawPalette = true;
    } else if (type == Tag("IHDR") && typeStart != 12) {
      return std::nullopt;
    } else if (!isData && type != Tag("IHDR") && type != Tag("IEND") && (type & 0x20000000) == 0) {
      return std::nullopt;  // an unknown critical chunk: the image cannot be read
    }
    reader.Seek(typeStart);
    uLong crc = crc32(0L, Z_NULL, 0);
    std::uint64_t left = 4u + static_cast<std::uint64_t>(length);
    bool bodyBytes = false;
    while (left > 0) {
      std::span<const std::uint8_t> bytes =
          reader.Peek(static_cast<std::size_t>(std::min<std::uint64_t>(left, 64 * 1024)));
      if (bytes.empty()) return std::nullopt;
      crc = crc32(crc, bytes.data(), static_cast<uInt>(bytes.size()));
      std::span<const std::uint8_t> body = bodyBytes ? bytes : bytes.subspan(4);
      if (isData && !inflater.Feed(body)) return std::nullopt;
      bodyBytes = true;
      reader.Skip(bytes.size());
      left -= bytes.size();
    }
    if (reader.U32BE() != crc || !reader.Ok()) return std::nullopt;
    if (isData) sawData = true;
    if (type == Tag("IEND")) break;
  }
  if (!sawData || !inflater.Complete()) return std::nullopt;
  return MakeSize(width, height);
}

}  // namespace velto::metadata
