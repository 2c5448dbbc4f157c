// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/shorttext.h"

#include <cstring>
#include <limits>
#include <stdexcept>

namespace velto::engine {

ShortText::ShortText(ShortText&& other) noexcept {
  std::memcpy(m_bytes, other.m_bytes, sizeof m_bytes);
  std::memset(other.m_bytes, 0, sizeof other.m_bytes);
}

ShortText& ShortText::operator=(const ShortText& other) {
  if (this != &other) *this = other.view();
  return *this;
}

ShortText& ShortText::operator=(ShortText&& other) noexcept {
  if (this != &other) {
    Free();
    std::memcpy(m_bytes, other.m_bytes, sizeof m_bytes);
    std::memset(other.m_bytes, 0, sizeof other.m_bytes);
  }
  return *this;
}

ShortText& ShortText::operator=(std::string_view text) {
  // The text may be a view of this one, so the new one is made before the old is freed.
  ShortText made(text);
  return *this = std::move(made);
}

std::string_view ShortText::view() const {
  if (!OnHeap()) return {m_bytes, static_cast<std::size_t>(m_bytes[kFlag])};
  std::uint32_t size = 0;
  std::memcpy(&size, m_bytes + sizeof(char*), sizeof size);
  return {HeapPointer(), size};
}

char* ShortText::HeapPointer() const {
  char* block = nullptr;
  std::memcpy(&block, m_bytes, sizeof block);
  return block;
}

void ShortText::Take(std::string_view text) {
  if (text.size() <= kInline) {
    std::memcpy(m_bytes, text.data(), text.size());
    m_bytes[kFlag] = static_cast<char>(text.size());
    return;
  }
  if (text.size() > std::numeric_limits<std::uint32_t>::max())
    throw std::length_error("text too long");
  char* block = new char[text.size()];
  std::memcpy(block, text.data(), text.size());
  const auto size = static_cast<std::uint32_t>(text.size());
  std::memcpy(m_bytes, &block, sizeof block);
  std::memcpy(m_bytes + sizeof block, &size, sizeof size);
  m_bytes[kFlag] = kOnHeap;
}

void ShortText::Free() noexcept {
  if (OnHeap()) delete[] HeapPointer();
  std::memset(m_bytes, 0, sizeof m_bytes);
}

}  // namespace velto::engine
