// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/celltexts.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace velto::engine {
namespace {

char* PutNumber(char* at, std::size_t value) {
  const auto number = static_cast<std::uint32_t>(value);
  std::memcpy(at, &number, sizeof number);
  return at + sizeof number;
}

std::unique_ptr<char[]> Packed(const std::vector<std::string_view>& texts) {
  if (texts.empty()) return nullptr;
  std::size_t total = 0;
  for (const std::string_view text : texts) total += text.size();
  auto bytes = std::make_unique_for_overwrite<char[]>(4 * (texts.size() + 1) + total);
  char* at = PutNumber(bytes.get(), texts.size());
  std::size_t end = 0;
  for (const std::string_view text : texts) at = PutNumber(at, end += text.size());
  for (const std::string_view text : texts) at = std::copy(text.begin(), text.end(), at);
  return bytes;
}

}  // namespace

CellTexts::CellTexts(std::initializer_list<std::string_view> texts)
    : m_bytes(Packed(std::vector<std::string_view>(texts))) {}

CellTexts::CellTexts(const CellTexts& other) {
  *this = other;
}

CellTexts& CellTexts::operator=(const CellTexts& other) {
  if (this == &other) return *this;
  if (other.empty()) {
    m_bytes.reset();
  } else {
    const std::size_t count = other.ByteCount();
    m_bytes = std::make_unique_for_overwrite<char[]>(count);
    std::memcpy(m_bytes.get(), other.m_bytes.get(), count);
  }
  return *this;
}

bool CellTexts::operator==(const CellTexts& other) const {
  const std::size_t count = ByteCount();
  return count == other.ByteCount() &&
         (count == 0 || std::memcmp(m_bytes.get(), other.m_bytes.get(), count) == 0);
}

std::uint32_t CellTexts::NumberAt(std::size_t at) const {
  std::uint32_t number = 0;
  std::memcpy(&number, m_bytes.get() + 4 * at, sizeof number);
  return number;
}

std::size_t CellTexts::ByteCount() const {
  const std::size_t count = size();
  return count == 0 ? 0 : 4 * (count + 1) + NumberAt(count);
}

std::size_t CellTexts::size() const {
  return empty() ? 0 : NumberAt(0);
}

const std::string_view CellTexts::operator[](std::size_t i) const {
  const std::size_t start = i == 0 ? 0 : NumberAt(i);
  const char* texts = m_bytes.get() + 4 * (size() + 1);
  return {texts + start, NumberAt(i + 1) - start};
}
const std::string_view CellTexts::at(std::size_t i) const {
  if (i >= size()) throw std::out_of_range("no such cell");
  return (*this)[i];
}

std::vector<std::string_view> CellTexts::Views() const {
  std::vector<std::string_view> views;
  const std::size_t count = size();
  views.reserve(count + 1);
  for (std::size_t i = 0; i < count; ++i) views.push_back((*this)[i]);
  return views;
}

void CellTexts::Set(std::size_t i, std::string_view text) {
  std::vector<std::string_view> views = Views();
  if (views.size() <= i) views.resize(i + 1);
  views[i] = text;
  // Packed into a new buffer: the text may be a view of this one.
  m_bytes = Packed(views);
}

void CellTexts::Assign(const std::vector<std::string_view>& texts) {
  m_bytes = Packed(texts);
}

void CellTexts::resize(std::size_t count) {
  if (count == size()) return;
  std::vector<std::string_view> views = Views();
  views.resize(count);
  m_bytes = Packed(views);
}

void CellTexts::erase(std::size_t i) {
  std::vector<std::string_view> views = Views();
  views.erase(views.begin() + static_cast<std::ptrdiff_t>(i));
  m_bytes = Packed(views);
}

bool CellTexts::operator==(const std::vector<std::string>& texts) const {
  if (texts.size() != size()) return false;
  for (std::size_t i = 0; i < texts.size(); ++i) {
    if ((*this)[i] != texts[i]) return false;
  }
  return true;
}

}  // namespace velto::engine
