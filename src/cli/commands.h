// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The commands of velto-cli. Each takes its arguments (without the command word) and returns
// the exit status: 0 success, 1 errors in the entries, 2 a usage error.
#include <string>
#include <vector>

namespace velto::cli {

int RunCommandLine(const std::vector<std::string>& args);

}  // namespace velto::cli
