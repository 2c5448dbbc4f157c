#include "platform/collate.h"

#include <algorithm>
#include <cwchar>
#include <cwctype>
#include <numeric>

namespace velto::platform {
namespace {

// The lower-case wide character of each ASCII byte in the current locale, when every such byte
// stands for itself there (as in UTF-8 and the single-byte code pages), so that folding a name
// asks the locale only about its other bytes. A locale may fold ASCII letters its own way
// (Turkish I), so the table is asked for, not assumed.
struct AsciiFold {
  bool Valid = false;
  wchar_t Lower[128] = {};
};

AsciiFold CurrentAsciiFold() {
  AsciiFold fold;
  for (int c = 1; c < 128; ++c) {
    std::mbstate_t state{};
    wchar_t wc = 0;
    const char byte = static_cast<char>(c);
    if (std::mbrtowc(&wc, &byte, 1, &state) != 1 || wc != static_cast<wchar_t>(c)) return fold;
    fold.Lower[c] = static_cast<wchar_t>(std::towlower(static_cast<std::wint_t>(wc)));
  }
  fold.Valid = true;
  return fold;
}

// The text as lower-case wide characters. A byte that does not start a valid character of the
// locale's encoding becomes a private code of its own, so no name is ever lost or merged.
std::wstring FoldedKey(std::string_view text, const AsciiFold* ascii = nullptr) {
  std::wstring key;
  key.reserve(text.size());
  std::mbstate_t state{};
  std::size_t i = 0;
  while (i < text.size()) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if (ascii != nullptr && byte != 0 && byte < 128 && std::mbsinit(&state) != 0) {
      key.push_back(ascii->Lower[byte]);
      ++i;
      continue;
    }
    wchar_t wc = 0;
    const std::size_t n = std::mbrtowc(&wc, text.data() + i, text.size() - i, &state);
    if (n == 0 || n > text.size() - i) {
      key.push_back(static_cast<wchar_t>(0xF700 + byte));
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
std::wstring SortKey(std::string_view text, const AsciiFold* ascii) {
  const std::wstring folded = FoldedKey(text, ascii);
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
  const AsciiFold fold = CurrentAsciiFold();
  const AsciiFold* ascii = fold.Valid ? &fold : nullptr;
  std::vector<std::wstring> keys;
  keys.reserve(texts.size());
  for (const auto& t : texts) keys.push_back(SortKey(t, ascii));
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
