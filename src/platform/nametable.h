// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The names of one folder with their dirent types, as FolderListings keeps them: the names stand
// one after the other in one block of text, each after its type byte, and an open-addressed table
// says where each starts. Listing a folder of thousands of names then grows a few blocks instead
// of allocating a node per name, and a look-up reads one or two slots.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace velto::platform {

class NameTable {
 public:
  // Adds the name with its type unless the table holds it already; false then.
  bool Add(std::string_view name, unsigned char type);
  // The name's type, or -1 when the table does not hold it.
  int TypeOf(std::string_view name) const;
  // Takes the name out; its type, or -1 when the table did not hold it.
  int Remove(std::string_view name);
  void Clear();

  // Calls visit(name) for each name, in no particular order, until it returns false.
  template <class Visit>
  void ForEach(Visit visit) const {
    for (const Slot& slot : m_slots) {
      if (slot.Length < kRemoved && !visit(NameOf(slot))) return;
    }
  }

 private:
  static constexpr std::uint32_t kEmpty = UINT32_MAX;
  static constexpr std::uint32_t kRemoved = UINT32_MAX - 1;

  struct Slot {
    std::size_t Offset = 0;
    std::uint32_t Length = kEmpty;
    std::uint32_t Hash = 0;
  };

  static std::uint32_t HashOf(std::string_view name);
  std::string_view NameOf(const Slot& slot) const {
    return {m_text.data() + slot.Offset, slot.Length};
  }
  // The slot that holds the name, or the empty slot where its search ended.
  std::size_t SlotOf(std::string_view name, std::uint32_t hash) const;
  void Grow(std::size_t count);

  std::string m_text;
  std::vector<Slot> m_slots;
  std::size_t m_count = 0;
  // Names plus the removed slots, which searches pass over until the next growth.
  std::size_t m_taken = 0;
};

}  // namespace velto::platform
