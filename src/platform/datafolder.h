// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the program keeps its settings, lists and journal.
#include <string>

namespace velto::platform {

// The folder of the running executable, without a trailing "/".
std::string ExecutableFolder();

// VELTO_DATA_DIR when set; else "data" beside the executable when it exists and is writable;
// else $XDG_CONFIG_HOME/velto (default ~/.config/velto). Created when missing. No trailing "/".
std::string DataFolder();

}  // namespace velto::platform
