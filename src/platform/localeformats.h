// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The user's formats for dates, times and decimal numbers, as the C library's locale gives them.
#include <array>
#include <string>

namespace velto::platform {

struct LocaleFormats {
  // strftime formats.
  std::string ShortDate = "%m/%d/%y";
  std::string LongTime = "%H:%M:%S";
  std::string DecimalSeparator = ".";
};

// The formats of the current LC_TIME and LC_NUMERIC (set them with setlocale first).
LocaleFormats ReadLocaleFormats();

// The names of the days (Sunday first) and months (January first), full and short.
struct DateNames {
  std::array<std::string, 7> Days;
  std::array<std::string, 7> ShortDays;
  std::array<std::string, 12> Months;
  std::array<std::string, 12> ShortMonths;
};

// The names of a locale's LC_TIME ("de_DE.UTF-8"); the English ones when it is not installed.
DateNames ReadDateNames(const char* localeName);
// The names in the user's language, as the environment sets LC_TIME, read once.
const DateNames& UserDateNames();

}  // namespace velto::platform
