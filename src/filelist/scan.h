// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Directory scans for the Add Directories command and the start-up arguments: a folder's own
// matching files sorted by the user's collation, then each subfolder's results in the order the
// folders were listed, depth first. Folders are opened by name from the folder above, so a tree
// whose paths grow longer than PATH_MAX is scanned whole. A folder that cannot be read (or read
// to its end) is reported with the reason; a folder reached a second time (through a link) is
// not scanned again.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "filelist/masks.h"

namespace velto::filelist {

// A folder whose files the scan could not list, or not all of them, and the errno of why.
struct UnreadFolder {
  std::string Path;
  int Error = 0;
};

// Appends the full paths of the matching files to out, and to unread, when given, the folders
// it could not read. An invalid mask stops the scan before anything is appended and is
// returned.
std::optional<MaskError> ScanDirectory(std::string_view folder, bool withSubfolders,
                                       const std::vector<std::string>& masks,
                                       std::vector<std::string>& out,
                                       std::vector<UnreadFolder>* unread = nullptr);

// A folder's matching files, in order: the folder ending in "/", and the names, valid only
// during the call.
using FolderFiles =
    std::function<void(std::string_view folder, const std::vector<std::string_view>& names)>;
using FolderUnread = std::function<void(const UnreadFolder& folder)>;

// The same scan handed to found folder by folder, in the same order, so that a caller that
// writes the paths out keeps none of them; each folder it could not read goes to unread where
// the walk meets it.
std::optional<MaskError> ScanDirectory(std::string_view folder, bool withSubfolders,
                                       const std::vector<std::string>& masks,
                                       const FolderFiles& found,
                                       const FolderUnread& unread = nullptr);

}  // namespace velto::filelist
