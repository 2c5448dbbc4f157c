// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/dateformat.h"

#include <cmath>

#include "engine/tagtext.h"

namespace velto::engine {
namespace {

constexpr std::string_view kLetters = "YymdHMSjaAbB%";

bool IsLeap(int year) {
  return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DayOfYear(const platform::DateTimeParts& parts) {
  static constexpr int kBefore[] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
  const int month = parts.Month >= 1 && parts.Month <= 12 ? parts.Month : 1;
  return kBefore[month - 1] + parts.Day + (month > 2 && IsLeap(parts.Year) ? 1 : 0);
}

// 0 for Sunday: day 0 of the stored dates, 30 December 1899, was a Saturday.
std::size_t WeekDay(platform::DateTime date) {
  const auto days = static_cast<long long>(std::floor(date));
  return static_cast<std::size_t>(((days + 6) % 7 + 7) % 7);
}

}  // namespace

std::string FormatDate(platform::DateTime date, std::string_view format,
                       const platform::DateNames& names) {
  const platform::DateTimeParts parts = platform::DecodeDateTime(date);
  const auto month =
      static_cast<std::size_t>(parts.Month >= 1 && parts.Month <= 12 ? parts.Month - 1 : 0);
  std::string text;
  for (std::size_t i = 0; i < format.size(); ++i) {
    if (format[i] != '%' || i + 1 == format.size()) {
      text += format[i];
      continue;
    }
    switch (format[++i]) {
      case 'Y':
        text += Padded(parts.Year, 4);
        break;
      case 'y':
        text += Padded(parts.Year % 100, 2);
        break;
      case 'm':
        text += Padded(parts.Month, 2);
        break;
      case 'd':
        text += Padded(parts.Day, 2);
        break;
      case 'H':
        text += Padded(parts.Hour, 2);
        break;
      case 'M':
        text += Padded(parts.Minute, 2);
        break;
      case 'S':
        text += Padded(parts.Second, 2);
        break;
      case 'j':
        text += Padded(DayOfYear(parts), 3);
        break;
      case 'a':
        text += names.ShortDays[WeekDay(date)];
        break;
      case 'A':
        text += names.Days[WeekDay(date)];
        break;
      case 'b':
        text += names.ShortMonths[month];
        break;
      case 'B':
        text += names.Months[month];
        break;
      case '%':
        text += '%';
        break;
      default:
        text += format.substr(i - 1, 2);
    }
  }
  return text;
}

std::string DateFormatFault(std::string_view format) {
  for (std::size_t i = 0; i < format.size(); ++i) {
    if (format[i] != '%') continue;
    if (i + 1 == format.size()) return "a \"%\" ends the format; write %% for a percent sign";
    if (kLetters.find(format[i + 1]) == std::string_view::npos) {
      return "\"%" + std::string(1, format[i + 1]) +
             "\" is no date letter; the letters are %Y %y %m %d %H %M %S %j %a %A %b %B %%";
    }
    ++i;
  }
  return {};
}

}  // namespace velto::engine
