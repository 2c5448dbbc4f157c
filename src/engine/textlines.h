// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Multi-line texts as the name list holds them: lines end at CR, LF or CR LF, and a line break
// at the very end does not start another line.
#include <string>
#include <string_view>
#include <vector>

namespace velto::engine {

std::vector<std::string> SplitLines(std::string_view text);

}  // namespace velto::engine
