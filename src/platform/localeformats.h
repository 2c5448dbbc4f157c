#pragma once
// The user's formats for dates, times and decimal numbers, as the C library's locale gives them.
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

}  // namespace velto::platform
