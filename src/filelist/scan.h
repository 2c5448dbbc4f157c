#pragma once
// Directory scans for the Add Directories command and the start-up arguments: a folder's own
// matching files sorted by the user's collation, then each subfolder's results in the order the
// folders were listed, depth first. A folder that cannot be listed contributes nothing, and a
// folder reached a second time (through a link) is not scanned again.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "filelist/masks.h"

namespace velto::filelist {

// Appends the full paths of the matching files to out. An invalid mask stops the scan before
// anything is appended and is returned.
std::optional<MaskError> ScanDirectory(std::string_view folder, bool withSubfolders,
                                       const std::vector<std::string>& masks,
                                       std::vector<std::string>& out);

// A folder's matching files, in order: the folder ending in "/", and the names, valid only
// during the call.
using FolderFiles =
    std::function<void(std::string_view folder, const std::vector<std::string_view>& names)>;

// The same scan handed to found folder by folder, in the same order, so that a caller that
// writes the paths out keeps none of them.
std::optional<MaskError> ScanDirectory(std::string_view folder, bool withSubfolders,
                                       const std::vector<std::string>& masks,
                                       const FolderFiles& found);

}  // namespace velto::filelist
