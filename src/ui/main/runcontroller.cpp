#include "ui/main/runcontroller.h"

#include <QTimer>
#include <memory>

#include "engine/attribpass.h"
#include "filelist/listops.h"
#include "journal/renamerun.h"
#include "journal/runrecord.h"
#include "journal/undojournal.h"
#include "settings/dialogsettings.h"
#include "settings/settingsfile.h"
#include "ui/dialogs/errorbox.h"
#include "ui/dialogs/prerenaming.h"
#include "ui/dialogs/progress.h"
#include "ui/dialogs/questions.h"
#include "ui/main/batchrunner.h"
#include "ui/main/busywindow.h"
#include "ui/main/listcontroller.h"
#include "ui/main/methodpanel.h"
#include "ui/main/passcontext.h"
#include "ui/main/passscheduler.h"
#include "ui/support/keepabove.h"

namespace velto::ui {

namespace {

void StoreAddFilesChoice(int choice) {
  try {
    settings::OpenSettings().Edit(
        [choice](settings::IniDocument& ini) { settings::WriteProgressAddFiles(ini, choice); });
  } catch (const settings::WriteError&) {
    // The choice is a convenience; the next window then starts with the stored one.
  }
}

engine::RunStepCallback ProgressSteps(TProgress* progress) {
  return
      [progress](const engine::RunStep& step) { progress->Step(step.Remaining, step.ErrorCount); };
}

}  // namespace

RunController::RunController(QWidget& window, PassContext& passes, MethodPanel& methods,
                             PassScheduler& scheduler, BatchRunner& batches, BusyWindow& busy,
                             ActiveList active, QObject* parent)
    : QObject(parent),
      m_window(window),
      m_passes(passes),
      m_methods(methods),
      m_scheduler(scheduler),
      m_batches(batches),
      m_busy(busy),
      m_active(std::move(active)) {
  setObjectName(QStringLiteral("RunController"));
}

void RunController::StartRenaming() {
  TPreRenaming summary(m_methods.Options(), m_active().List().Entries.size(), m_passes.ErrorCount,
                       &m_window);
  if (summary.exec() == QDialog::Accepted) m_scheduler.Start(false);
}

void RunController::RunReal(bool attributes) {
  if (attributes)
    RunAttributes();
  else
    RunRename();
}

TProgress* RunController::OpenProgress(bool attributes) {
  m_busy.Disable();
  m_progress =
      new TProgress(attributes ? TProgress::RunKind::Attributes : TProgress::RunKind::Rename,
                    settings::ReadProgressAddFiles(settings::OpenSettings().Load()), &m_window);
  connect(m_progress, &TProgress::AddFilesChosen, this, &StoreAddFilesChoice);
  connect(m_progress, &TProgress::AddPathsRequested, this,
          [this](const std::vector<std::string>& paths) { m_batches.Add(paths); });
  connect(m_progress, &TProgress::Closed, this, &RunController::ProgressClosed);
  // The window is not the main window's child (it must stay usable while the main window is
  // disabled), so it goes when the main window goes, keeping its "Add files:" choice.
  TProgress* window = m_progress;
  connect(&m_window, &QObject::destroyed, window, [window] {
    if (window->Done()) StoreAddFilesChoice(window->AddFilesChoice());
    delete window;
  });
  KeepAbove(*m_progress, m_window);
  m_progress->show();
  m_progress->raise();
  m_progress->Begin(m_active().List().Entries.size());
  return m_progress;
}

void RunController::ProgressClosed() {
  // Paths handed back are being added: the batch enables the window when its analysis ends.
  if (!m_batches.Busy()) m_busy.Enable();
}

void RunController::RunRename() {
  TProgress* progress = OpenProgress(false);
  engine::RenameSettings options = m_methods.Options();
  options.ResolveChains = m_passes.ResolveChains;
  const engine::RunReport result =
      journal::RunRealRenamePass(m_active().List(),
                                 {.Settings = options,
                                  .Texts = *m_passes.Errors,
                                  .TestOnly = false,
                                  .UndoNames = m_passes.UndoNames ? &*m_passes.UndoNames : nullptr},
                                 journal::UndoFilePath(), ProgressSteps(progress));
  m_passes.UndoNames.reset();
  m_passes.ErrorCount = result.ErrorCount;
  m_active().ShowRows();
  progress->Finish(result);
  if (result.Refused) {
    ShowErrorBox(
        progress,
        tr("Error\n\nNothing was renamed: %1.").arg(QString::fromStdString(result.RefusedReason)));
  } else if (result.Journal == engine::JournalOutcome::NotSaved) {
    ShowErrorBox(progress, tr("Error\n\nThe undo information could not be saved: %1.")
                               .arg(QString::fromStdString(result.JournalError)));
  }
  Finished();
}

void RunController::RunAttributes() {
  TProgress* progress = OpenProgress(true);
  const engine::RenameSettings options = m_methods.Options();
  const engine::RunReport result = engine::RunRealAttribPass(
      m_active().List(), {.Settings = options, .Texts = *m_passes.Errors, .TestOnly = false},
      ProgressSteps(progress));
  m_passes.ErrorCount = result.ErrorCount;
  m_active().ShowRows();
  progress->Finish(result);
  Finished();
}

void RunController::Finished() {
  m_scheduler.UpdateUndoEnabled();
  emit RunFinished();
}

void RunController::Undo() {
  if (!AskUndo(&m_window)) return;
  if (!journal::UndoFileExists()) {
    ShowErrorBox(&m_window, tr("Error\n\nNo undo information found."));
    return;
  }
  std::optional<journal::UndoInput> input = journal::ReadUndoJournal(journal::UndoFilePath());
  if (!input) return;
  if (!input->LoadError.empty()) {
    ShowErrorBox(&m_window, tr("Error\n\nThe undo information cannot be read: %1")
                                .arg(QString::fromStdString(input->LoadError)));
    return;
  }
  if (input->UndoNames.empty()) return;
  Replay(std::move(*input));
}

bool RunController::OfferInterruptedRun() {
  const std::optional<journal::UndoJournal> interrupted =
      journal::RecoverInterruptedRun(journal::UndoFilePath());
  if (!interrupted || interrupted->RowCount() == 0) return false;
  if (!AskUndoInterruptedRun(&m_window, interrupted->RowCount())) return false;
  std::optional<journal::UndoInput> input = journal::ReadUndoJournal(journal::UndoFilePath());
  if (!input || input->UndoNames.empty()) return false;
  // Once the window's start-up is over; the journal is read now, so a start-up preview of the
  // Attributes method, which discards the file, takes nothing from the undo.
  QTimer::singleShot(0, this,
                     [this, offered = std::make_shared<journal::UndoInput>(std::move(*input))] {
                       Replay(std::move(*offered));
                     });
  return true;
}

void RunController::Replay(journal::UndoInput input) {
  ListController& list = m_active();
  filelist::ClearList(list.List());
  list.ShowRows();
  m_passes.UndoNames = std::move(input.UndoNames);
  m_undoPending = true;
  m_batches.Add(input.PathsToAdd);
}

void RunController::ContinueUndo() {
  if (!m_undoPending) return;
  m_undoPending = false;
  // Previews requested by the adding must not run after the undo run: an attribute preview
  // would discard the journal the run is about to write.
  m_scheduler.RetirePending();
  if (m_active().List().Entries.empty()) {
    // Nothing of the run could be found again: the journal stays for a later try.
    m_passes.UndoNames.reset();
    return;
  }
  m_scheduler.QueueUndoRun();
}

}  // namespace velto::ui
