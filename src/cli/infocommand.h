// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// velto-cli info: the facts of entries.
#include <string>
#include <vector>

namespace velto::cli {

// info [--folders] [--json] [--paths-from FILE] PATH...: the analysed entries with every field
// and the text of every column the list offers.
int RunInfo(const std::vector<std::string>& args);

}  // namespace velto::cli
