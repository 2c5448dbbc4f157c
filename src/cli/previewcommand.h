// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// velto-cli preview: the new names and result codes of the listed entries, nothing renamed.
#include <string>
#include <string_view>
#include <vector>

#include "cli/namecommandline.h"

namespace velto::cli {

// preview [--folders] [--paths-from FILE] [method options] [--json] [PATH...]: one result line
// per entry; exits 1 when any entry fails (a warning only with --strict).
int RunPreview(const std::vector<std::string>& args);

// The preview of a command line read already; rename -n runs it too. Returns the exit status.
int PreviewCommandLine(NameCommandLine& line, std::string_view command);

}  // namespace velto::cli
