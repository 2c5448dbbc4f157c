#pragma once
// velto-cli preview: the new names and result codes of the listed entries, nothing renamed.
#include <string>
#include <vector>

namespace velto::cli {

// preview [--folders] [--paths-from FILE] [method options] [--json] [PATH...]: one result line
// per entry; exits 1 when any entry has a code other than 100.
int RunPreview(const std::vector<std::string>& args);

}  // namespace velto::cli
