// SPDX-License-Identifier: GPL-3.0-or-later
#include "metadata/id3v2.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <limits>
#include <optional>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "metadata/id3text.h"

namespace velto::metadata {
namespace {

// Only this much of a frame is read: enough for any title, and it keeps a reading cheap
// whatever a frame claims to hold.
constexpr std::size_t kFrameBuffer = 250;
constexpr std::uint64_t kHeaderSize = 10;
constexpr std::size_t kWindow = 4096;

enum Slot {
  kTitle,
  kArtist,
  kAlbum,
  kTrack,
  kYear,
  kRecorded,
  kReleased,
  kGenre,
  kComment,
  kSlots
};

struct FrameId {
  std::string_view Id;
  Slot Field;
};

constexpr std::array<FrameId, 7> kFramesV22 = {{{"TT2", kTitle},
                                                {"TP1", kArtist},
                                                {"TAL", kAlbum},
                                                {"TRK", kTrack},
                                                {"TYE", kYear},
                                                {"TCO", kGenre},
                                                {"COM", kComment}}};
constexpr std::array<FrameId, 9> kFramesV24 = {{{"TIT2", kTitle},
                                                {"TPE1", kArtist},
                                                {"TALB", kAlbum},
                                                {"TRCK", kTrack},
                                                {"TYER", kYear},
                                                {"TDRC", kRecorded},
                                                {"TDRL", kReleased},
                                                {"TCON", kGenre},
                                                {"COMM", kComment}}};

std::optional<Slot> SlotOf(int version, std::string_view id) {
  if (version == 2) {
    for (const auto& f : kFramesV22) {
      if (f.Id == id) return f.Field;
    }
    return std::nullopt;
  }
  for (const auto& f : kFramesV24) {
    // Version 2.3 has no date frames of its own; its year is TYER alone.
    if (version == 3 && (f.Field == kRecorded || f.Field == kReleased)) continue;
    if (f.Id == id) return f.Field;
  }
  return std::nullopt;
}

struct StoredFrame {
  // The frame was longer than what was kept.
  bool Cut = false;
  std::vector<std::uint8_t> Bytes;
};

std::uint32_t BigEndian(const std::uint8_t* p, int count) {
  std::uint32_t value = 0;
  for (int i = 0; i < count; ++i) value = (value << 8) | p[i];
  return value;
}

std::uint32_t SyncSafe(const std::uint8_t* p) {
  return (static_cast<std::uint32_t>(p[0] & 0x7F) << 21) |
         (static_cast<std::uint32_t>(p[1] & 0x7F) << 14) |
         (static_cast<std::uint32_t>(p[2] & 0x7F) << 7) | (p[3] & 0x7F);
}

// Drops the zero byte that unsynchronisation put after every 0xFF.
void UndoUnsync(std::vector<std::uint8_t>& bytes) {
  std::size_t out = 0;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    bytes[out++] = bytes[i];
    if (bytes[i] == 0xFF && i + 1 < bytes.size() && bytes[i + 1] == 0x00) ++i;
  }
  bytes.resize(out);
}

// Walks the frames of a tag. Stored as written, positions are file offsets and skipping seeks;
// reads go through a window of a few KiB, since the text frames of a tag usually sit together
// and one read then serves them all. A version 2.2 or 2.3 tag with the unsynchronisation flag has
// every 0xFF of its body followed by a zero byte that the frame sizes do not count, so such a body
// is read forward through a small buffer, dropping those bytes; positions then count the bytes that
// remain.
class FrameCursor {
 public:
  FrameCursor(const ByteSource& source, std::uint64_t tagEnd, bool unsync)
      : m_source(source), m_tagEnd(tagEnd), m_unsync(unsync) {}

  std::uint64_t Pos() const { return m_pos; }
  bool More() const {
    if (m_unsync) return m_rawPos < m_tagEnd || m_chunkPos < m_chunk.size();
    return m_pos < m_tagEnd && m_pos < m_source.Size();
  }

