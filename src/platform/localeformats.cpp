#include "platform/localeformats.h"

#include <langinfo.h>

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

}  // namespace velto::platform
