// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The end of a velto-cli process. A command over a million entries would spend a tenth of its
// time freeing them one by one just before the process ends, which frees them all at once.
// velto-cli's main asks for that; the tests, which run commands inside one process, do not,
// and neither do the sanitizer builds, whose leak check wants every block freed.
#include "engine/entrylist.h"

namespace velto::cli {

// From now on a released list is left to the end of the process.
void LeaveMemoryToProcessEnd();
// The caller is done with the list: it is emptied, its memory freed now or at the end.
void Release(engine::EntryList& list);
// Flushes the standard streams and ends the process with the status, without freeing what
// is left, when LeaveMemoryToProcessEnd was called and the flush succeeded; otherwise returns
// the status for main to return.
int EndProcess(int status);

}  // namespace velto::cli
