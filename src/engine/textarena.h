// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Copies of many short texts kept in large blocks: a run over a million files keeps a few
// hundred blocks for its paths instead of a million strings, each with a heap block of its own.
#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

namespace velto::engine {

class TextArena {
 public:
  // A copy of the text, followed by a NUL byte, that lives as long as the arena.
  std::string_view Keep(std::string_view text);

 private:
  std::vector<std::unique_ptr<char[]>> m_blocks;
  char* m_free = nullptr;
  std::size_t m_left = 0;
};

}  // namespace velto::engine
