// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A text of 16 bytes, half of a std::string: up to 15 bytes are held in place, a longer text in
// a heap block of its exact size. Every entry of a list holds one, so the half counts.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace velto::engine {

class ShortText {
 public:
  ShortText() noexcept = default;
  explicit ShortText(std::string_view text) { Take(text); }
  ShortText(const ShortText& other) { Take(other.view()); }
  ShortText(ShortText&& other) noexcept;
  ShortText& operator=(const ShortText& other);
  ShortText& operator=(ShortText&& other) noexcept;
  ShortText& operator=(std::string_view text);
  ~ShortText() { Free(); }

  std::string_view view() const;
  operator std::string_view() const { return view(); }
  std::size_t size() const { return view().size(); }
  bool empty() const { return m_bytes[kFlag] == 0; }

  friend bool operator==(const ShortText& a, std::string_view b) { return a.view() == b; }

 private:
  static constexpr std::size_t kInline = 15;
  static constexpr std::size_t kFlag = 15;
  // In the last byte: the length of a text held in place, or kOnHeap.
  static constexpr char kOnHeap = '\x7f';

  bool OnHeap() const { return m_bytes[kFlag] == kOnHeap; }
  char* HeapPointer() const;
  // Copies text in; the old text must be freed already.
  void Take(std::string_view text);
  void Free() noexcept;

  // Held in place: the bytes, then the length in the last byte. On the heap: the block's address,
  // its length as 32 bits, kOnHeap in the last byte.
  char m_bytes[16] = {};
};

}  // namespace velto::engine
