// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/unicodecase.h"

#include <unicode/locid.h>
#include <unicode/translit.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/utf8text.h"

namespace velto::engine {
namespace {

bool IsValidCharAt(std::string_view text, std::size_t i, std::size_t length) {
  return length > 1 || static_cast<unsigned char>(text[i]) < 0x80;
}

std::string ToUtf8(const icu::UnicodeString& text) {
  std::string out;
  text.toUTF8String(out);
  return out;
}

// Applies change to each run of valid UTF-8 and copies every invalid byte as it stands, so a
// name in another encoding is never mangled into replacement characters.
template <typename Change>
std::string ForValidRuns(std::string_view text, Change change) {
  std::string result;
  result.reserve(text.size());
  std::size_t runStart = 0;
  auto flush = [&](std::size_t end) {
    if (end > runStart) {
      result += change(icu::UnicodeString::fromUTF8(
          icu::StringPiece(text.data() + runStart, static_cast<int32_t>(end - runStart))));
    }
  };
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t length = CharLengthAt(text, i);
    if (!IsValidCharAt(text, i, length)) {
      flush(i);
      result += text[i];
      runStart = i + 1;
    }
    i += length;
  }
  flush(text.size());
  return result;
}

std::string OneCharCase(std::string_view c, bool upper) {
  icu::UnicodeString u =
      icu::UnicodeString::fromUTF8(icu::StringPiece(c.data(), static_cast<int32_t>(c.size())));
  return ToUtf8(upper ? u.toUpper(icu::Locale::getRoot()) : u.toLower(icu::Locale::getRoot()));
}

}  // namespace

std::string UpperAllLetters(std::string_view text) {
  return ForValidRuns(
      text, [](icu::UnicodeString u) { return ToUtf8(u.toUpper(icu::Locale::getRoot())); });
}

std::string LowerAllLetters(std::string_view text) {
  return ForValidRuns(
      text, [](icu::UnicodeString u) { return ToUtf8(u.toLower(icu::Locale::getRoot())); });
}

std::string FoldAllLetters(std::string_view text) {
  return ForValidRuns(text, [](const icu::UnicodeString& u) {
    icu::UnicodeString folded;
    for (int32_t i = 0; i < u.length(); i = u.moveIndex32(i, 1)) {
      folded.append(u_foldCase(u.char32At(i), U_FOLD_CASE_DEFAULT));
    }
    return ToUtf8(folded);
  });
}

std::string InvertAllLetters(std::string_view text) {
  // Runs of letters of one case change together, so the final sigma of a run comes out right.
  return ForValidRuns(text, [](const icu::UnicodeString& u) {
    std::string out;
    int32_t runStart = 0;
    int kind = 0;  // 1 lower, 2 upper or title, 0 neither
    auto flush = [&](int32_t end) {
      icu::UnicodeString run(u, runStart, end - runStart);
      if (kind == 1) run.toUpper(icu::Locale::getRoot());
      if (kind == 2) run.toLower(icu::Locale::getRoot());
      out += ToUtf8(run);
    };
    for (int32_t i = 0; i < u.length();) {
      const UChar32 c = u.char32At(i);
      const int here = u_isULowercase(c) ? 1 : (u_isUUppercase(c) || u_istitle(c)) ? 2 : 0;
      if (here != kind) {
        flush(i);
        runStart = i;
        kind = here;
      }
      i = u.moveIndex32(i, 1);
    }
    flush(u.length());
    return out;
  });
}

std::string CaseFirstAllLetters(std::string_view text, std::string_view separators, bool upper,
                                bool everyWord) {
  std::vector<std::string_view> separatorChars;
  for (std::size_t i = 0; i < separators.size();) {
    const std::size_t length = CharLengthAt(separators, i);
    separatorChars.push_back(separators.substr(i, length));
    i += length;
  }
  std::string result;
  result.reserve(text.size());
  bool atWordStart = true;
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t length = CharLengthAt(text, i);
    const std::string_view current = text.substr(i, length);
    if (atWordStart && IsValidCharAt(text, i, length)) {
      result += OneCharCase(current, upper);
    } else {
      result += current;
    }
    if (!everyWord) {
      result += text.substr(i + length);
      break;
    }
    atWordStart =
        std::find(separatorChars.begin(), separatorChars.end(), current) != separatorChars.end();
    i += length;
  }
  return result;
}

std::string PlainLetters(std::string_view text) {
  // A transliterator is costly to make and not to be shared between threads while it works.
  thread_local const std::unique_ptr<icu::Transliterator> plain = [] {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::Transliterator> made(
        icu::Transliterator::createInstance("Any-Latin; Latin-ASCII", UTRANS_FORWARD, status));
    return U_SUCCESS(status) ? std::move(made) : nullptr;
  }();
  if (!plain) return std::string(text);
  return ForValidRuns(text, [](icu::UnicodeString u) {
    plain->transliterate(u);
    return ToUtf8(u);
  });
}

}  // namespace velto::engine
