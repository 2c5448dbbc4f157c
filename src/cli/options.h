// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading the options of a command line: "--name VALUE" or "--name=VALUE" for options with a
// value, "--name" alone for switches. Values are kept as typed.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace velto::cli {

enum class OptionMatch { NotMine, Taken, Error };

// Matches args[i] against an option with a value. Taken: value is set and i is on the value's
// argument; Error: the value is missing.
OptionMatch TakeValue(const std::vector<std::string>& args, std::size_t& i, std::string_view name,
                      std::string& value, std::string& error);

}  // namespace velto::cli
