// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An open-addressing table of positions in a sequence of texts kept elsewhere (a list's
// entries, a vector of paths), found by the texts' hashes: 8 bytes a slot and at most half the
// slots in use, where a hash set of strings takes a node, a copy and a bucket per text.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace velto::engine {

class PositionTable {
 public:
  static std::size_t HashOf(std::string_view text);

  // Empties the table and makes room for count positions.
  void Reset(std::size_t count);
  bool HasRoomFor(std::size_t count) const { return 2 * count <= m_slots.size(); }
  // Room for the position must have been made.
  void Place(std::size_t hash, std::size_t position);
  // Calls match(position) for the positions placed with a hash much like this one (the same
  // hash, or one of about four billion others) until it returns true; false when none did.
  template <class Match>
  bool Find(std::size_t hash, Match&& match) const {
    if (m_slots.empty()) return false;
    const std::size_t mask = m_slots.size() - 1;
    const std::uint32_t check = CheckOf(hash);
    for (std::size_t i = hash & mask; m_slots[i].Position != 0; i = (i + 1) & mask) {
      if (m_slots[i].Check == check && match(std::size_t{m_slots[i].Position} - 1)) return true;
    }
    return false;
  }

  // Calls f(position) for every position placed, in no order.
  template <class F>
  void ForEachPosition(F&& f) const {
    for (const Slot& slot : m_slots) {
      if (slot.Position != 0) f(std::size_t{slot.Position} - 1);
    }
  }

 private:
  struct Slot {
    // The position plus one; 0 is a free slot.
    std::uint32_t Position = 0;
    std::uint32_t Check = 0;
  };

  // Taken from other bits of the hash than those that choose the slot.
  static std::uint32_t CheckOf(std::size_t hash) {
    return static_cast<std::uint32_t>(static_cast<std::uint64_t>(hash) >> 32);
  }

  std::vector<Slot> m_slots;
};

}  // namespace velto::engine
