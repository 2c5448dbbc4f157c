// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/fieldtexts.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "engine/utf8text.h"

namespace velto::engine {
namespace {

// The largest unit is a little more than a gibibyte, as the list has always shown it.
constexpr std::int64_t kKilo = 1024;
constexpr std::int64_t kMega = 1048576;
constexpr std::int64_t kGiga = 1073742848;

// The quotient in general format with three significant digits.
std::string ThreeDigits(double value, std::string_view separator) {
  char buffer[64];
  // "d.dde+XX" in any locale: the separator's own text is at [1] and is skipped.
  std::snprintf(buffer, sizeof buffer, "%.2e", value);
  const std::string text = buffer;
  const std::size_t e = text.find_first_of("eE");
  const std::string digits{text[0], text[e - 2], text[e - 1]};
  const int exponent = std::atoi(text.c_str() + e + 1);
  auto withFraction = [&](std::string whole, std::string fraction) {
    while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
    return fraction.empty() ? whole : whole + std::string(separator) + fraction;
  };
  if (exponent >= 0 && exponent < 3) {
    const auto wholeDigits = static_cast<std::size_t>(exponent) + 1;
    return withFraction(digits.substr(0, wholeDigits), digits.substr(wholeDigits));
  }
  char power[16];
  std::snprintf(power, sizeof power, "E%03d", exponent);
  return withFraction(digits.substr(0, 1), digits.substr(1)) + power;
}

std::string Decimal(std::int64_t n) {
  return std::to_string(n);
}

}  // namespace

std::string SizeText(std::int64_t bytes, std::string_view decimalSeparator) {
  if (bytes < kKilo) return Decimal(bytes) + " b";
  std::int64_t divisor = kGiga;
  const char* unit = "gb";
  if (bytes < kMega) {
    divisor = kKilo;
    unit = "kb";
  } else if (bytes < kGiga) {
    divisor = kMega;
    unit = "mb";
  }
  return ThreeDigits(static_cast<double>(bytes) / static_cast<double>(divisor), decimalSeparator) +
         " " + unit;
}

std::string DateText(platform::DateTime value, const platform::LocaleFormats& formats) {
  const platform::DateTimeParts p = platform::DecodeDateTime(value);
  std::tm tm{};
  tm.tm_year = p.Year - 1900;
  tm.tm_mon = p.Month - 1;
  tm.tm_mday = p.Day;
  tm.tm_hour = p.Hour;
  tm.tm_min = p.Minute;
  tm.tm_sec = p.Second;
  // Weekday and day of the year, for formats that name them; day 0 was a Saturday.
  const auto day = static_cast<long long>(std::floor(value));
  tm.tm_wday = static_cast<int>(((day + 6) % 7 + 7) % 7);
  tm.tm_yday = static_cast<int>(
      day - static_cast<long long>(platform::EncodeDateTime({p.Year, 1, 1, 0, 0, 0, 0})));
  const bool withTime = p.Hour != 0 || p.Minute != 0 || p.Second != 0;
  const std::string format =
      withTime ? formats.ShortDate + " " + formats.LongTime : formats.ShortDate;
  char buffer[256];
  const std::size_t n = std::strftime(buffer, sizeof buffer, format.c_str(), &tm);
  return std::string(buffer, n);
}

std::string CameraText(std::string_view make, std::string_view model) {
  if (make.empty()) return std::string(model);
  if (model.empty()) return std::string(make);
  // Most models begin with their maker's name already, or with its first word: "Canon" and
  // "Canon EOS 5D", "NIKON CORPORATION" and "NIKON D750".
  const std::string_view brand = make.substr(0, make.find(' '));
  const bool named =
      model.size() >= brand.size() &&
      LowerAscii(model.substr(0, brand.size())) == LowerAscii(brand) &&
      (model.size() == brand.size() || model[brand.size()] == ' ' || model[brand.size()] == '-');
  if (named) return std::string(model);
  return std::string(make) + " " + std::string(model);
}

}  // namespace velto::engine
