// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Date-times as the program stores them: days since 30 December 1899 in local time, with the
// time of day as the fraction. The clock can be fixed, so tests see a known "now".
#include <cstdint>
#include <ctime>
#include <optional>

namespace velto::platform {

using DateTime = double;

struct DateTimeParts {
  int Year = 1899;
  int Month = 12;
  int Day = 30;
  int Hour = 0;
  int Minute = 0;
  int Second = 0;
  int Millisecond = 0;
};

DateTime EncodeDateTime(const DateTimeParts& parts);
DateTimeParts DecodeDateTime(DateTime value);

// A moment of the Unix clock as local date-time, with the daylight-saving rule of that date.
DateTime UnixToLocalDateTime(std::int64_t seconds, std::int64_t nanoseconds = 0);

// Seconds since 1970 now, whatever the fixed clock says: the time a run is kept with.
std::int64_t UnixNow();

// The current local date-time, or the fixed one while a test has set it.
DateTime Now();
void FixClock(std::optional<DateTime> fixed);

}  // namespace velto::platform
