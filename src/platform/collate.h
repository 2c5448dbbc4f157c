// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Ordering of names and paths for display and for directory scans: the user's collation
// (LC_COLLATE) over the case-folded text (LC_CTYPE). Texts that collate alike are ordered by
// their bytes, so the order never depends on where the texts started.
#include <string>
#include <string_view>
#include <vector>

namespace velto::platform {

// Negative, zero or positive, as a is before, the same as, or after b.
int CompareNoCase(std::string_view a, std::string_view b);

// Sorts the texts in place by CompareNoCase, folding each text once.
void SortNoCase(std::vector<std::string>& texts);

// Sorts the names of one folder in place as SortNoCase sorts their paths, folder + name; the
// folder ends in "/".
void SortNamesNoCase(std::string_view folder, std::vector<std::string_view>& names);

}  // namespace velto::platform
