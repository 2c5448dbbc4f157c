#include "platform/collate.h"

#include <algorithm>
#include <cwchar>
#include <cwctype>
#include <numeric>

namespace velto::platform {
namespace {

// The text as lower-case wide characters. A byte that does not start a valid character of the
// locale's encoding becomes a private code of its own, so no name is ever lost or merged.
std::wstring FoldedKey(std::string_view text) {
  std::wstring key;
  key.reserve(text.size());
  std::mbstate_t state{};
  std::size_t i = 0;
  while (i < text.size()) {
    wchar_t wc = 0;
    const std::size_t n = std::mbrtowc(&wc, text.data() + i, text.size() - i, &state);
    if (n == 0 || n > text.size() - i) {
      key.push_back(static_cast<wchar_t>(0xF700 + static_cast<unsigned char>(text[i])));
      state = std::mbstate_t{};
      ++i;
      continue;
    }
    key.push_back(static_cast<wchar_t>(std::towlower(static_cast<std::wint_t>(wc))));
    i += n;
  }
  return key;
}

int CompareKeys(const std::wstring& ka, std::string_view a, const std::wstring& kb,
                std::string_view b) {
  const int c = std::wcscoll(ka.c_str(), kb.c_str());
  if (c != 0) return c;
  return a.compare(b);
}

// The folded text transformed by the collation once, so that sorting compares plain arrays:
// two keys compare as wcscoll compares their texts.
std::wstring SortKey(std::string_view text) {
  const std::wstring folded = FoldedKey(text);
  std::wstring key(folded.size() * 4 + 8, L'\0');
  std::size_t n = std::wcsxfrm(key.data(), folded.c_str(), key.size());
  if (n >= key.size()) {
    key.assign(n + 1, L'\0');
    n = std::wcsxfrm(key.data(), folded.c_str(), key.size());
  }
  key.resize(n);
  return key;
}

}  // namespace

int CompareNoCase(std::string_view a, std::string_view b) {
  return CompareKeys(FoldedKey(a), a, FoldedKey(b), b);
}

void SortNoCase(std::vector<std::string>& texts) {
  std::vector<std::wstring> keys;
  keys.reserve(texts.size());
  for (const auto& t : texts) keys.push_back(SortKey(t));
  std::vector<std::size_t> order(texts.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  std::sort(order.begin(), order.end(), [&](std::size_t x, std::size_t y) {
    const int c = keys[x].compare(keys[y]);
    return c != 0 ? c < 0 : texts[x] < texts[y];
  });
  std::vector<std::string> sorted;
  sorted.reserve(texts.size());
  for (const std::size_t i : order) sorted.push_back(std::move(texts[i]));
  texts = std::move(sorted);
}

}  // namespace velto::platform
