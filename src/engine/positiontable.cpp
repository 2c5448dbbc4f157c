// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/positiontable.h"

#include <algorithm>
#include <bit>

#include "platform/texthash.h"

namespace velto::engine {

std::size_t PositionTable::HashOf(std::string_view text) {
  return static_cast<std::size_t>(platform::HashText(text));
}

void PositionTable::Reset(std::size_t count) {
  const std::size_t size = count == 0 ? 0 : std::bit_ceil(2 * count);
  if (m_slots.size() < size) {
    m_slots.assign(size, Slot{});
  } else {
    std::fill(m_slots.begin(), m_slots.end(), Slot{});
  }
}

void PositionTable::Place(std::size_t hash, std::size_t position) {
  const std::size_t mask = m_slots.size() - 1;
  std::size_t i = hash & mask;
  while (m_slots[i].Position != 0) i = (i + 1) & mask;
  m_slots[i] = {static_cast<std::uint32_t>(position + 1), CheckOf(hash)};
}

}  // namespace velto::engine
