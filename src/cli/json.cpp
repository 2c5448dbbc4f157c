// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/json.h"

#include <cstdio>

#include "engine/utf8text.h"

namespace velto::cli {
namespace {

// The length of the valid UTF-8 character at text[i], or 0. Overlong forms and surrogates are
// not valid, so every string written is valid UTF-8.
std::size_t Utf8Length(std::string_view text, std::size_t i) {
  const std::size_t n = engine::CharLengthAt(text, i);
  return n > 1 ? n : 0;
}

// A byte that stands for itself in a JSON string.
bool IsPlain(unsigned char c) {
  return c >= 0x20 && c < 0x7F && c != '"' && c != '\\';
}

}  // namespace

std::string JsonQuote(std::string_view text) {
  std::string out;
  AppendJsonQuoted(out, text);
  return out;
}

void AppendJsonQuoted(std::string& out, std::string_view text) {
  out.push_back('"');
  std::size_t i = 0;
  while (i < text.size()) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (IsPlain(c)) {
      // A run of plain bytes at once.
      std::size_t end = i + 1;
      while (end < text.size() && IsPlain(static_cast<unsigned char>(text[end]))) ++end;
      out.append(text.substr(i, end - i));
      i = end;
      continue;
    }
    if (c == '"' || c == '\\') {
      out.push_back('\\');
      out.push_back(static_cast<char>(c));
    } else if (c == '\n') {
      out += "\\n";
    } else if (c == '\r') {
      out += "\\r";
    } else if (c == '\t') {
      out += "\\t";
    } else if (c < 0x20 || c == 0x7F) {
      char buffer[8];
      std::snprintf(buffer, sizeof buffer, "\\u%04x", c);
      out += buffer;
    } else if (c >= 0x80) {
      const std::size_t n = Utf8Length(text, i);
      if (n == 0) {
        // Not the character of the same number, which would read back as valid UTF-8.
        char buffer[8];
        std::snprintf(buffer, sizeof buffer, "\\udc%02x", c);
        out += buffer;
      } else {
        out.append(text.substr(i, n));
        i += n;
        continue;
      }
    }
    ++i;
  }
  out.push_back('"');
}

std::string IsoDateTime(platform::DateTime value) {
  const auto p = platform::DecodeDateTime(value);
  char buffer[40];
  std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02dT%02d:%02d:%02d.%03d", p.Year, p.Month, p.Day,
                p.Hour, p.Minute, p.Second, p.Millisecond);
  return buffer;
}

}  // namespace velto::cli
