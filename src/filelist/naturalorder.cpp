// SPDX-License-Identifier: GPL-3.0-or-later
#include "filelist/naturalorder.h"

#include <unicode/coll.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <cstdlib>
#include <vector>

namespace velto::filelist {

struct NaturalOrder::Collator {
  std::unique_ptr<icu::Collator> Icu;
};

namespace {

// The locale whose collation the user asked for, in the POSIX order of the variables.
icu::Locale CollationLocale() {
  for (const char* variable : {"LC_ALL", "LC_COLLATE", "LANG"}) {
    const char* value = std::getenv(variable);
    if (value == nullptr || *value == '\0') continue;
    std::string name(value);
    name = name.substr(0, name.find_first_of(".@"));
    if (name == "C" || name == "POSIX") return icu::Locale::getRoot();
    return icu::Locale(name.c_str());
  }
  return icu::Locale::getRoot();
}

}  // namespace

NaturalOrder::NaturalOrder() : m_collator(std::make_unique<Collator>()) {
  UErrorCode status = U_ZERO_ERROR;
  m_collator->Icu.reset(icu::Collator::createInstance(CollationLocale(), status));
  if (U_FAILURE(status) || !m_collator->Icu) {
    status = U_ZERO_ERROR;
    m_collator->Icu.reset(icu::Collator::createInstance(icu::Locale::getRoot(), status));
  }
  if (m_collator->Icu) m_collator->Icu->setAttribute(UCOL_NUMERIC_COLLATION, UCOL_ON, status);
}

NaturalOrder::~NaturalOrder() = default;

std::string NaturalOrder::Key(std::string_view text) const {
  const icu::UnicodeString u = icu::UnicodeString::fromUTF8(
      icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
  std::string key;
  if (m_collator->Icu) {
    std::vector<uint8_t> bytes(64);
    int32_t length =
        m_collator->Icu->getSortKey(u, bytes.data(), static_cast<int32_t>(bytes.size()));
    if (length > static_cast<int32_t>(bytes.size())) {
      bytes.resize(static_cast<std::size_t>(length));
      length = m_collator->Icu->getSortKey(u, bytes.data(), length);
    }
    // The key ends in a zero byte, which keeps a shorter text's key a prefix no longer.
    key.assign(reinterpret_cast<const char*>(bytes.data()), static_cast<std::size_t>(length));
  }
  // Texts that collate alike (or are not valid UTF-8) still get one order: by their bytes.
  key.append(text);
  return key;
}

}  // namespace velto::filelist
