// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main/windowpasses.h"

#include "journal/steppedrename.h"
#include "journal/undofile.h"

namespace velto::ui {

std::unique_ptr<engine::PreviewPass> BeginPreview(engine::EntryList& list,
                                                  const engine::PassInput& input, bool attributes) {
  if (attributes) journal::DiscardUndoJournal();
  return engine::MakePreview(list, input, attributes);
}

std::unique_ptr<engine::RealPass> BeginRealRun(engine::EntryList& list,
                                               const engine::PassInput& input, bool attributes,
                                               engine::RunStepCallback onStep,
                                               const std::atomic<bool>* stop) {
  if (!attributes)
    return journal::MakeRenameRun(list, input, journal::UndoFilePath(), std::move(onStep), stop);
  journal::DiscardUndoJournal();
  return engine::MakeAttributeRun(list, input, std::move(onStep));
}

}  // namespace velto::ui
