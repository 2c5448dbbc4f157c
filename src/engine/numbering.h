// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How the numbering tags <IncNr:...> and <IncNrDir:...> count: from a start value by a step,
// written with at least a number of digits. "<IncNr:5>" is the start alone; "<IncNr:10,10,4>"
// gives 0010, 0020, ... and a negative step counts down.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace velto::engine {

struct Numbering {
  std::int64_t Start = 1;
  std::int64_t Step = 1;
  // 0: as many digits as the largest number of the count has.
  std::int64_t Digits = 0;
};

// The whole number of the digits, held at kLargestStart.
std::int64_t DigitsValue(std::string_view digits);

// "start,step,digits": start and digits whole numbers, step one with an optional "-".
std::optional<Numbering> ParseNumbering(std::string_view values);

// What is wrong with the text after the colon of a numbering tag that is given as
// start, step and digits, for a user to read; empty when nothing is.
std::string NumberingFault(std::string_view values);

}  // namespace velto::engine
