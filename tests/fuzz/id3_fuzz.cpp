// SPDX-License-Identifier: GPL-3.0-or-later
// Both ID3 readers on arbitrary bytes seen as a whole file: they must never read outside it,
// and every text they return must be valid UTF-8.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "metadata/id3text.h"
#include "metadata/id3v1.h"
#include "metadata/id3v2.h"

namespace {

bool ValidUtf8(const std::string& text) {
  std::size_t i = 0;
  while (i < text.size()) {
    auto lead = static_cast<unsigned char>(text[i]);
    std::size_t length = lead < 0x80   ? 1
                         : lead < 0xC2 ? 0
                         : lead < 0xE0 ? 2
                         : lead < 0xF0 ? 3
                         : lead < 0xF5 ? 4
                                       : 0;
    if (length == 0 || i + length > text.size()) return false;
    char32_t code = length == 1 ? lead : lead & (0x7F >> length);
    for (std::size_t k = 1; k < length; ++k) {
      auto b = static_cast<unsigned char>(text[i + k]);
      if ((b & 0xC0) != 0x80) return false;
      code = (code << 6) | (b & 0x3F);
    }
    constexpr char32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
    if (code < kLeast[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
      return false;
    }
    i += length;
  }
  return true;
}

void Check(const std::string& text) {
  if (!ValidUtf8(text)) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace velto::metadata;
  std::span<const std::uint8_t> bytes(data, size);
  MemorySource source(bytes);

  TID3v2 v2;
  v2.Read(source);
  if (v2.TagSize > size) __builtin_trap();
  for (const std::string* text :
       {&v2.Title, &v2.Artist, &v2.Album, &v2.Year, &v2.Genre, &v2.Comment}) {
    Check(*text);
  }

  TID3v1 v1;
  v1.Read(source);
  for (const std::string* text : {&v1.Title, &v1.Artist, &v1.Album, &v1.Year, &v1.Comment}) {
    Check(*text);
  }

  for (int encoding = 0; encoding < 4; ++encoding) {
    for (bool cut : {false, true}) {
      Check(DecodeTagText(static_cast<TextEncoding>(encoding), bytes, cut));
    }
  }
  return 0;
}
