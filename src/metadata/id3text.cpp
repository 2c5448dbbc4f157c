// SPDX-License-Identifier: GPL-3.0-or-later
#include "metadata/id3text.h"

#include <cstddef>

namespace velto::metadata {
namespace {

bool IsBlank(char c) {
  return static_cast<unsigned char>(c) <= 32;
}

void AppendUtf8(std::string& out, char32_t code) {
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    out += static_cast<char>(0xC0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    out += static_cast<char>(0xE0 | (code >> 12));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (code >> 18));
    out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
}

bool IsContinuation(std::uint8_t b) {
  return (b & 0xC0) == 0x80;
}

// The length of the well-formed UTF-8 sequence at the start of bytes, or 0 when it is broken;
// incomplete is set when the bytes end inside what would otherwise be a valid sequence.
std::size_t Utf8SequenceLength(std::span<const std::uint8_t> bytes, bool& incomplete) {
  incomplete = false;
  std::uint8_t lead = bytes[0];
  std::size_t length = 0;
  std::uint8_t low = 0x80;
  std::uint8_t high = 0xBF;
  if (lead < 0x80) return 1;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return 0;
  }
  for (std::size_t i = 1; i < length; ++i) {
    if (i >= bytes.size()) {
      incomplete = true;
      return 0;
    }
    std::uint8_t b = bytes[i];
    if (i == 1 ? (b < low || b > high) : !IsContinuation(b)) return 0;
  }
  return length;
}

std::string DecodeUtf8(std::span<const std::uint8_t> bytes, bool cut) {
  std::string out;
  out.reserve(bytes.size());
  std::size_t i = 0;
  while (i < bytes.size()) {
    bool incomplete = false;
    std::size_t length = Utf8SequenceLength(bytes.subspan(i), incomplete);
    if (length == 0) {
      if (incomplete && cut) break;
      AppendUtf8(out, bytes[i]);
      ++i;
      continue;
    }
    out.append(reinterpret_cast<const char*>(bytes.data() + i), length);
    i += length;
  }
  return out;
}

std::string DecodeUtf16(std::span<const std::uint8_t> bytes, bool bigEndian, bool cut) {
  std::string out;
  out.reserve(bytes.size());
  std::size_t count = bytes.size() / 2;
  auto unit = [&](std::size_t k) -> char32_t {
    std::uint8_t a = bytes[2 * k];
    std::uint8_t b = bytes[2 * k + 1];
    return bigEndian ? static_cast<char32_t>((a << 8) | b) : static_cast<char32_t>((b << 8) | a);
  };
  for (std::size_t k = 0; k < count; ++k) {
    char32_t u = unit(k);
    // A byte-order mark may open every string of a frame that holds several.
    if (u == 0xFEFF || u == 0xFFFE) continue;
    if (u >= 0xD800 && u <= 0xDBFF) {
      if (k + 1 < count) {
        char32_t next = unit(k + 1);
        if (next >= 0xDC00 && next <= 0xDFFF) {
          AppendUtf8(out, 0x10000 + ((u - 0xD800) << 10) + (next - 0xDC00));
          ++k;
          continue;
        }
      } else if (cut) {
        break;
      }
      AppendUtf8(out, 0xFFFD);
    } else if (u >= 0xDC00 && u <= 0xDFFF) {
      AppendUtf8(out, 0xFFFD);
    } else {
      AppendUtf8(out, u);
    }
  }
  return out;
}

}  // namespace

std::string_view TrimTagText(std::string_view text) {
  std::size_t begin = 0;
  while (begin < text.size() && IsBlank(text[begin])) ++begin;
  return TrimTagTextRight(text.substr(begin));
}

std::string_view TrimTagTextRight(std::string_view text) {
  std::size_t end = text.size();
  while (end > 0 && IsBlank(text[end - 1])) --end;
  return text.substr(0, end);
}

std::string Latin1ToUtf8(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) AppendUtf8(out, static_cast<unsigned char>(c));
  return out;
}

std::string DecodeTagText(TextEncoding encoding, std::span<const std::uint8_t> bytes, bool cut) {
  switch (encoding) {
    case TextEncoding::Latin1:
      return Latin1ToUtf8({reinterpret_cast<const char*>(bytes.data()), bytes.size()});
    case TextEncoding::Utf16:
      if (bytes.size() >= 2 && bytes[0] == 0xFE && bytes[1] == 0xFF) {
        return DecodeUtf16(bytes.subspan(2), true, cut);
      }
      return DecodeUtf16(bytes, false, cut);
    case TextEncoding::Utf16BE:
      return DecodeUtf16(bytes, true, cut);
    case TextEncoding::Utf8:
      return DecodeUtf8(bytes, cut);
  }
  return {};
}

}  // namespace velto::metadata
