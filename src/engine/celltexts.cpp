#include "engine/celltexts.h"

#include <cstring>

namespace velto::engine {
namespace {

void AppendNumber(std::string& bytes, std::size_t value) {
  const auto number = static_cast<std::uint32_t>(value);
  bytes.append(reinterpret_cast<const char*>(&number), sizeof number);
}

std::string Packed(const std::vector<std::string_view>& texts) {
  std::string bytes;
  if (texts.empty()) return bytes;
  std::size_t total = 0;
  for (const std::string_view text : texts) total += text.size();
  bytes.reserve(4 * (texts.size() + 1) + total);
  AppendNumber(bytes, texts.size());
  std::size_t end = 0;
  for (const std::string_view text : texts) AppendNumber(bytes, end += text.size());
  for (const std::string_view text : texts) bytes.append(text);
  return bytes;
}

}  // namespace

CellTexts::CellTexts(std::initializer_list<std::string_view> texts)
    : m_bytes(Packed(std::vector<std::string_view>(texts))) {}

std::uint32_t CellTexts::NumberAt(std::size_t at) const {
  std::uint32_t number = 0;
  std::memcpy(&number, m_bytes.data() + 4 * at, sizeof number);
  return number;
}

std::size_t CellTexts::size() const {
  return m_bytes.empty() ? 0 : NumberAt(0);
}

const std::string_view CellTexts::operator[](std::size_t i) const {
  const std::size_t start = i == 0 ? 0 : NumberAt(i);
  const std::size_t texts = 4 * (size() + 1);
  return std::string_view(m_bytes).substr(texts + start, NumberAt(i + 1) - start);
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
