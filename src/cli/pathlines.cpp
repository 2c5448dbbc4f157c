// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/pathlines.h"

namespace velto::cli {

void PathLineSplitter::Take(std::string_view piece) {
  m_length += piece.size();
  if (m_tooLong) return;
  if (m_length > kMaxPathLine) {
    m_tooLong = true;
    std::string().swap(m_partial);
    return;
  }
  m_partial += piece;
}

bool ReadStreamLines(std::FILE* in, StreamLines& lines, bool nulSeparated) {
  PathLineSplitter splitter(nulSeparated);
  std::size_t count = 0;
  const auto keep = [&](std::string_view line, bool tooLong) {
    ++count;
    if (tooLong) lines.TooLong.push_back(count);
    lines.Text += line;
    lines.Text += nulSeparated ? '\0' : '\n';
  };
  char buffer[65536];
  std::size_t n = 0;
  while ((n = std::fread(buffer, 1, sizeof buffer, in)) > 0) {
    splitter.Feed(std::string_view(buffer, n), keep);
    if (splitter.Skipped() > kStreamLineGiveUp) {
      lines.GaveUpAt = count + 1;
      break;
    }
  }
  splitter.Finish(keep);
  return lines.GaveUpAt != 0 || !std::ferror(in);
}

std::optional<std::string> ReadAll(std::FILE* in) {
  std::string all;
  char buffer[65536];
  std::size_t n = 0;
  while ((n = std::fread(buffer, 1, sizeof buffer, in)) > 0) all.append(buffer, n);
  if (std::ferror(in)) return std::nullopt;
  return all;
}

}  // namespace velto::cli
