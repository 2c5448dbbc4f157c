// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/regexreplace.h"

#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include "engine/utf8text.h"

namespace velto::engine {

struct RegexReplace::Code {
  explicit Code(pcre2_code* code) : Compiled(code) {}
  ~Code() { pcre2_code_free(Compiled); }
  Code(const Code&) = delete;
  Code& operator=(const Code&) = delete;
  pcre2_code* Compiled;
};

namespace {

PCRE2_SPTR Units(std::string_view text) {
  return reinterpret_cast<PCRE2_SPTR>(text.data());
}

std::string MessageOf(int errorCode) {
  PCRE2_UCHAR buffer[256];
  if (pcre2_get_error_message(errorCode, buffer, sizeof buffer) < 0) return "unknown error";
  return reinterpret_cast<const char*>(buffer);
}

// Splits the replacement into literal texts and group references. A tag in angle brackets is
// copied whole, so "$" inside a tag stays the tag's. Returns false with error for a reference
// to a group the expression lacks.
bool ParsePieces(std::string_view replacement, const pcre2_code* code,
                 std::vector<ReplacementPiece>& pieces, std::string& error) {
  std::uint32_t groups = 0;
  pcre2_pattern_info(code, PCRE2_INFO_CAPTURECOUNT, &groups);
  std::string literal;
  auto addGroup = [&](int group) {
    if (!literal.empty()) pieces.push_back({std::move(literal), -1});
    literal.clear();
    pieces.push_back({{}, group});
  };
  for (std::size_t i = 0; i < replacement.size();) {
    const char c = replacement[i];
    if (c == '<') {
      const std::size_t close = replacement.find('>', i);
      const std::size_t end = close == std::string_view::npos ? replacement.size() : close + 1;
      literal.append(replacement.substr(i, end - i));
      i = end;
      continue;
    }
    const char next = i + 1 < replacement.size() ? replacement[i + 1] : '\0';
    if (c != '$' || (next != '$' && next != '{' && (next < '0' || next > '9'))) {
      literal += c;
      ++i;
      continue;
    }
    if (next == '$') {
      literal += '$';
      i += 2;
      continue;
    }
    std::string name;
    std::size_t end = i + 2;
    if (next == '{') {
      const std::size_t close = replacement.find('}', i + 2);
      if (close == std::string_view::npos) {
        error = "the replacement has \"${\" without \"}\"";
        return false;
      }
      name = std::string(replacement.substr(i + 2, close - i - 2));
      end = close + 1;
    } else {
      name = std::string(1, next);
    }
    int group = -1;
    if (!name.empty() && name.find_first_not_of("0123456789") == std::string::npos) {
      group = name.size() > 5 ? -1 : std::stoi(name);
    } else if (!name.empty()) {
      group = pcre2_substring_number_from_name(code, Units(name));
    }
    if (group < 0 || static_cast<std::uint32_t>(group) > groups) {
      error = "the replacement names the group \"" + name + "\", which the expression lacks";
      return false;
    }
    addGroup(group);
    i = end;
  }
  if (!literal.empty()) pieces.push_back({std::move(literal), -1});
  return true;
}

}  // namespace

std::optional<RegexReplace> RegexReplace::Compile(std::string_view expression, bool caseSensitive,
                                                  std::string_view replacement,
                                                  std::string& error) {
  std::uint32_t options = PCRE2_UTF | PCRE2_UCP | PCRE2_MATCH_INVALID_UTF;
  if (!caseSensitive) options |= PCRE2_CASELESS;
  int errorCode = 0;
  PCRE2_SIZE errorOffset = 0;
  pcre2_code* compiled = pcre2_compile(Units(expression), expression.size(), options, &errorCode,
                                       &errorOffset, nullptr);
  if (compiled == nullptr) {
    error = "Regular expression: " + MessageOf(errorCode) + " at character " +
            std::to_string(CharStarts(expression.substr(0, errorOffset)).size());
    return std::nullopt;
  }
  RegexReplace regex;
  regex.m_code = std::make_shared<const Code>(compiled);
  if (!ParsePieces(replacement, compiled, regex.m_pieces, error)) {
    error = "Regular expression: " + error;
    return std::nullopt;
  }
  return regex;
}

std::optional<std::string> RegexReplace::Apply(std::string_view text,
                                               const std::vector<std::string>& literals) const {
  const pcre2_code* code = m_code->Compiled;
  pcre2_match_data* data = pcre2_match_data_create_from_pattern(code, nullptr);
  std::string result;
  std::size_t done = 0;
  std::size_t from = 0;
  std::uint32_t flags = 0;
  bool failed = false;
  while (from <= text.size()) {
    const int rc = pcre2_match(code, Units(text), text.size(), from, flags, data, nullptr);
    if (rc == PCRE2_ERROR_NOMATCH) {
      if (flags == 0) break;
      // No non-empty match where the last one was empty: step over one character.
      if (from >= text.size()) break;
      from += CharLengthAt(text, from);
      flags = 0;
      continue;
    }
    if (rc < 0) {
      failed = true;
      break;
    }
    const PCRE2_SIZE* ovector = pcre2_get_ovector_pointer(data);
    const std::size_t begin = ovector[0];
    const std::size_t end = ovector[1];
    result.append(text.substr(done, begin - done));
    for (std::size_t p = 0; p < m_pieces.size(); ++p) {
      const int group = m_pieces[p].Group;
      if (group < 0) {
        result += literals[p];
      } else if (static_cast<std::size_t>(group) < static_cast<std::size_t>(rc) &&
                 ovector[2 * group] != PCRE2_UNSET) {
        const std::size_t groupBegin = ovector[2 * group];
        result.append(text.substr(groupBegin, ovector[2 * group + 1] - groupBegin));
      }
    }
    done = end;
    from = end;
    // After an empty match, the next match at the same place must not be empty again.
    flags = begin == end ? PCRE2_NOTEMPTY_ATSTART | PCRE2_ANCHORED : 0;
  }
  pcre2_match_data_free(data);
  if (failed) return std::nullopt;
  result.append(text.substr(done));
  return result;
}

}  // namespace velto::engine
