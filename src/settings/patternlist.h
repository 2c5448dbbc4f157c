// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The pattern list: the New Name patterns the user keeps, one per line of paternlist.dat in the
// data folder, in list order, kept exactly as typed (empty and repeated lines included).
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "settings/inistore.h"

namespace velto::settings {

std::string PatternListPath();

// CR, LF and CR LF all end a line; a missing file is an empty list. Nothing when the file is
// there but cannot be read: the list it holds must not be written over with an empty one.
std::optional<std::vector<std::string>> LoadPatterns(const std::string& path);
// Replaces the file; every line ends with CR LF. Throws WriteError when it cannot.
void SavePatterns(const std::string& path, const std::vector<std::string>& patterns);

// The row selected after the row at index deleted was removed and rowsLeft remain: the one
// above it while rows follow the new last place, else the one that moved into its place;
// nothing past the end or above the first row.
std::optional<std::size_t> RowAfterDelete(std::size_t deleted, std::size_t rowsLeft);

}  // namespace velto::settings
