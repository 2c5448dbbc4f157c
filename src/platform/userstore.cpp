// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/userstore.h"

#include <cstdlib>

#include "platform/paths.h"

namespace velto::platform {

std::string UserStorePath() {
  if (const char* data = std::getenv("VELTO_DATA_DIR"); data != nullptr && *data != '\0') {
    return JoinPath(data, "registry.ini");
  }
  std::string config;
  if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg != nullptr && *xdg == '/') {
    config = xdg;
  } else {
    const char* home = std::getenv("HOME");
    config = JoinPath(home != nullptr ? home : "/tmp", ".config");
  }
  return JoinPath(JoinPath(config, "Torvane"), "Velto.conf");
}

}  // namespace velto::platform
