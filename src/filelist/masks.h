// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// File masks of the Add Directories command: "*" any run, "?" one character, "[a-z]" and
// "[!a-z]" sets; the whole name must match, letters compared without regard to case; "*.*"
// alone matches every name, a dot or not. Names are
// UTF-8; a byte that is not valid UTF-8 counts as one character.
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace velto::filelist {

struct MaskError {
  std::string Mask;
  // 1-based position in the mask at which the fault was found.
  int Position = 0;
  // "'%s' is an invalid mask at (%d)" with the mask and the position.
  std::string Message() const;
};

class Mask {
 public:
  static std::variant<Mask, MaskError> Parse(std::string_view text);
  bool Matches(std::string_view name) const;

 private:
  enum class ElementKind { Literal, AnyOne, AnyRun, Set };
  struct Range {
    char32_t Low;
    char32_t High;
  };
  struct Element {
    ElementKind Kind = ElementKind::Literal;
    char32_t Char = 0;
    bool Inverted = false;
    std::vector<Range> Ranges;
  };
  bool ElementMatches(const Element& e, char32_t c) const;
  // Whether the character at byte offset i matches the element; i moves past it.
  bool CharMatches(const Element& e, std::string_view name, std::size_t& i) const;

  std::vector<Element> m_elements;
};

// The masks of a mask text as Add Directories takes them: an empty text is "*.*"; each piece
// between ";" separators is one mask exactly as typed, an empty piece included.
std::vector<std::string> SplitMasks(std::string_view text);

// Parses every mask; the first invalid one is returned as the error.
std::variant<std::vector<Mask>, MaskError> ParseMasks(const std::vector<std::string>& masks);

}  // namespace velto::filelist
