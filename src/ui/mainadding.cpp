// The main window's adding and analysing: a batch of paths joins the active list one path per
// step, then every entry of the list is analysed one per step, and the cells are filled at the
// end. The window stays disabled from the first step of a batch to the end of its analysis.
#include <QFileDialog>
#include <QFileInfo>

#include "filelist/scan.h"
#include "ui/adddir.h"
#include "ui/entrylistmodel.h"
#include "ui/errorbox.h"
#include "ui/mainwindow.h"
#include "ui/progressadd.h"
#include "ui/stepworker.h"

namespace velto::ui {

bool TMain::Busy() const {
  return (m_addThread && m_addThread->Running()) || (m_analyzeThread && m_analyzeThread->Running());
}

void TMain::AddPathBatch(const std::vector<std::string>& paths) {
  if (Busy()) {
    m_waitingBatches.push_back(paths);
    return;
  }
  StartBatch(paths);
}

void TMain::DisableWhileBusy() {
  if (isEnabled()) m_focusBeforeBusy = focusWidget();
  setEnabled(false);
}

void TMain::EnableAfterBusy() {
  setEnabled(true);
  QWidget* control = m_focusBeforeBusy.data();
  m_focusBeforeBusy = nullptr;
  if (control != nullptr && control->isEnabled() && control->isVisible())
    control->setFocus(Qt::OtherFocusReason);
}

void TMain::StartBatch(std::vector<std::string> paths) {
  DisableWhileBusy();
  m_addBatch = std::make_unique<filelist::AddBatch>(ActiveList(), std::move(paths));
  if (m_addThread) m_addThread->deleteLater();
  m_addThread = new StepWorker([this] { return m_addBatch->Step(); }, this);
  connect(m_addThread, &StepWorker::Finished, this, &TMain::BatchAdded);
  if (m_addBatch->ShowsProgress()) {
    m_pleaseWait->ShowStage(tr("Adding Files..."), static_cast<int>(m_addBatch->Count()));
    connect(m_addThread, &StepWorker::Stepped, m_pleaseWait, &TProgressAdd::Advance);
  }
  ActiveModel()->Reset();
  m_addThread->Start();
}

void TMain::CancelAdding() {
  if (m_addThread) m_addThread->Cancel();
  if (m_analyzeThread) m_analyzeThread->Cancel();
  EnableAfterBusy();
}

void TMain::BatchAdded(bool cancelled) {
  if (cancelled) m_addBatch->Cancel();
  m_addBatch.reset();
  RefreshActiveRows();
  AnalyseActiveList();
}

void TMain::AnalyseActiveList() {
  DisableWhileBusy();
  m_analyseRun = std::make_unique<filelist::AnalyseRun>(ActiveList(), m_analyseOptions);
  if (m_analyzeThread) m_analyzeThread->deleteLater();
  m_analyzeThread = new StepWorker([this] { return m_analyseRun->Step(); }, this);
  connect(m_analyzeThread, &StepWorker::Finished, this, &TMain::AnalysisEnded);
  if (m_analyseRun->ShowsProgress()) {
    m_pleaseWait->ShowStage(tr("Analyzing Files..."), static_cast<int>(m_analyseRun->Count()));
    connect(m_analyzeThread, &StepWorker::Stepped, m_pleaseWait, &TProgressAdd::Advance);
  } else {
    m_pleaseWait->hide();
  }
  m_analyzeThread->Start();
}

void TMain::AnalysisEnded(bool cancelled) {
  if (cancelled) m_analyseRun->Cancel();
  m_analyseRun.reset();
  m_pleaseWait->hide();
  RefreshActiveRows();
  EnableAfterBusy();
  FillCells(false, false);
  emit BatchFinished();
  if (!m_waitingBatches.empty()) {
    std::vector<std::string> next = std::move(m_waitingBatches.front());
    m_waitingBatches.pop_front();
    StartBatch(std::move(next));
  }
}

void TMain::FillCells(bool forcePreview, bool delayed) {
  m_cellContext.AttributesMethod = m_methods->Method() == engine::kMethodAttributes;
  m_cellContext.Errors = &*m_errorTexts;
  filelist::FillCells(ActiveList(), m_cellContext);
  ActiveModel()->TextsChanged();
  if (!AutoRefresh() && !forcePreview) return;
  if (delayed)
    StartBatchTimer();
  else
    StartPass(true);
}

void TMain::AddFilesCommand() {
  if (ActiveTab() == kFilesTab) {
    const QStringList chosen =
        QFileDialog::getOpenFileNames(this, tr("Add Files"), m_openDir, tr("All Files (*)"));
    if (chosen.isEmpty()) return;
    m_openDir = QFileInfo(chosen.front()).absolutePath() + QLatin1Char('/');
    std::vector<std::string> paths;
    for (const QString& path : chosen) paths.push_back(path.toUtf8().toStdString());
    AddPathBatch(paths);
    return;
  }
  if (m_addDir) return;
  const std::unique_ptr<TAddDir> dialog(new TAddDir(true, this));
  m_addDir = dialog.get();
  if (dialog->exec() != QDialog::Accepted) return;
  const QString folder = dialog->ChosenPath();
  // The root is no folder an entry could be renamed in.
  if (folder.size() < 2) {
    ShowErrorBox(this, tr("Error\n\nNot a valid directory."));
    return;
  }
  AddPathBatch({folder.toUtf8().toStdString()});
}

void TMain::AddDirectoriesCommand() {
  if (m_addDir || ActiveTab() != kFilesTab) return;
  const std::unique_ptr<TAddDir> dialog(new TAddDir(false, this));
  m_addDir = dialog.get();
  if (dialog->exec() != QDialog::Accepted) return;
  const std::vector<std::string> masks =
      filelist::SplitMasks(dialog->MaskText().toUtf8().toStdString());
  std::vector<std::string> found;
  const auto error = filelist::ScanDirectory(dialog->ChosenPath().toUtf8().toStdString(),
                                             dialog->IncludeSubdirectories(), masks, found);
  if (error) {
    ShowErrorBox(this, QString::fromStdString(error->Message()));
    return;
  }
  AddPathBatch(found);
}

}  // namespace velto::ui