  bool Read(void* out, std::size_t count) {
    if (!m_unsync) {
      if (!ReadThroughWindow(out, count)) return false;
      m_pos += count;
      return true;
    }
    auto* dest = static_cast<std::uint8_t*>(out);
    for (std::size_t i = 0; i < count; ++i) {
      if (!NextUnsynced(dest[i])) return false;
    }
    return true;
  }

  bool Skip(std::uint64_t count) {
    if (!m_unsync) {
      m_pos += count;
      return true;
    }
    std::uint8_t ignored = 0;
    for (std::uint64_t i = 0; i < count; ++i) {
      if (!NextUnsynced(ignored)) return false;
    }
    return true;
  }

 private:
  bool ReadThroughWindow(void* out, std::size_t count) {
    const std::uint64_t size = m_source.Size();
    if (m_pos > size || count > size - m_pos) return false;
    if (m_pos < m_windowStart || m_pos + count > m_windowStart + m_chunk.size()) {
      std::size_t length = static_cast<std::size_t>(std::min<std::uint64_t>(kWindow, size - m_pos));
      if (length < count) return m_source.Read(m_pos, out, count);
      m_chunk.resize(length);
      if (!m_source.Read(m_pos, m_chunk.data(), length)) return false;
      m_windowStart = m_pos;
    }
    std::memcpy(out, m_chunk.data() + (m_pos - m_windowStart), count);
    return true;
  }

  bool NextRaw(std::uint8_t& byte) {
    if (m_chunkPos == m_chunk.size()) {
      std::uint64_t left = m_tagEnd > m_rawPos ? m_tagEnd - m_rawPos : 0;
      std::size_t length = static_cast<std::size_t>(std::min<std::uint64_t>(kWindow, left));
      if (length == 0) return false;
      m_chunk.resize(length);
      if (!m_source.Read(m_rawPos, m_chunk.data(), length)) return false;
      m_rawPos += length;
      m_chunkPos = 0;
    }
    byte = m_chunk[m_chunkPos++];
    return true;
  }

  bool NextUnsynced(std::uint8_t& byte) {
    if (m_pendingZero) {
      m_pendingZero = false;
      std::uint8_t next = 0;
      if (!NextRaw(next)) return false;
      if (next != 0x00) {
        byte = next;
        ++m_pos;
        m_pendingZero = next == 0xFF;
        return true;
      }
    }
    if (!NextRaw(byte)) return false;
    ++m_pos;
    m_pendingZero = byte == 0xFF;
    return true;
  }

