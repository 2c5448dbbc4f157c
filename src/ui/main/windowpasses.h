// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The passes the window runs over a list: the preview and the real run of the rename method
// (the undo run among them) or of the attribute method. A pass of the attribute method discards
// the window's journal before it begins: after an attribute change the names the journal
// records may no longer be the whole story of the files.
#include <atomic>
#include <memory>

#include "engine/steppedpass.h"

namespace velto::ui {

std::unique_ptr<engine::PreviewPass> BeginPreview(engine::EntryList& list,
                                                  const engine::PassInput& input, bool attributes);
std::unique_ptr<engine::RealPass> BeginRealRun(engine::EntryList& list,
                                               const engine::PassInput& input, bool attributes,
                                               engine::RunStepCallback onStep,
                                               const std::atomic<bool>* stop);

}  // namespace velto::ui
