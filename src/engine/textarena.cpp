// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/textarena.h"

#include <algorithm>

namespace velto::engine {

std::string_view TextArena::Keep(std::string_view text) {
  constexpr std::size_t kBlockBytes = 1 << 16;
  const std::size_t needed = text.size() + 1;
  if (needed > m_left) {
    const std::size_t size = std::max(kBlockBytes, needed);
    m_blocks.push_back(std::make_unique_for_overwrite<char[]>(size));
    m_free = m_blocks.back().get();
    m_left = size;
  }
  char* const kept = std::copy(text.begin(), text.end(), m_free) - text.size();
  kept[text.size()] = '\0';
  m_free += needed;
  m_left -= needed;
  return {kept, text.size()};
}

}  // namespace velto::engine
