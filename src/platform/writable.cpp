// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/writable.h"

#include <unistd.h>

#include <cerrno>

namespace velto::platform {

bool IsWritableOrAbsent(const std::string& path) {
  if (access(path.c_str(), W_OK) == 0) return true;
  return errno == ENOENT;
}

}  // namespace velto::platform
