// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The folders a new name may name below its entry's folder ("2024/05/photo.jpg"): what lies
// where one of them goes, and making and removing them. A folder a new name leads through is
// always a real folder: a symbolic link is never followed, so no rename leaves the entry's
// folder through one.
#include <string>

namespace velto::platform {

enum class FolderStep {
  Folder,   // a real folder is there
  Missing,  // nothing is there; the folder can be made
  Blocked,  // a file, a link or anything else that is not a folder holds the name
};
FolderStep FolderStepAt(const std::string& path);

// 0, or the errno of the failure (EEXIST when something holds the name).
int MakeFolder(const std::string& path);
// Removes the folder only when it is empty; 0, or the errno of the failure (ENOTEMPTY when
// something is in it).
int RemoveEmptyFolder(const std::string& path);

}  // namespace velto::platform
