// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Hand-built ID3v2 tags for the reader tests: frames of each version and the header around
// them, byte for byte as the format lays them out.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "metadata/bytesource.h"

namespace velto::metadata::fixture {

inline std::string BigEndian(std::uint32_t value, int count) {
  std::string out;
  for (int i = count - 1; i >= 0; --i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
  return out;
}

inline std::string SyncSafe(std::uint32_t value) {
  std::string out;
  for (int shift : {21, 14, 7, 0}) out += static_cast<char>((value >> shift) & 0x7F);
  return out;
}

// A frame of the given version; flags are the two flag bytes of versions 2.3 and 2.4.
inline std::string Frame(int version, std::string_view id, std::string_view content,
                         std::uint16_t flags = 0) {
  auto size = static_cast<std::uint32_t>(content.size());
  std::string out(id);
  if (version == 2) {
    out += BigEndian(size, 3);
  } else {
    out += version == 4 ? SyncSafe(size) : BigEndian(size, 4);
    out += BigEndian(flags, 2);
  }
  out += content;
  return out;
}

// A text frame in ISO-8859-1: the encoding byte 0, then the text.
inline std::string Text(int version, std::string_view id, std::string_view text) {
  return Frame(version, id, std::string(1, '\0') + std::string(text));
}

// The header and the body, with the body's size in the header's 7-bit form.
inline std::string Tag(int version, std::string_view body, std::uint8_t flags = 0,
                       std::size_t padding = 16) {
  std::string out = "ID3";
  out += static_cast<char>(version);
  out += '\0';
  out += static_cast<char>(flags);
  out += SyncSafe(static_cast<std::uint32_t>(body.size() + padding));
  out += body;
  out += std::string(padding, '\0');
  return out;
}

inline MemorySource Source(const std::string& bytes) {
  return MemorySource(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
}

}  // namespace velto::metadata::fixture
