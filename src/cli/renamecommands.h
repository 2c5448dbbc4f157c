// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// velto-cli rename and undo: the real runs, with preview's method options and output.
#include <string>
#include <vector>

namespace velto::cli {

// rename, with the options of preview: the real run. One line per entry as it is processed,
// then "Renamed Files: N" and "Total Errors: M" on standard error; the journal is kept in the
// data folder for undo. Exits 1 when any entry has a code other than 100.
int RunRename(const std::vector<std::string>& args);

// undo [--run N] [--folders] [--json]: reverses velto-cli's last run, or run N of its history,
// with rename's output. Exits 1 with "No undo information found." when there is none.
int RunUndoCommand(const std::vector<std::string>& args);

}  // namespace velto::cli
