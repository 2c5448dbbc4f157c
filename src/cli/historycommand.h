// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// velto-cli history: the runs velto-cli keeps for undo.
#include <string>
#include <vector>

namespace velto::cli {

// history [--json]: the runs velto-cli keeps, newest first.
int RunHistoryCommand(const std::vector<std::string>& args);

}  // namespace velto::cli
