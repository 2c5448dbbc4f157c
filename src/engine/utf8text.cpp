// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/utf8text.h"

#include <algorithm>

namespace velto::engine {
namespace {

unsigned char ByteAt(std::string_view text, std::size_t i) {
  return static_cast<unsigned char>(text[i]);
}

bool InRange(std::string_view text, std::size_t i, unsigned char low, unsigned char high) {
  return i < text.size() && ByteAt(text, i) >= low && ByteAt(text, i) <= high;
}

// The characters of a text as views, for membership tests that must not match half a character.
std::vector<std::string_view> Chars(std::string_view text) {
  std::vector<std::string_view> chars;
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t length = CharLengthAt(text, i);
    chars.push_back(text.substr(i, length));
    i += length;
  }
  return chars;
}

// The second byte of å, æ and ø (after 0xC3) and of their capitals differ in bit 5 only.
bool IsNordicLetter(unsigned char second) {
  switch (second) {
    case 0xA5:
    case 0xA6:
    case 0xB8:
    case 0x85:
    case 0x86:
    case 0x98:
      return true;
    default:
      return false;
  }
}

// A copy of equal length in which the two spellings of every letter the case-insensitive
// search knows are the same bytes.
std::string Fold(std::string_view text) {
  std::string folded(text);
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t length = CharLengthAt(text, i);
    if (length == 1) {
      folded[i] = ToLowerAscii(text[i]);
    } else if (length == 2 && ByteAt(text, i) == 0xC3) {
      const unsigned char second = ByteAt(text, i + 1);
      if (second >= 0x80 && second <= 0x9E && second != 0x97) {
        folded[i + 1] = static_cast<char>(second + 0x20);
      }
    }
    i += length;
  }
  return folded;
}

}  // namespace

std::size_t CharLengthAt(std::string_view text, std::size_t i) {
  const unsigned char b = ByteAt(text, i);
  if (b < 0xC2 || b > 0xF4) return 1;
  if (b <= 0xDF) return InRange(text, i + 1, 0x80, 0xBF) ? 2 : 1;
  if (b <= 0xEF) {
    const unsigned char low = b == 0xE0 ? 0xA0 : 0x80;
    const unsigned char high = b == 0xED ? 0x9F : 0xBF;
    return InRange(text, i + 1, low, high) && InRange(text, i + 2, 0x80, 0xBF) ? 3 : 1;
  }
  const unsigned char low = b == 0xF0 ? 0x90 : 0x80;
  const unsigned char high = b == 0xF4 ? 0x8F : 0xBF;
  return InRange(text, i + 1, low, high) && InRange(text, i + 2, 0x80, 0xBF) &&
                 InRange(text, i + 3, 0x80, 0xBF)
             ? 4
             : 1;
}

std::vector<std::size_t> CharStarts(std::string_view text) {
  std::vector<std::size_t> starts;
  starts.reserve(text.size() + 1);
  for (std::size_t i = 0; i < text.size(); i += CharLengthAt(text, i)) starts.push_back(i);
  starts.push_back(text.size());
  return starts;
}

std::string EraseChars(std::string_view text, std::size_t start, std::size_t count) {
  const auto starts = CharStarts(text);
  const std::size_t length = starts.size() - 1;
  if (start < 1 || start > length || count == 0) return std::string(text);
  const std::size_t first = starts[start - 1];
  const std::size_t last = starts[std::min(length, start - 1 + std::min(count, length))];
  std::string result(text.substr(0, first));
  result += text.substr(last);
  return result;
}

std::string InsertBeforeChar(std::string_view text, std::size_t position, std::string_view value) {
  const auto starts = CharStarts(text);
  const std::size_t at = starts[std::clamp<std::size_t>(position, 1, starts.size()) - 1];
  std::string result(text.substr(0, at));
  result += value;
  result += text.substr(at);
  return result;
}

char ToUpperAscii(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c;
}
char ToLowerAscii(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c;
}

std::string UpperAscii(std::string_view text) {
  std::string result(text);
  for (char& c : result) c = ToUpperAscii(c);
  return result;
}

std::string LowerAscii(std::string_view text) {
  std::string result(text);
  for (char& c : result) c = ToLowerAscii(c);
  return result;
}

std::string InvertCase(std::string_view text) {
  std::string result(text);
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t length = CharLengthAt(text, i);
    const char c = text[i];
    if (length == 1) {
      result[i] = c >= 'a' && c <= 'z' ? ToUpperAscii(c) : ToLowerAscii(c);
    } else if (length == 2 && ByteAt(text, i) == 0xC3 && IsNordicLetter(ByteAt(text, i + 1))) {
      result[i + 1] = static_cast<char>(ByteAt(text, i + 1) ^ 0x20);
    }
    i += length;
  }
  return result;
}

std::string CaseFirstLetters(std::string_view text, std::string_view separators, bool upper,
                             bool everyWord) {
  std::string result(text);
  const auto separatorChars = Chars(separators);
  bool atWordStart = true;
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t length = CharLengthAt(text, i);
    if (atWordStart && length == 1)
      result[i] = upper ? ToUpperAscii(text[i]) : ToLowerAscii(text[i]);
    if (!everyWord) break;
    const std::string_view current = text.substr(i, length);
    atWordStart =
        std::find(separatorChars.begin(), separatorChars.end(), current) != separatorChars.end();
    i += length;
  }
  return result;
}

std::string ReplaceText(std::string_view text, std::string_view find, std::string_view value,
                        bool caseSensitive, std::size_t maxSize) {
  if (find.empty() || text.size() < find.size()) return std::string(text);
  std::vector<char> isStart(text.size() + 1, 0);
  for (std::size_t start : CharStarts(text)) isStart[start] = 1;
  const std::string foldedText = caseSensitive ? std::string() : Fold(text);
  const std::string foldedFind = caseSensitive ? std::string() : Fold(find);
  const std::string_view haystack = caseSensitive ? text : std::string_view(foldedText);
  const std::string_view needle = caseSensitive ? find : std::string_view(foldedFind);
  std::string result;
  result.reserve(text.size());
  std::size_t done = 0;
  for (std::size_t from = 0; result.size() <= maxSize;) {
    const std::size_t hit = haystack.find(needle, from);
    if (hit == std::string_view::npos) break;
    if (!isStart[hit] || !isStart[hit + needle.size()]) {
      from = hit + 1;
      continue;
    }
    result += text.substr(done, hit - done);
    result += value;
    done = from = hit + needle.size();
  }
  result += text.substr(done);
  return result;
}

}  // namespace velto::engine
