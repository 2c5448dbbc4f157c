// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/collate.h"

#include <langinfo.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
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
void FoldInto(std::string_view text, const AsciiFold* ascii, std::wstring& key) {
  key.clear();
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
}

std::wstring FoldedKey(std::string_view text, const AsciiFold* ascii = nullptr) {
  std::wstring key;
  FoldInto(text, ascii, key);
  return key;
}

int CompareKeys(const std::wstring& ka, std::string_view a, const std::wstring& kb,
                std::string_view b) {
  const int c = std::wcscoll(ka.c_str(), kb.c_str());
  if (c != 0) return c;
  return a.compare(b);
}

// The folded text transformed by the collation once, so that sorting compares plain arrays:
// two keys compare as wcscoll compares their texts. The folded text and the transformed one
// are made in the caller's buffers, which keep their room from one text to the next.
struct KeyBuffers {
  std::wstring Folded;
  std::wstring Transformed;
};

void AppendSortKey(std::string_view text, const AsciiFold* ascii, KeyBuffers& buffers,
                   std::wstring& keys) {
  FoldInto(text, ascii, buffers.Folded);
  std::wstring& out = buffers.Transformed;
  if (out.size() < buffers.Folded.size() * 4 + 8) out.resize(buffers.Folded.size() * 4 + 8);
  for (;;) {
    const std::size_t n = std::wcsxfrm(out.data(), buffers.Folded.c_str(), out.size());
    if (n < out.size()) {
      keys.append(out.data(), n);
      return;
    }
    out.resize(n + 1);
  }
}

// Whether the locale collates by character codes alone, as C and C.UTF-8 do. Then wcsxfrm
// copies a text and wcscoll compares the codes, so a text's key is its folded text, and texts
// that start with the same folder order as the rest of them orders.
bool CollatesByCode() {
#if defined(__GLIBC__)
  // The number of collation rules is a word kept where the item's text pointer would be.
  const char* item = nl_langinfo(_NL_COLLATE_NRULES);
  std::uint32_t rules = 0;
  std::memcpy(&rules, &item, sizeof rules);
  return rules == 0;
#else
  return false;
#endif
}

// Appends the code in UTF-8's form, extended to 31 bits: the bytes of two codes compare as
// the codes do, and so do the bytes of two runs of codes.
void AppendCode(std::uint32_t code, std::string& out) {
  if (code < 0x80) {
    out.push_back(static_cast<char>(code));
    return;
  }
  int tail = code < 0x800 ? 1 : code < 0x10000 ? 2 : code < 0x200000 ? 3 : code < 0x4000000 ? 4 : 5;
  static constexpr unsigned char kLead[] = {0, 0xC0, 0xE0, 0xF0, 0xF8, 0xFC};
  out.push_back(static_cast<char>(kLead[tail] | (code >> (6 * tail))));
  while (tail-- > 0) out.push_back(static_cast<char>(0x80 | ((code >> (6 * tail)) & 0x3F)));
}

// The folded text as the bytes of its codes, for a locale that collates by code: the keys of
// two texts compare as wcscoll compares their folded texts.
void AppendCodeKey(std::string_view text, const AsciiFold* ascii, std::string& keys) {
  if (ascii != nullptr) {
    // Most names are ASCII and fold to ASCII: their bytes fold through the table alone.
    const std::size_t start = keys.size();
    keys.resize(start + text.size());
    char* out = keys.data() + start;
    std::size_t plain = 0;
    for (; plain < text.size(); ++plain) {
      const auto byte = static_cast<unsigned char>(text[plain]);
      if (byte == 0 || byte >= 128 || ascii->Lower[byte] >= 128) break;
      out[plain] = static_cast<char>(ascii->Lower[byte]);
    }
    if (plain == text.size()) return;
    keys.resize(start);
  }
  for (const wchar_t c : FoldedKey(text, ascii)) AppendCode(static_cast<std::uint32_t>(c), keys);
}

// A text's key with the units that follow the part all keys share read as one number, so
// that most comparisons of a sort look at no key in memory.
struct Keyed {
  std::uint64_t Head = 0;
  std::size_t Start = 0;
  std::size_t Length = 0;
  std::size_t Text = 0;
};

// A key unit as a number that compares as the unit does in the key's compare: bytes unsigned,
// wide characters signed.
std::uint64_t UnitValue(char unit) {
  return static_cast<unsigned char>(unit);
}
std::uint64_t UnitValue(wchar_t unit) {
  return static_cast<std::uint32_t>(unit) ^ 0x80000000U;
}

