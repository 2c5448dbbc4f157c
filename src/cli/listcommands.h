#pragma once
// The file-list commands of velto-cli: what a folder scan finds, and the facts of entries.
#include <string>
#include <vector>

namespace velto::cli {

// scan [--subdirs] [--mask MASKS] DIR: one found path per line; an invalid mask exits 1.
int RunScan(const std::vector<std::string>& args);

// info [--folders] [--json] [--paths-from FILE] PATH...: the analysed entries with every field
// and the text of every column the list offers.
int RunInfo(const std::vector<std::string>& args);

}  // namespace velto::cli
