#pragma once
// The file-list commands of velto-cli: what a folder scan finds, and the facts of entries.
#include <string>
#include <vector>

namespace velto::cli {

// scan [--subdirs] [--mask MASKS] DIR: one found path per line; an invalid mask exits 1.
int RunScan(const std::vector<std::string>& args);

}  // namespace velto::cli
