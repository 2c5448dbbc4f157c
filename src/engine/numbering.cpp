// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/numbering.h"

#include <algorithm>
#include <vector>

#include "engine/tagtext.h"

namespace velto::engine {
namespace {

// A step or a width beyond these changes nothing a name can show, and keeps start + step *
// index inside 64 bits.
constexpr std::int64_t kLargestStep = 999999999;
constexpr std::int64_t kLargestDigits = 255;

std::vector<std::string_view> Parts(std::string_view values) {
  std::vector<std::string_view> parts;
  for (std::size_t from = 0;;) {
    const std::size_t comma = values.find(',', from);
    parts.push_back(values.substr(from, comma == std::string_view::npos ? comma : comma - from));
    if (comma == std::string_view::npos) return parts;
    from = comma + 1;
  }
}

}  // namespace

std::int64_t DigitsValue(std::string_view digits) {
  std::int64_t value = 0;
  for (const char c : digits) {
    value = value * 10 + (c - '0');
    if (value > kLargestStart) return kLargestStart;
  }
  return value;
}

std::optional<Numbering> ParseNumbering(std::string_view values) {
  if (!NumberingFault(values).empty()) return std::nullopt;
  const std::vector<std::string_view> parts = Parts(values);
  const bool down = parts[1].front() == '-';
  const std::int64_t step = std::min(DigitsValue(parts[1].substr(down ? 1 : 0)), kLargestStep);
  return Numbering{.Start = DigitsValue(parts[0]),
                   .Step = down ? -step : step,
                   .Digits = std::min(DigitsValue(parts[2]), kLargestDigits)};
}

std::string NumberingFault(std::string_view values) {
  const std::vector<std::string_view> parts = Parts(values);
  if (parts.size() != 3) return "give start, step and digits, such as 1,1,0";
  if (!IsDigits(parts[0])) return "the start \"" + std::string(parts[0]) + "\" is no whole number";
  const std::string_view step = parts[1].starts_with('-') ? parts[1].substr(1) : parts[1];
  if (!IsDigits(step)) {
    return "the step \"" + std::string(parts[1]) + "\" is no whole number (it may start with -)";
  }
  if (!IsDigits(parts[2])) {
    return "the digits \"" + std::string(parts[2]) + "\" are no whole number";
  }
  return {};
}

}  // namespace velto::engine
