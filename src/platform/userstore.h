// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the per-user values live that the program keeps outside its data folder (the first-start
// flag and placements left by older releases): one INI file with a section [Velto].
#include <string>

namespace velto::platform {

// registry.ini in VELTO_DATA_DIR when that is set; else $XDG_CONFIG_HOME/Torvane/Velto.conf
// (default ~/.config/Torvane/Velto.conf). Its folder is not created here.
std::string UserStorePath();

}  // namespace velto::platform
