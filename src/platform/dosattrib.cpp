// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/dosattrib.h"

namespace velto::platform {
namespace {

// The record is an NDR stream: little-endian numbers, each aligned to its size (4 for the
// 64-bit times), after a NUL-terminated hex text.
class Reader {
 public:
  explicit Reader(std::string_view bytes) : m_bytes(bytes) {}

  void Align(std::size_t to) { m_pos = (m_pos + to - 1) / to * to; }
  std::size_t Position() const { return m_pos; }
  void Seek(std::size_t pos) { m_pos = pos; }

  std::optional<std::uint64_t> Number(std::size_t size, std::size_t alignment) {
    Align(alignment);
    if (m_pos > m_bytes.size() || m_bytes.size() - m_pos < size) return std::nullopt;
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < size; ++i) {
      value |= static_cast<std::uint64_t>(static_cast<unsigned char>(m_bytes[m_pos + i]))
               << (8 * i);
    }
    m_pos += size;
    return value;
  }
  std::optional<std::uint64_t> U16() { return Number(2, 2); }
  std::optional<std::uint64_t> U32() { return Number(4, 4); }
  std::optional<std::uint64_t> Time() { return Number(8, 4); }

 private:
  std::string_view m_bytes;
  std::size_t m_pos = 0;
};

class Writer {
 public:
  void Number(std::uint64_t value, std::size_t size, std::size_t alignment) {
    while (m_bytes.size() % alignment != 0) m_bytes.push_back('\0');
    for (std::size_t i = 0; i < size; ++i) m_bytes.push_back(static_cast<char>(value >> (8 * i)));
  }
  void U16(std::uint64_t value) { Number(value, 2, 2); }
  void U32(std::uint64_t value) { Number(value, 4, 4); }
  void Time(std::uint64_t value) { Number(value, 8, 4); }
  void Byte(char c) { m_bytes.push_back(c); }
  std::string Take() { return std::move(m_bytes); }

 private:
  std::string m_bytes;
};

// The text the oldest releases stored alone: "0x" and hex digits.
std::optional<std::uint32_t> ParseHexText(std::string_view text) {
  if (text.size() < 3 || text[0] != '0' || (text[1] != 'x' && text[1] != 'X')) return std::nullopt;
  text.remove_prefix(2);
  if (text.size() > 8) return std::nullopt;
  std::uint32_t value = 0;
  for (const char c : text) {
    int digit;
    if (c >= '0' && c <= '9') {
      digit = c - '0';
    } else if (c >= 'a' && c <= 'f') {
      digit = c - 'a' + 10;
    } else if (c >= 'A' && c <= 'F') {
      digit = c - 'A' + 10;
    } else {
      return std::nullopt;
    }
    value = value * 16 + static_cast<std::uint32_t>(digit);
  }
  return value;
}

// The versioned record after the hex text; nothing for versions this program does not read.
std::optional<DosAttribRecord> ParseInfo(Reader& in) {
  const auto version = in.U16();
  const auto level = in.U16();
  if (!version || !level || *version != *level) return std::nullopt;
  DosAttribRecord r;
  std::optional<std::uint64_t> flags = in.U32();
  std::optional<std::uint64_t> attrib = in.U32();
  if (!flags || !attrib) return std::nullopt;
  r.Attrib = static_cast<std::uint32_t>(*attrib);
  switch (*version) {
    case 3: {
      // ea_size, size, alloc_size, create_time, change_time: only the creation time has a
      // place in the records written here.
      if (!in.U32() || !in.Time() || !in.Time()) return std::nullopt;
      const auto create = in.Time();
      if (!create || !in.Time()) return std::nullopt;
      r.CreateTime = *create;
      r.ValidFlags = static_cast<std::uint32_t>(*flags) & (kDosInfoAttrib | kDosInfoCreateTime);
      break;
    }
    case 4: {
      const auto itime = in.Time();
      const auto create = in.Time();
      if (!itime || !create) return std::nullopt;
      r.ITime = *itime;
      r.CreateTime = *create;
      r.ValidFlags = static_cast<std::uint32_t>(*flags) &
                     (kDosInfoAttrib | kDosInfoCreateTime | kDosInfoITime);
      break;
    }
    case 5: {
      const auto create = in.Time();
      if (!create) return std::nullopt;
      r.CreateTime = *create;
      r.ValidFlags = static_cast<std::uint32_t>(*flags) & (kDosInfoAttrib | kDosInfoCreateTime);
      break;
    }
    default:
      return std::nullopt;
  }
  return r;
}

}  // namespace

std::optional<DosAttribRecord> ParseDosAttrib(std::string_view bytes) {
  const std::size_t nul = bytes.find('\0');
  const auto hex = ParseHexText(bytes.substr(0, nul));
  std::optional<DosAttribRecord> record;
  if (nul != std::string_view::npos) {
    Reader in(bytes);
    in.Seek(nul + 1);
    record = ParseInfo(in);
  }
  if (!record) {
    if (!hex) return std::nullopt;
    record = DosAttribRecord{};
  }
  if ((record->ValidFlags & kDosInfoAttrib) == 0 && hex) {
    record->Attrib = *hex;
    record->ValidFlags |= kDosInfoAttrib;
  }
  return record;
}

std::string EncodeDosAttribV4(const DosAttribRecord& record) {
  Writer out;
  out.Byte('\0');
  out.U16(4);
  out.U16(4);
  out.U32(record.ValidFlags);
  out.U32(record.Attrib);
  out.Time(record.ITime);
  out.Time(record.CreateTime);
  return out.Take();
}

}  // namespace velto::platform
