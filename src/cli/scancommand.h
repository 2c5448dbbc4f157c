// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// velto-cli scan: what a folder scan finds.
#include <string>
#include <vector>

namespace velto::cli {

// scan [--subdirs] [--mask MASKS] DIR: one found path per line; an invalid mask exits 1.
int RunScan(const std::vector<std::string>& args);

}  // namespace velto::cli
