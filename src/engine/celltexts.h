// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The texts of a row's cells, one per column beyond the first, packed into one buffer: a row of
// a long list would otherwise hold a string of 32 bytes per column, most of them with a heap
// block of their own.
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace velto::engine {

class CellTexts {
 public:
  CellTexts() = default;
  CellTexts(std::initializer_list<std::string_view> texts);
  CellTexts(const CellTexts& other);
  CellTexts(CellTexts&&) noexcept = default;
  CellTexts& operator=(const CellTexts& other);
  CellTexts& operator=(CellTexts&&) noexcept = default;
  ~CellTexts() = default;

  std::size_t size() const;
  bool empty() const { return m_bytes == nullptr; }
  // The text of cell i, which must exist; valid until the cells change. Const, so that
  // "Cells[i] = text" does not compile: it would assign to the copy of a view.
  const std::string_view operator[](std::size_t i) const;
  // The same, or std::out_of_range when there is no cell i.
  const std::string_view at(std::size_t i) const;

  // Sets the text of cell i, adding empty cells before it as needed.
  void Set(std::size_t i, std::string_view text);
  // Replaces every text at once.
  void Assign(const std::vector<std::string_view>& texts);
  // Drops cells from the end, or adds empty ones.
  void resize(std::size_t count);
  void push_back(std::string_view text) { Set(size(), text); }
  void erase(std::size_t i);

  bool operator==(const CellTexts& other) const;
  bool operator==(const std::vector<std::string>& texts) const;

 private:
  std::vector<std::string_view> Views() const;
  std::uint32_t NumberAt(std::size_t at) const;
  std::size_t ByteCount() const;

  // The number of cells, the end of each text, then the texts; the numbers are 32 bits wide.
  // None without cells: a row costs a pointer until it has them.
  std::unique_ptr<char[]> m_bytes;
};

}  // namespace velto::engine
