// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Attributes method for velto-cli preview and rename: one line per entry, the code and its
// text, a tab, the old attribute text, a tab, the new one, a tab, the full path; or, with
// --json, an object with "FullPath", "Attrib", "NewAttrib", "ErrorCode" and "ErrorText". A real
// run discards the undo journal, as every attribute run does; a preview leaves it alone.
#include "cli/namecommandline.h"
#include "engine/entrylist.h"
#include "engine/renamesettings.h"

namespace velto::cli {

// A real run writes each line as its entry is done and ends with "Changed Files: N" and
// "Total Errors: M" on standard error; a preview ends with "N Errors". Returns the exit status:
// 0 when every entry has code 100, else 1. The line's --json, --only-changed (only the
// entries whose attributes change are listed) and --quiet apply.
int RunAttribCommand(engine::EntryList& list, const engine::RenameSettings& settings, bool testOnly,
                     const NameCommandLine& line);

}  // namespace velto::cli
