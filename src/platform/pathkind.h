// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a path names right now, in one look-up: nothing, a folder, or something else. A
// symbolic link counts as what it leads to; a link that leads nowhere counts as a file, since
// it still takes up its name and no rename may replace it.
#include <string>

namespace velto::platform {

enum class PathKind { None, File, Folder };

PathKind KindAt(const std::string& path);

// Why the path, links followed, cannot be looked up: the errno of the look-up, 0 when it can.
int LookUpError(const std::string& path);

}  // namespace velto::platform
