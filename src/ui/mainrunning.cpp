// The main window's real runs: "Start Renaming" with its summary, the rename run and the
// attribute run with their progress window, and "&Undo Renaming". The main window stays
// disabled from the start of a run until its progress window has closed and the paths it hands
// back have been added and analysed.
#include <QMessageBox>

#include "engine/attribpass.h"
#include "filelist/listops.h"
#include "journal/renamerun.h"
#include "journal/undojournal.h"
#include "ui/apptitle.h"
#include "ui/dialogs/prerenaming.h"
#include "ui/dialogs/progress.h"
#include "ui/entrylistmodel.h"
#include "ui/errorbox.h"
#include "ui/keepabove.h"
#include "ui/mainwindow.h"

namespace velto::ui {
namespace {

engine::RunStepCallback ProgressSteps(TProgress* progress) {
  return
      [progress](const engine::RunStep& step) { progress->Step(step.Remaining, step.ErrorCount); };
}

}  // namespace

TProgress* TMain::Progress() const {
  return m_progress.data();
}

void TMain::StartRenamingCommand() {
  TPreRenaming summary(m_methods->Options(), ActiveList().Entries.size(), m_errorCount, this);
  if (summary.exec() == QDialog::Accepted) StartPass(false);
}

TProgress* TMain::OpenProgress(bool attributes) {
  DisableWhileBusy();
  m_progress =
      new TProgress(attributes ? TProgress::RunKind::Attributes : TProgress::RunKind::Rename, this);
  connect(m_progress, &TProgress::AddPathsRequested, this, &TMain::AddPathBatch);
  connect(m_progress, &TProgress::Closed, this, &TMain::ProgressClosed);
  // The window is not the main window's child (it must stay usable while the main window is
  // disabled), so it goes when the main window goes, keeping its "Add files:" choice.
  TProgress* window = m_progress;
  connect(this, &QObject::destroyed, window, [window] {
    if (window->Done()) window->StoreAddFilesChoice();
    delete window;
  });
  KeepAbove(*m_progress, *this);
  m_progress->show();
  m_progress->raise();
  m_progress->Begin(ActiveList().Entries.size());
  return m_progress;
}

void TMain::ProgressClosed() {
  // Paths handed back are being added: the batch enables the window when its analysis ends.
  if (!Busy()) EnableAfterBusy();
}

void TMain::RunRealPass() {
  TProgress* progress = OpenProgress(false);
  const engine::RenameSettings options = m_methods->Options();
  const engine::RunReport result =
      journal::RunRealRenamePass(ActiveList(),
                                 {.Settings = options,
                                  .Texts = *m_errorTexts,
                                  .TestOnly = false,
                                  .UndoNames = m_undoNames ? &*m_undoNames : nullptr},
                                 journal::UndoFilePath(), ProgressSteps(progress));
  m_undoNames.reset();
  m_errorCount = result.ErrorCount;
  RefreshActiveRows();
  progress->Finish(result);
  if (result.Refused) {
    ShowErrorBox(
        progress,
        tr("Error\n\nNothing was renamed: %1.").arg(QString::fromStdString(result.RefusedReason)));
  } else if (result.Journal == engine::JournalOutcome::NotSaved) {
    ShowErrorBox(progress, tr("Error\n\nThe undo information could not be saved: %1.")
                               .arg(QString::fromStdString(result.JournalError)));
  }
  UpdateUndoEnabled();
  emit RunFinished();
}

void TMain::RunRealAttribPass() {
  TProgress* progress = OpenProgress(true);
  const engine::RenameSettings options = m_methods->Options();
  const engine::RunReport result = engine::RunRealAttribPass(
      ActiveList(), {.Settings = options, .Texts = *m_errorTexts, .TestOnly = false},
      ProgressSteps(progress));
  m_errorCount = result.ErrorCount;
  RefreshActiveRows();
  progress->Finish(result);
  UpdateUndoEnabled();
  emit RunFinished();
}

void TMain::UndoCommand() {
  const auto answer = QMessageBox::question(
      this, AppTitle(),
      tr("You are about to undo your last renaming action.\n\nSure you want to "
         "continue?"),
      QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes);
  if (answer != QMessageBox::Yes) return;
  if (!journal::UndoFileExists()) {
    ShowErrorBox(this, tr("Error\n\nNo undo information found."));
    return;
  }
  std::optional<journal::UndoInput> input = journal::ReadUndoJournal(journal::UndoFilePath());
  if (!input) return;
  if (!input->LoadError.empty()) {
    ShowErrorBox(this, tr("Error\n\nThe undo information cannot be read: %1")
                           .arg(QString::fromStdString(input->LoadError)));
    return;
  }
  if (input->UndoNames.empty()) return;
  filelist::ClearList(ActiveList());
  RefreshActiveRows();
  m_undoNames = std::move(input->UndoNames);
  m_undoPending = true;
  AddPathBatch(input->PathsToAdd);
}

void TMain::ContinueUndo() {
  if (!m_undoPending) return;
  m_undoPending = false;
  // Previews requested by the adding must not run after the undo run: an attribute preview
  // would discard the journal the run is about to write.
  for (TRenThread* pending : {m_renThread.data(), m_attribThread.data()}) {
    if (pending != nullptr) pending->Retire();
  }
  if (ActiveList().Entries.empty()) {
    // Nothing of the run could be found again: the journal stays for a later try.
    m_undoNames.reset();
    return;
  }
  if (m_renThread) m_renThread->deleteLater();
  m_renThread = new TRenThread(
      false, [this](bool) { RunRealPass(); }, this);
  m_renThread->Start();
}

}  // namespace velto::ui
