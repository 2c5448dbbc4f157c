// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Dates written with a format of strftime's letters, as the tags <Date:FORMAT>,
// <Date Created:FORMAT>, <Date Modified:FORMAT> and <EXIF Date:FORMAT> take it. Only the letters
// below are known, so a format means the same on every machine:
//   %Y year (four digits)  %y year (two)  %m month  %d day  %H hour  %M minute  %S second
//   %j day of the year (three digits)  %a %A the day's name, short and full
//   %b %B the month's name, short and full  %% a percent sign
#include <string>
#include <string_view>

#include "platform/clock.h"
#include "platform/localeformats.h"

namespace velto::engine {

// The date in the format; the names of days and months are the given ones.
std::string FormatDate(platform::DateTime date, std::string_view format,
                       const platform::DateNames& names);

// What is wrong with the format, for a user to read; empty when nothing is.
std::string DateFormatFault(std::string_view format);

}  // namespace velto::engine
