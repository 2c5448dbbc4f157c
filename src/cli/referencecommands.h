// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The reference commands of velto-cli: what a pattern may hold and what the result codes mean,
// so a user need not look either up elsewhere. The man page prints the same lists.
#include <string>
#include <vector>

namespace velto::cli {

// tags: every pattern tag by the tag picker's categories, each with what it stands for.
int RunTags(const std::vector<std::string>& args);

// codes: every result code with its text and whether it keeps the entry from being renamed.
int RunCodes(const std::vector<std::string>& args);

}  // namespace velto::cli