// The first units of the key from offset on, a missing unit as 0: two heads that differ
// compare as their keys do, and keys with equal heads are compared in full.
template <class Char>
std::uint64_t HeadOf(std::basic_string_view<Char> key, std::size_t offset) {
  static_assert(sizeof(Char) <= 4);
  constexpr std::size_t kUnits = 8 / sizeof(Char);
  std::uint64_t head = 0;
  for (std::size_t i = offset; i < offset + kUnits; ++i) {
    head <<= 8 * sizeof(Char);
    if (i < key.size()) head |= UnitValue(key[i]);
  }
  return head;
}

// The positions of the texts ordered by their keys (all in one block, each ending where ends
// says), texts with equal keys by their bytes.
template <class Char>
std::vector<std::size_t> OrderByKeys(const std::vector<std::string_view>& texts,
                                     std::basic_string_view<Char> keys,
                                     const std::vector<std::size_t>& ends) {
  std::vector<Keyed> keyed(texts.size());
  for (std::size_t i = 0, start = 0; i < texts.size(); start = ends[i++]) {
    keyed[i].Start = start;
    keyed[i].Length = ends[i] - start;
    keyed[i].Text = i;
  }
  const auto keyOf = [&](const Keyed& k) { return keys.substr(k.Start, k.Length); };
  // The texts of one folder share their start, and so may their keys.
  const auto first = keyed.empty() ? std::basic_string_view<Char>() : keyOf(keyed[0]);
  std::size_t shared = first.size();
  for (const Keyed& k : keyed) {
    const auto key = keyOf(k);
    shared = std::min(shared, key.size());
    const auto end = first.begin() + static_cast<std::ptrdiff_t>(shared);
    shared = static_cast<std::size_t>(std::mismatch(first.begin(), end, key.begin()).first -
                                      first.begin());
  }
  for (Keyed& k : keyed) k.Head = HeadOf(keyOf(k), shared);
  std::sort(keyed.begin(), keyed.end(), [&](const Keyed& x, const Keyed& y) {
    if (x.Head != y.Head) return x.Head < y.Head;
    const int c = keyOf(x).substr(shared).compare(keyOf(y).substr(shared));
    return c != 0 ? c < 0 : texts[x.Text] < texts[y.Text];
  });
  std::vector<std::size_t> order;
  order.reserve(keyed.size());
  for (const Keyed& k : keyed) order.push_back(k.Text);
  return order;
}

// The positions of the texts in CompareNoCase's order.
std::vector<std::size_t> OrderNoCase(const std::vector<std::string_view>& texts) {
  const AsciiFold fold = CurrentAsciiFold();
  const AsciiFold* ascii = fold.Valid ? &fold : nullptr;
  std::vector<std::size_t> ends;
  ends.reserve(texts.size());
  if (!CollatesByCode()) {
    std::wstring keys;
    KeyBuffers buffers;
    for (const auto& t : texts) {
      AppendSortKey(t, ascii, buffers, keys);
      ends.push_back(keys.size());
    }
    return OrderByKeys(texts, std::wstring_view(keys), ends);
  }
  std::string keys;
  for (const auto& t : texts) {
    AppendCodeKey(t, ascii, keys);
    ends.push_back(keys.size());
  }
  return OrderByKeys(texts, std::string_view(keys), ends);
}

}  // namespace

int CompareNoCase(std::string_view a, std::string_view b) {
  return CompareKeys(FoldedKey(a), a, FoldedKey(b), b);
}

void SortNoCase(std::vector<std::string>& texts) {
  const std::vector<std::size_t> order =
      OrderNoCase(std::vector<std::string_view>(texts.begin(), texts.end()));
  std::vector<std::string> sorted;
  sorted.reserve(texts.size());
  for (const std::size_t i : order) sorted.push_back(std::move(texts[i]));
  texts = std::move(sorted);
}

void SortNamesNoCase(std::string_view folder, std::vector<std::string_view>& names) {
  std::vector<std::size_t> order;
  if (CollatesByCode()) {
    // The folder's key is the start of every path's key, and "/" ends it as a whole character.
    order = OrderNoCase(names);
  } else {
    std::string paths;
    std::vector<std::size_t> ends;
    ends.reserve(names.size());
    for (const auto& name : names) {
      paths += folder;
      paths += name;
      ends.push_back(paths.size());
    }
    std::vector<std::string_view> pathViews;
    pathViews.reserve(names.size());
    for (std::size_t i = 0, start = 0; i < ends.size(); start = ends[i++])
      pathViews.push_back(std::string_view(paths).substr(start, ends[i] - start));
    order = OrderNoCase(pathViews);
  }
  std::vector<std::string_view> sorted;
  sorted.reserve(names.size());
  for (const std::size_t i : order) sorted.push_back(names[i]);
  names = std::move(sorted);
}

}  // namespace velto::platform
