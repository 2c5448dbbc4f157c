// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/textlines.h"

namespace velto::engine {

std::vector<std::string> SplitLines(std::string_view text) {
  std::vector<std::string> lines;
  std::size_t begin = 0;
  while (begin < text.size()) {
    std::size_t end = begin;
    while (end < text.size() && text[end] != '\r' && text[end] != '\n') ++end;
    lines.emplace_back(text.substr(begin, end - begin));
    if (end < text.size() && text[end++] == '\r' && end < text.size() && text[end] == '\n') ++end;
    begin = end;
  }
  return lines;
}

}  // namespace velto::engine
