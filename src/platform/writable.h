// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Whether the program may change a file it keeps: a file the user made read-only stays as it is,
// even though its folder would let it be replaced.
#include <string>

namespace velto::platform {

// True when nothing is at the path or the file there may be written by this process.
bool IsWritableOrAbsent(const std::string& path);

}  // namespace velto::platform
