// The main window's real runs: "Start Renaming" with its summary, the rename run with its
// progress window, and "&Undo Renaming", which runs the last run's renames backwards.
#include <QEventLoop>
#include <QMessageBox>

#include "journal/renamerun.h"
#include "journal/undojournal.h"
#include "journal/undorun.h"
#include "ui/apptitle.h"
#include "ui/dialogs/prerenaming.h"
#include "ui/dialogs/progress.h"
#include "ui/entrylistmodel.h"
#include "ui/mainwindow.h"

namespace velto::ui {

TProgress* TMain::Progress() const {
  return m_progress;
}

void TMain::StartRenamingCommand() {
  TPreRenaming summary(m_methods->Options(), ActiveList().Entries.size(), m_errorCount, this);
  if (summary.exec() == QDialog::Accepted) StartPass(false);
}

void TMain::OpenProgress(bool attributes) {
  if (m_progress) m_progress->close();
  m_progress =
      new TProgress(attributes ? TProgress::RunKind::Attributes : TProgress::RunKind::Rename, this);
  connect(m_progress, &TProgress::Closed, this, &TMain::ProgressClosed);
  connect(m_progress, &TProgress::AddPathsRequested, this, &TMain::AddPathBatch);
  setEnabled(false);
  m_progress->Begin(ActiveList().Entries.size());
  m_progress->show();
  m_progress->raise();
}

// The chosen paths are handed over before this, and their batch keeps the window disabled.
void TMain::ProgressClosed() {
  setEnabled(!Busy());
}

void TMain::ShowRunResult(const journal::RunResult& result) {
  if (m_progress) m_progress->Finish(result);
  m_errorCount = result.ErrorCount;
  RefreshActiveRows();
  UpdateUndoEnabled();
}

void TMain::RunRealPass() {
  const journal::RunStepCallback onStep = [this](const journal::RunStep& step) {
    if (m_progress) m_progress->Step(step.Remaining, step.ErrorCount);
  };
  ShowRunResult(journal::RunRealRenamePass(ActiveList(), m_methods->Options(), *m_errorTexts,
                                           m_passState, journal::UndoFilePath(), onStep));
}

void TMain::UndoCommand() {
  const auto answer = QMessageBox::question(
      this, AppTitle(),
      tr("You are about to undo your last renaming action.\n\nSure you want to continue?"),
      QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
  if (answer != QMessageBox::Yes) return;
  if (!journal::UndoFileExists()) {
    QMessageBox::critical(this, AppTitle(), tr("Error\n\nNo undo information found."));
    return;
  }
  for (TRenThread* pass : {m_renThread.data(), m_attribThread.data()}) {
    if (pass != nullptr) pass->Retire();
  }
  // The paths go through the usual adding and analysis; the run waits for them with the
  // window still answering.
  const journal::AddPathsFunction addPaths = [this](engine::EntryList&,
                                                    const std::vector<std::string>& paths) {
    QEventLoop wait;
    connect(this, &TMain::BatchFinished, &wait, &QEventLoop::quit);
    AddPathBatch(paths);
    wait.exec();
    OpenProgress(false);
  };
  const journal::RunStepCallback onStep = [this](const journal::RunStep& step) {
    if (m_progress) m_progress->Step(step.Remaining, step.ErrorCount);
  };
  const journal::UndoResult undo =
      journal::RunUndo(ActiveList(), m_methods->Options(), *m_errorTexts, m_passState,
                       journal::UndoFilePath(), addPaths, onStep);
  if (undo.Outcome == journal::UndoOutcome::Ran) {
    ShowRunResult(undo.Run);
  } else {
    if (m_progress) m_progress->close();
    RefreshActiveRows();
    if (AutoRefresh()) StartPass(true);
  }
}

}  // namespace velto::ui
