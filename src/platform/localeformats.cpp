// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/localeformats.h"

#include <langinfo.h>
#include <locale.h>

namespace velto::platform {

LocaleFormats ReadLocaleFormats() {
  LocaleFormats formats;
  if (const char* d = nl_langinfo(D_FMT); d != nullptr && *d != '\0') formats.ShortDate = d;
  if (const char* t = nl_langinfo(T_FMT); t != nullptr && *t != '\0') formats.LongTime = t;
  if (const char* r = nl_langinfo(RADIXCHAR); r != nullptr && *r != '\0') {
    formats.DecimalSeparator = r;
  }
  return formats;
}

DateNames ReadDateNames(const char* localeName) {
  static constexpr nl_item kDays[] = {DAY_1, DAY_2, DAY_3, DAY_4, DAY_5, DAY_6, DAY_7};
  static constexpr nl_item kShortDays[] = {ABDAY_1, ABDAY_2, ABDAY_3, ABDAY_4,
                                           ABDAY_5, ABDAY_6, ABDAY_7};
  static constexpr nl_item kMonths[] = {MON_1, MON_2, MON_3, MON_4,  MON_5,  MON_6,
                                        MON_7, MON_8, MON_9, MON_10, MON_11, MON_12};
  static constexpr nl_item kShortMonths[] = {ABMON_1, ABMON_2,  ABMON_3,  ABMON_4,
                                             ABMON_5, ABMON_6,  ABMON_7,  ABMON_8,
                                             ABMON_9, ABMON_10, ABMON_11, ABMON_12};
  // A locale object of its own: the program's global locale stays as it is, and the names
  // follow LC_TIME even where nothing called setlocale.
  locale_t locale = newlocale(LC_TIME_MASK, localeName, nullptr);
  if (locale == nullptr) locale = newlocale(LC_TIME_MASK, "C", nullptr);
  DateNames names;
  const auto fill = [locale](auto& target, const auto& items) {
    for (std::size_t i = 0; i < target.size(); ++i) target[i] = nl_langinfo_l(items[i], locale);
  };
  fill(names.Days, kDays);
  fill(names.ShortDays, kShortDays);
  fill(names.Months, kMonths);
  fill(names.ShortMonths, kShortMonths);
  freelocale(locale);
  return names;
}

const DateNames& UserDateNames() {
  static const DateNames names = ReadDateNames("");
  return names;
}

}  // namespace velto::platform
