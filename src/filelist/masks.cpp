// SPDX-License-Identifier: GPL-3.0-or-later
#include "filelist/masks.h"

#include <cstdio>
#include <cwctype>

namespace velto::filelist {
namespace {

// A mask with more elements than this after its first "*" is refused.
constexpr int kMaxElementsAfterStar = 30;

// Decodes one UTF-8 character at text[i] and advances i; a malformed byte stands for itself.
char32_t NextChar(std::string_view text, std::size_t& i) {
  const auto b0 = static_cast<unsigned char>(text[i]);
  int length = 0;
  char32_t c = 0;
  if (b0 < 0x80) {
    ++i;
    return b0;
  } else if ((b0 & 0xE0) == 0xC0 && b0 >= 0xC2) {
    length = 2;
    c = b0 & 0x1F;
  } else if ((b0 & 0xF0) == 0xE0) {
    length = 3;
    c = b0 & 0x0F;
  } else if ((b0 & 0xF8) == 0xF0 && b0 <= 0xF4) {
    length = 4;
    c = b0 & 0x07;
  }
  if (length == 0 || i + length > text.size()) {
    ++i;
    return 0xDC00 + b0;
  }
  for (int k = 1; k < length; ++k) {
    const auto b = static_cast<unsigned char>(text[i + k]);
    if ((b & 0xC0) != 0x80) {
      ++i;
      return 0xDC00 + b0;
    }
    c = (c << 6) | (b & 0x3F);
  }
  i += length;
  return c;
}

char32_t Fold(char32_t c) {
  if (c >= 'A' && c <= 'Z') return c + 32;
  if (c < 0x80 || (c >= 0xDC00 && c <= 0xDCFF)) return c;
  return static_cast<char32_t>(std::towlower(static_cast<std::wint_t>(c)));
}

std::u32string Decode(std::string_view text) {
  std::u32string out;
  out.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) out.push_back(NextChar(text, i));
  return out;
}

}  // namespace

std::string MaskError::Message() const {
  char position[16];
  std::snprintf(position, sizeof position, "%d", Position);
  return "'" + Mask + "' is an invalid mask at (" + position + ")";
}

std::variant<Mask, MaskError> Mask::Parse(std::string_view text) {
  Mask mask;
  // "*.*" stands for every name, as users of the mask expect: a folder's README, Makefile and
  // scripts are files of it too.
  if (text == "*.*") {
    Element any;
    any.Kind = ElementKind::AnyRun;
    mask.m_elements.push_back(std::move(any));
    return mask;
  }
  const std::u32string chars = Decode(text);
  bool afterStar = false;
  bool seenStar = false;
  int elementsAfterStar = 0;
  std::size_t i = 0;
  while (i < chars.size()) {
    const int position = static_cast<int>(i) + 1;
    Element e;
    const char32_t c = chars[i];
    if (c == '*') {
      e.Kind = ElementKind::AnyRun;
      ++i;
    } else if (c == '?') {
      ++i;
      // "*?" is the same as "*": the run already takes any character.
      if (afterStar) continue;
      e.Kind = ElementKind::AnyOne;
    } else if (c == '[') {
      e.Kind = ElementKind::Set;
      ++i;
      if (i < chars.size() && chars[i] == '!') {
        e.Inverted = true;
        ++i;
      }
      bool closed = false;
      bool first = true;
      while (i < chars.size()) {
        const char32_t s = chars[i];
        if (s == ']') {
          closed = true;
          ++i;
          break;
        }
        if (s == '-' && first) return MaskError{std::string(text), static_cast<int>(i) + 1};
        first = false;
        if (i + 2 < chars.size() && chars[i + 1] == '-' && chars[i + 2] != ']') {
          e.Ranges.push_back({Fold(s), Fold(chars[i + 2])});
          i += 3;
        } else {
          e.Ranges.push_back({Fold(s), Fold(s)});
          ++i;
        }
      }
      if (!closed) return MaskError{std::string(text), static_cast<int>(chars.size()) + 1};
    } else {
      e.Char = Fold(c);
      ++i;
    }
    if (seenStar && ++elementsAfterStar > kMaxElementsAfterStar) {
      return MaskError{std::string(text), position};
    }
    if (e.Kind == ElementKind::AnyRun) {
      seenStar = true;
      if (afterStar) continue;
      afterStar = true;
    } else {
      afterStar = false;
    }
    mask.m_elements.push_back(std::move(e));
  }
  return mask;
}

bool Mask::ElementMatches(const Element& e, char32_t c) const {
  switch (e.Kind) {
    case ElementKind::Literal:
      return Fold(c) == e.Char;
    case ElementKind::AnyOne:
      return true;
    case ElementKind::Set: {
      const char32_t f = Fold(c);
      bool in = false;
      for (const auto& r : e.Ranges) {
        if (f >= r.Low && f <= r.High) {
          in = true;
          break;
        }
      }
      return in != e.Inverted;
    }
    case ElementKind::AnyRun:
      break;
  }
  return false;
}

bool Mask::CharMatches(const Element& e, std::string_view name, std::size_t& i) const {
  // Most names are ASCII, and most mask elements plain characters.
  const auto byte = static_cast<unsigned char>(name[i]);
  if (byte < 0x80 && e.Kind == ElementKind::Literal) {
    ++i;
    return Fold(byte) == e.Char;
  }
  return ElementMatches(e, NextChar(name, i));
}

bool Mask::Matches(std::string_view name) const {
  if (m_elements.empty()) return false;
  // Greedy walk that remembers the last "*" and retries from one character further on. The
  // positions are byte offsets at character starts; each character is decoded where it is
  // looked at, so a match allocates nothing.
  std::size_t e = 0;
  std::size_t c = 0;
  std::size_t starElement = std::string::npos;
  std::size_t starChar = 0;
  while (c < name.size()) {
    std::size_t next = c;
    if (e < m_elements.size() && m_elements[e].Kind == ElementKind::AnyRun) {
      starElement = e++;
      starChar = c;
    } else if (e < m_elements.size() && CharMatches(m_elements[e], name, next)) {
      ++e;
      c = next;
    } else if (starElement != std::string::npos) {
      e = starElement + 1;
      NextChar(name, starChar);
      c = starChar;
    } else {
      return false;
    }
  }
  while (e < m_elements.size() && m_elements[e].Kind == ElementKind::AnyRun) ++e;
  return e == m_elements.size();
}

std::vector<std::string> SplitMasks(std::string_view text) {
  std::string all(text.empty() ? std::string_view("*.*") : text);
  if (all.back() != ';') all.push_back(';');
  std::vector<std::string> masks;
  std::size_t start = 0;
  for (std::size_t i = 0; i < all.size(); ++i) {
    if (all[i] == ';') {
      masks.push_back(all.substr(start, i - start));
      start = i + 1;
    }
  }
  return masks;
}

std::variant<std::vector<Mask>, MaskError> ParseMasks(const std::vector<std::string>& masks) {
  std::vector<Mask> parsed;
  parsed.reserve(masks.size());
  for (const auto& text : masks) {
    auto result = Mask::Parse(text);
    if (auto* error = std::get_if<MaskError>(&result)) return *error;
    parsed.push_back(std::move(std::get<Mask>(result)));
  }
  return parsed;
}

}  // namespace velto::filelist
