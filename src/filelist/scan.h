#pragma once
// Directory scans for the Add Directories command and the start-up arguments: a folder's own
// matching files sorted by the user's collation, then each subfolder's results in the order the
// folders were listed, depth first. A folder that cannot be listed contributes nothing, and a
// folder reached a second time (through a link) is not scanned again.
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

}  // namespace velto::filelist
