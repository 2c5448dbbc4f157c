// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/clock.h"

#include <chrono>
#include <cmath>

namespace velto::platform {
namespace {

std::optional<DateTime> g_fixedNow;

// Days from 1 January of year 1 (proleptic Gregorian), as in the civil-from-days algorithm.
std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d) {
  y -= m <= 2;
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + static_cast<std::int64_t>(doe) - 719468;  // days since 1970-01-01
}

void CivilFromDays(std::int64_t z, int& y, int& m, int& d) {
  z += 719468;
  const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = static_cast<unsigned>(z - era * 146097);
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  y = static_cast<int>(static_cast<std::int64_t>(yoe) + era * 400 + (m <= 2));
}

constexpr std::int64_t kEpochDays1899 = -25569;  // 1899-12-30 relative to 1970-01-01

}  // namespace

DateTime EncodeDateTime(const DateTimeParts& p) {
  const std::int64_t days =
      DaysFromCivil(p.Year, static_cast<unsigned>(p.Month), static_cast<unsigned>(p.Day)) -
      kEpochDays1899;
  const double ms = ((p.Hour * 60.0 + p.Minute) * 60.0 + p.Second) * 1000.0 + p.Millisecond;
  return static_cast<double>(days) + ms / 86400000.0;
}

DateTimeParts DecodeDateTime(DateTime value) {
  // Round to the millisecond first so that 0.999999 of a second does not show as the second before.
  const auto totalMs = static_cast<std::int64_t>(std::llround(value * 86400000.0));
  std::int64_t days = totalMs / 86400000;
  std::int64_t msOfDay = totalMs % 86400000;
  if (msOfDay < 0) {
    msOfDay += 86400000;
    --days;
  }
  DateTimeParts p;
  CivilFromDays(days + kEpochDays1899, p.Year, p.Month, p.Day);
  p.Hour = static_cast<int>(msOfDay / 3600000);
  p.Minute = static_cast<int>(msOfDay / 60000 % 60);
  p.Second = static_cast<int>(msOfDay / 1000 % 60);
  p.Millisecond = static_cast<int>(msOfDay % 1000);
  return p;
}

DateTime UnixToLocalDateTime(std::int64_t seconds, std::int64_t nanoseconds) {
  // Files of one folder mostly share their second, and the conversion costs far more than the
  // rest of an entry's facts; one cache per thread keeps the readers apart.
  thread_local std::time_t cachedSecond = 0;
  thread_local std::tm cachedLocal{};
  thread_local bool cached = false;
  const std::time_t t = static_cast<std::time_t>(seconds);
  if (!cached || t != cachedSecond) {
    localtime_r(&t, &cachedLocal);
    cachedSecond = t;
    cached = true;
  }
  const std::tm& local = cachedLocal;
  DateTimeParts p;
  p.Year = local.tm_year + 1900;
  p.Month = local.tm_mon + 1;
  p.Day = local.tm_mday;
  p.Hour = local.tm_hour;
  p.Minute = local.tm_min;
  p.Second = local.tm_sec;
  p.Millisecond = static_cast<int>(nanoseconds / 1000000);
  return EncodeDateTime(p);
}

std::int64_t UnixNow() {
  return static_cast<std::int64_t>(std::time(nullptr));
}

DateTime Now() {
  if (g_fixedNow) return *g_fixedNow;
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(now).count();
  return UnixToLocalDateTime(ns / 1000000000, ns % 1000000000);
}

void FixClock(std::optional<DateTime> fixed) {
  g_fixedNow = fixed;
}

}  // namespace velto::platform
