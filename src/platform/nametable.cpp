// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/nametable.h"

#include "platform/texthash.h"

namespace velto::platform {

std::uint32_t NameTable::HashOf(std::string_view name) {
  return static_cast<std::uint32_t>(HashText(name));
}

std::size_t NameTable::SlotOf(std::string_view name, std::uint32_t hash) const {
  const std::size_t mask = m_slots.size() - 1;
  for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
    const Slot& slot = m_slots[i];
    if (slot.Length == kEmpty) return i;
    if (slot.Hash == hash && slot.Length == name.size() && NameOf(slot) == name) return i;
  }
}

bool NameTable::Add(std::string_view name, unsigned char type) {
  // At most three slots in four taken, so that every search meets an empty slot soon.
  if ((m_taken + 1) * 4 > m_slots.size() * 3) Grow(m_count + 1);
  const std::uint32_t hash = HashOf(name);
  Slot& slot = m_slots[SlotOf(name, hash)];
  if (slot.Length != kEmpty) return false;
  m_text.push_back(static_cast<char>(type));
  slot = {m_text.size(), static_cast<std::uint32_t>(name.size()), hash};
  m_text.append(name);
  ++m_count;
  ++m_taken;
  return true;
}

int NameTable::TypeOf(std::string_view name) const {
  if (m_count == 0) return -1;
  const Slot& slot = m_slots[SlotOf(name, HashOf(name))];
  return slot.Length == kEmpty ? -1 : static_cast<unsigned char>(m_text[slot.Offset - 1]);
}

int NameTable::Remove(std::string_view name) {
  if (m_count == 0) return -1;
  Slot& slot = m_slots[SlotOf(name, HashOf(name))];
  if (slot.Length == kEmpty) return -1;
  const int type = static_cast<unsigned char>(m_text[slot.Offset - 1]);
  slot.Length = kRemoved;
  --m_count;
  return type;
}

void NameTable::Clear() {
  *this = NameTable();
}

void NameTable::Grow(std::size_t count) {
  std::size_t size = 16;
  while (count * 2 > size) size *= 2;
  std::vector<Slot> old(size);
  old.swap(m_slots);
  const std::size_t mask = size - 1;
  for (const Slot& slot : old) {
    if (slot.Length >= kRemoved) continue;
    std::size_t i = slot.Hash & mask;
    while (m_slots[i].Length != kEmpty) i = (i + 1) & mask;
    m_slots[i] = slot;
  }
  m_taken = m_count;
}

}  // namespace velto::platform
