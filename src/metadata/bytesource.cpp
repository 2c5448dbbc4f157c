// SPDX-License-Identifier: GPL-3.0-or-later
#include "metadata/bytesource.h"

#include <algorithm>
#include <cstring>

namespace velto::metadata {
namespace {

// Large enough to make sequential scans cheap, small enough to cost nothing per file.
constexpr std::size_t kChunk = 64 * 1024;
constexpr std::size_t kPeekMin = 4 * 1024;

}  // namespace

bool MemorySource::Read(std::uint64_t offset, void* out, std::size_t count) const {
  if (offset > m_bytes.size() || count > m_bytes.size() - offset) return false;
  if (count > 0) std::memcpy(out, m_bytes.data() + offset, count);
  return true;
}

SliceSource::SliceSource(const ByteSource& base, std::uint64_t begin, std::uint64_t length)
    : m_base(base), m_begin(std::min(begin, base.Size())) {
  m_length = std::min(length, base.Size() - m_begin);
}

bool SliceSource::Read(std::uint64_t offset, void* out, std::size_t count) const {
  if (offset > m_length || count > m_length - offset) return false;
  return m_base.Read(m_begin + offset, out, count);
}

ByteReader::ByteReader(const ByteSource& source) : m_source(source), m_size(source.Size()) {}

void ByteReader::Seek(std::uint64_t pos) {
  if (pos > m_size) {
    m_ok = false;
    m_pos = m_size;
    return;
  }
  m_pos = pos;
}

void ByteReader::Skip(std::uint64_t count) {
  if (count > Left()) {
    m_ok = false;
    m_pos = m_size;
    return;
  }
  m_pos += count;
}

bool ByteReader::Fill(std::size_t need) {
  if (need > Left()) return false;
  if (m_pos >= m_bufferStart && m_pos + need <= m_bufferStart + m_bufferLength) return true;
  if (m_buffer.empty())
    m_buffer.resize(static_cast<std::size_t>(std::min<std::uint64_t>(kChunk, m_size)));
  std::size_t length = static_cast<std::size_t>(std::min<std::uint64_t>(m_buffer.size(), Left()));
  if (length < need || !m_source.Read(m_pos, m_buffer.data(), length)) {
    m_bufferLength = 0;
    return false;
  }
  m_bufferStart = m_pos;
  m_bufferLength = length;
  return true;
}

template <typename T>
T ByteReader::Number(bool bigEndian) {
  if (!m_ok || !Fill(sizeof(T))) {
    m_ok = false;
    m_pos = m_size;
    return 0;
  }
  const std::uint8_t* p = m_buffer.data() + (m_pos - m_bufferStart);
  T value = 0;
  for (std::size_t i = 0; i < sizeof(T); ++i) {
    std::size_t at = bigEndian ? i : sizeof(T) - 1 - i;
    value = static_cast<T>((value << 8) | p[at]);
  }
  m_pos += sizeof(T);
  return value;
}

std::uint8_t ByteReader::U8() {
  return Number<std::uint8_t>(false);
}
std::uint16_t ByteReader::U16LE() {
  return Number<std::uint16_t>(false);
}
std::uint16_t ByteReader::U16BE() {
  return Number<std::uint16_t>(true);
}
std::uint32_t ByteReader::U32LE() {
  return Number<std::uint32_t>(false);
}
std::uint32_t ByteReader::U32BE() {
  return Number<std::uint32_t>(true);
}
std::uint64_t ByteReader::U64LE() {
  return Number<std::uint64_t>(false);
}
std::uint64_t ByteReader::U64BE() {
  return Number<std::uint64_t>(true);
}

bool ByteReader::Read(void* out, std::size_t count) {
  if (!m_ok || count > Left()) {
    m_ok = false;
    m_pos = m_size;
    return false;
  }
  if (count <= kChunk && Fill(count)) {
    std::memcpy(out, m_buffer.data() + (m_pos - m_bufferStart), count);
  } else if (!m_source.Read(m_pos, out, count)) {
    m_ok = false;
    m_pos = m_size;
    return false;
  }
  m_pos += count;
  return true;
}

bool ByteReader::Expect(std::string_view text) {
  bool same = true;
  for (char c : text) {
    if (U8() != static_cast<std::uint8_t>(c)) same = false;
  }
  return same && m_ok;
}

std::span<const std::uint8_t> ByteReader::Peek(std::size_t maxCount) {
  if (!m_ok || AtEnd() || maxCount == 0) return {};
  // What the buffer holds already is returned when it is a fair stretch, so a scan that stops
  // often does not read the same bytes again.
  std::size_t want =
      static_cast<std::size_t>(std::min<std::uint64_t>({maxCount, Left(), kPeekMin}));
  if (!Fill(want)) {
    m_ok = false;
    return {};
  }
  std::size_t offset = static_cast<std::size_t>(m_pos - m_bufferStart);
  std::size_t count = std::min(maxCount, m_bufferLength - offset);
  return {m_buffer.data() + offset, count};
}

}  // namespace velto::metadata