  const ByteSource& m_source;
  std::uint64_t m_tagEnd;
  bool m_unsync;
  std::uint64_t m_pos = kHeaderSize;
  std::uint64_t m_rawPos = kHeaderSize;
  // The window of a tag stored as written, or the read-ahead of an unsynchronised one.
  std::vector<std::uint8_t> m_chunk;
  std::uint64_t m_windowStart = 0;
  std::size_t m_chunkPos = 0;
  bool m_pendingZero = false;
};

// Skips the extended header the header flags announce; false when it cannot be read.
bool SkipExtendedHeader(FrameCursor& cursor, int version) {
  std::uint8_t size[4];
  if (!cursor.Read(size, 4)) return false;
  if (version == 3) return cursor.Skip(BigEndian(size, 4));
  std::uint32_t whole = SyncSafe(size);
  return whole >= 4 && cursor.Skip(whole - 4);
}

void ScanFrames(FrameCursor& cursor, int version, bool tagUnsync,
                std::array<StoredFrame, kSlots>& stored) {
  const std::size_t idLength = version == 2 ? 3 : 4;
  const std::size_t headerLength = version == 2 ? 6 : 10;
  while (cursor.More()) {
    std::uint8_t header[10];
    if (!cursor.Read(header, headerLength)) return;
    if (header[0] < 'A' || header[0] > 'Z') return;
    std::string_view id(reinterpret_cast<const char*>(header), idLength);
    std::uint64_t size = version == 2   ? BigEndian(header + 3, 3)
                         : version == 3 ? BigEndian(header + 4, 4)
                                        : SyncSafe(header + 4);
    std::uint64_t next = cursor.Pos() + size;
    std::optional<Slot> slot = SlotOf(version, id);
    if (!slot) {
      if (!cursor.Skip(size)) return;
      continue;
    }
    std::uint8_t format = version == 2 ? 0 : header[9];
    bool unreadable = false;
    bool unsync = false;
    std::uint64_t prefix = 0;
    if (version == 3) {
      unreadable = (format & 0xC0) != 0;
      prefix = (format & 0x20) != 0 ? 1 : 0;
    } else if (version == 4) {
      unreadable = (format & 0x0C) != 0;
      unsync = tagUnsync || (format & 0x02) != 0;
      prefix = ((format & 0x40) != 0 ? 1 : 0) + ((format & 0x01) != 0 ? 4 : 0);
    }
    // A compressed or encrypted frame still replaces an earlier one, with an empty text.
    StoredFrame frame;
    if (!unreadable && size > prefix) {
      std::uint64_t length = size - prefix;
      frame.Bytes.resize(static_cast<std::size_t>(std::min<std::uint64_t>(length, kFrameBuffer)));
      frame.Cut = length > kFrameBuffer;
      if (!cursor.Skip(prefix) || !cursor.Read(frame.Bytes.data(), frame.Bytes.size())) return;
      if (unsync) UndoUnsync(frame.Bytes);
    }
    stored[*slot] = std::move(frame);
    if (!cursor.Skip(next - cursor.Pos())) return;
  }
}

// A text ends at a zero character. Version 2.4 stores several values in one frame that way;
// they are joined by "/", as earlier versions write them. Before 2.4 the bytes after the end
// are left-overs of an older text and are dropped.
std::string Values(std::string_view text, int version) {
  std::string out;
  while (true) {
    std::size_t end = text.find('\0');
    std::string_view part = TrimTagText(text.substr(0, end));
    if (!part.empty()) {
      if (!out.empty()) out += '/';
      out += part;
      if (version < 4) break;
    }
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return out;
}

std::string DecodeText(std::span<const std::uint8_t> bytes, bool cut, int version) {
  if (bytes.empty()) return {};
  if (bytes[0] <= 3) {
    return Values(DecodeTagText(static_cast<TextEncoding>(bytes[0]), bytes.subspan(1), cut),
                  version);
  }
  // A writer that left out the encoding byte: the text starts at once.
  return Values(DecodeTagText(TextEncoding::Latin1, bytes, cut), version);
}

// A comment frame holds an encoding byte, a language code, a short description ending with a
// terminator, and then the comment itself.
std::string DecodeComment(const StoredFrame& frame, int version) {
  std::span<const std::uint8_t> bytes = frame.Bytes;
  if (bytes.size() <= 4) return {};
  std::uint8_t encoding = bytes[0];
  std::span<const std::uint8_t> rest = bytes.subspan(4);
  if (encoding > 3) return DecodeText(rest, frame.Cut, version);
  bool wide = encoding == 1 || encoding == 2;
  std::size_t step = wide ? 2 : 1;
  for (std::size_t i = 0; i + step <= rest.size(); i += step) {
    if (rest[i] == 0 && (!wide || rest[i + 1] == 0)) {
      rest = rest.subspan(i + step);
      break;
    }
  }
  return Values(DecodeTagText(static_cast<TextEncoding>(encoding), rest, frame.Cut), version);
}

// A whole number as text: an optional sign, then decimal digits, or hexadecimal digits after
// "$" or "0x". Anything else, an empty text and numbers beyond 32 bits give 0.
std::int32_t ParseTrackNumber(std::string_view text) {
  text = TrimTagText(text);
  bool negative = false;
  if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
    negative = text[0] == '-';
    text.remove_prefix(1);
  }
  int base = 10;
  if (text.starts_with('$')) {
    base = 16;
    text.remove_prefix(1);
  } else if (text.starts_with("0x") || text.starts_with("0X")) {
    base = 16;
    text.remove_prefix(2);
  }
  if (text.empty()) return 0;
  std::int64_t value = 0;
  for (char c : text) {
    int digit = -1;
    if (c >= '0' && c <= '9') digit = c - '0';
    if (base == 16 && c >= 'a' && c <= 'f') digit = c - 'a' + 10;
    if (base == 16 && c >= 'A' && c <= 'F') digit = c - 'A' + 10;
    if (digit < 0) return 0;
    value = value * base + digit;
    if (value > std::numeric_limits<std::uint32_t>::max()) return 0;
  }
  if (negative) value = -value;
  if (base == 10 && (value > std::numeric_limits<std::int32_t>::max() ||
                     value < std::numeric_limits<std::int32_t>::min())) {
    return 0;
  }
  // Hexadecimal text names the 32 bits themselves, as "$FFFFFFFF" for -1.
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
}

std::int32_t TrackOf(const std::string& text) {
  std::string_view part = text;
  if (auto slash = part.find('/'); slash != std::string_view::npos) part = part.substr(0, slash);
  return ParseTrackNumber(part);
}

std::string GenreOf(const std::string& text) {
  auto close = text.rfind(')');
  if (close == std::string::npos) return text;
  return text.substr(close + 1);
}

// The first four characters of a date such as 2001-05-03: its year.
std::string YearOfDate(const std::string& text) {
  std::size_t end = 0;
  for (int chars = 0; chars < 4 && end < text.size(); ++chars) {
    ++end;
    while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) ++end;
  }
  return text.substr(0, end);
}

}  // namespace

