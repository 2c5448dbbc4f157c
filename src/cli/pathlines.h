// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The lines of a --paths-from input, fed a block at a time and split as
// filelist::ForEachPathLine splits a text (lines end in CR LF, CR or LF), or, NUL-separated,
// at NUL bytes alone, so that a path may hold any other byte. A line longer than
// PATH_MAX bytes names no path the list takes: once it passes that length its bytes are no
// longer kept but counted up to its end, so an input without line ends (/dev/zero) costs no more
// memory than one path. Whether to read on through such a line is the reader's choice.
#include <algorithm>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velto::cli {

inline constexpr std::size_t kMaxPathLine = PATH_MAX;

class PathLineSplitter {
 public:
  explicit PathLineSplitter(bool nulSeparated = false) : m_nulSeparated(nulSeparated) {}
  // Calls f(line, tooLong) for each line that ends in block; a line too long comes as an empty
  // view with tooLong set.
  template <class F>
  void Feed(std::string_view block, const F& f);
  // The last line, when the input ends without a line end.
  template <class F>
  void Finish(const F& f);
  // The bytes of the unfinished line that were counted and not kept: 0 unless it is too long.
  std::uint64_t Skipped() const { return m_tooLong ? m_length : 0; }

 private:
  template <class F>
  void EndLine(std::string_view piece, const F& f);
  void Take(std::string_view piece);

  const bool m_nulSeparated;
  // The start of the unfinished line, while it is short enough to be a path.
  std::string m_partial;
  std::uint64_t m_length = 0;
  bool m_tooLong = false;
  // The last block ended in a CR, which a LF at the start of the next one joins.
  bool m_afterCr = false;
};

template <class F>
void PathLineSplitter::Feed(std::string_view block, const F& f) {
  if (block.empty()) return;
  std::size_t start = 0;
  if (m_nulSeparated) {
    for (std::size_t end = block.find('\0'); end != std::string_view::npos;
         end = block.find('\0', start)) {
      EndLine(block.substr(start, end - start), f);
      start = end + 1;
    }
    if (start < block.size()) Take(block.substr(start));
    return;
  }
  if (m_afterCr && block.front() == '\n') start = 1;
  m_afterCr = false;
  // The next LF and the next CR at or after start, each searched for again only once passed.
  std::size_t nextLf = block.find('\n', start);
  std::size_t nextCr = block.find('\r', start);
  while (start < block.size()) {
    if (nextLf < start) nextLf = block.find('\n', start);
    if (nextCr < start) nextCr = block.find('\r', start);
    const std::size_t end = std::min(nextLf, nextCr);
    if (end == std::string_view::npos) break;
    EndLine(block.substr(start, end - start), f);
    start = end + 1;
    if (block[end] == '\r') {
      if (start == block.size()) m_afterCr = true;
      if (start < block.size() && block[start] == '\n') ++start;
    }
  }
  if (start < block.size()) Take(block.substr(start));
}

template <class F>
void PathLineSplitter::Finish(const F& f) {
  if (m_length != 0) EndLine({}, f);
  m_afterCr = false;
}

template <class F>
void PathLineSplitter::EndLine(std::string_view piece, const F& f) {
  if (m_length == 0 && piece.size() <= kMaxPathLine) {
    f(piece, false);
    return;
  }
  Take(piece);
  if (m_tooLong)
    f(std::string_view(), true);
  else
    f(std::string_view(m_partial), false);
  m_partial.clear();
  m_length = 0;
  m_tooLong = false;
}

// A stream (standard input, a pipe, a device) read once, its lines kept in one text with a LF
// after each (a NUL, when they were NUL-separated); a line too long is kept as an empty one and
// its number noted, counted from 1.
struct StreamLines {
  std::string Text;
  std::vector<std::size_t> TooLong;
  // The number of the line that ran on past kStreamLineGiveUp bytes, after which nothing more
  // was read; 0 when the stream was read to its end.
  std::size_t GaveUpAt = 0;
};

// A line that has gone on this long without a line end is taken for an input that is no list
// of paths and may never end (/dev/zero, a pipe from one).
inline constexpr std::uint64_t kStreamLineGiveUp = std::uint64_t{16} << 20;

// False when a read failed.
bool ReadStreamLines(std::FILE* in, StreamLines& lines, bool nulSeparated = false);

// The whole of a stream; nothing when a read failed.
std::optional<std::string> ReadAll(std::FILE* in);

}  // namespace velto::cli
