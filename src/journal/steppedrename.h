// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The rename run (an undo run when input.UndoNames is set) as a stepped pass, for a shell that
// runs it between its events.
#include <atomic>
#include <memory>
#include <string>

#include "engine/steppedpass.h"

namespace velto::journal {

// As RenameRun, with the journal kept; Finish saves the journal and hands over the report.
std::unique_ptr<engine::RealPass> MakeRenameRun(engine::EntryList& list,
                                                const engine::PassInput& input,
                                                std::string journalPath,
                                                engine::RunStepCallback onStep,
                                                const std::atomic<bool>* stop);

}  // namespace velto::journal