bool TID3v2::Read(const std::string& path) {
  FileSource file;
  if (!file.Open(path)) {
    *this = TID3v2{};
    return false;
  }
  return Read(file);
}

bool TID3v2::Read(const ByteSource& source) {
  *this = TID3v2{};
  std::uint8_t header[kHeaderSize];
  if (!source.Read(0, header, kHeaderSize)) return false;
  if (header[0] != 'I' || header[1] != 'D' || header[2] != '3') return true;
  Exists = true;
  Version = header[3];
  // The size bytes are taken whole: a tag that sets their top bits claims more than any file
  // holds and so counts as having no frames.
  TagSize = (std::uint64_t{header[6]} << 21) + (std::uint64_t{header[7]} << 14) +
            (std::uint64_t{header[8]} << 7) + header[9] + kHeaderSize;
  if (TagSize > source.Size()) TagSize = 0;
  if (Version < 2 || Version > 4 || TagSize == 0) return true;
  std::uint8_t flags = header[5];
  // In version 2.2 this flag marks a compressed tag, which no reader can use.
  if (Version == 2 && (flags & 0x40) != 0) return true;
  bool tagUnsync = (flags & 0x80) != 0;
  FrameCursor cursor(source, TagSize, tagUnsync && Version < 4);
  if (Version > 2 && (flags & 0x40) != 0 && !SkipExtendedHeader(cursor, Version)) return true;

  std::array<StoredFrame, kSlots> stored;
  ScanFrames(cursor, Version, tagUnsync, stored);

  auto text = [&](Slot slot) { return DecodeText(stored[slot].Bytes, stored[slot].Cut, Version); };
  Title = text(kTitle);
  Artist = text(kArtist);
  Album = text(kAlbum);
  Track = TrackOf(text(kTrack));
  Year = text(kYear);
  if (Version == 4) {
    for (Slot date : {kReleased, kRecorded}) {
      if (std::string year = YearOfDate(text(date)); !year.empty()) Year = year;
    }
  }
  Genre = GenreOf(text(kGenre));
  Comment = DecodeComment(stored[kComment], Version);
  return true;
}

}  // namespace velto::metadata
