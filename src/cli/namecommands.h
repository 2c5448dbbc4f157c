#pragma once
// The renaming commands of velto-cli: they compute new names with the method options.
#include <string>
#include <vector>

namespace velto::cli {

// preview [--folders] [--paths-from FILE] [method options] [--json] [PATH...]: one result line
// per entry; exits 1 when any entry has a code other than 100.
int RunPreview(const std::vector<std::string>& args);

}  // namespace velto::cli
