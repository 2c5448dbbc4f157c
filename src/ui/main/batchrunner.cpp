// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main/batchrunner.h"

#include <QThread>

#include "ui/dialogs/progressadd.h"
#include "ui/main/busywindow.h"
#include "ui/main/listcontroller.h"
#include "ui/main/steprunner.h"
#include "ui/models/entrylistmodel.h"
#include "ui/support/freeelsewhere.h"

namespace velto::ui {

namespace {

constexpr int kStopPauseMs = 100;

}  // namespace

BatchRunner::BatchRunner(QWidget& window, BusyWindow& busy, ActiveList active, QObject* parent)
    : QObject(parent),
      m_busy(busy),
      m_active(std::move(active)),
      m_pleaseWait(new TProgressAdd(&window)) {
  setObjectName(QStringLiteral("BatchRunner"));
  connect(m_pleaseWait, &TProgressAdd::Cancelled, this, &BatchRunner::Cancel);
}

BatchRunner::~BatchRunner() {
  // Please Wait is a window of its own, not a child of the main window.
  delete m_pleaseWait;
}

bool BatchRunner::Busy() const {
  return (m_addThread && m_addThread->Active()) || (m_analyzeThread && m_analyzeThread->Active());
}

void BatchRunner::Add(std::vector<std::string> paths) {
  if (Busy()) {
    m_waitingBatches.push_back(std::move(paths));
    return;
  }
  StartBatch(std::move(paths));
}

void BatchRunner::StartBatch(std::vector<std::string> paths) {
  m_busy.Disable();
  ListController& list = m_active();
  m_addBatch = std::make_unique<filelist::AddBatch>(list.List(), std::move(paths));
  if (m_addThread) m_addThread->deleteLater();
  m_addThread = new TAddThread(StepRunner::Steps([this] { return m_addBatch->Step(); }), this);
  m_addThread->setObjectName(QStringLiteral("TAddThread"));
  connect(m_addThread, &StepRunner::Ended, this, &BatchRunner::BatchAdded);
  if (m_addBatch->ShowsProgress()) {
    m_pleaseWait->ShowStage(tr("Adding Files..."), static_cast<int>(m_addBatch->Count()));
    connect(m_addThread, &StepRunner::Stepped, m_pleaseWait, &TProgressAdd::Advance);
  }
  list.Model().Reset();
  m_addThread->Start();
}

void BatchRunner::Cancel() {
  if (m_addThread) m_addThread->Retire();
  if (m_analyzeThread) m_analyzeThread->Retire();
  m_busy.Enable();
}

void BatchRunner::BatchAdded(bool cancelled) {
  if (cancelled) m_addBatch->Cancel();
  // The batch's paths, a million strings at the most, are freed off this thread.
  FreeElsewhere(std::move(m_addBatch));
  m_active().ShowRows();
  Analyse();
}

void BatchRunner::Analyse() {
  m_busy.Disable();
  m_runOptions = m_options;
  if (m_needs) m_runOptions.Needs = m_needs();
  m_analyseRun = std::make_unique<filelist::AnalyseRun>(m_active().List(), m_runOptions);
  StepAnalysis(&BatchRunner::AnalysisEnded);
}

void BatchRunner::StepAnalysis(void (BatchRunner::*ended)(bool cancelled)) {
  if (m_analyzeThread) m_analyzeThread->deleteLater();
  m_analyzeThread =
      new TAnalyzeThread(StepRunner::Steps([this] { return m_analyseRun->Step(); }), this);
  m_analyzeThread->setObjectName(QStringLiteral("TAnalyzeThread"));
  connect(m_analyzeThread, &StepRunner::Ended, this, ended);
  if (m_analyseRun->ShowsProgress()) {
    m_pleaseWait->ShowStage(tr("Analyzing Files..."), static_cast<int>(m_analyseRun->Count()));
    connect(m_analyzeThread, &StepRunner::Stepped, m_pleaseWait, &TProgressAdd::Advance);
  } else {
    m_pleaseWait->hide();
  }
  m_analyzeThread->Start();
}

void BatchRunner::StartWaitingBatch() {
  if (m_waitingBatches.empty() || Busy()) return;
  std::vector<std::string> next = std::move(m_waitingBatches.front());
  m_waitingBatches.pop_front();
  StartBatch(std::move(next));
}

void BatchRunner::AnalysisEnded(bool cancelled) {
  if (cancelled) m_analyseRun->Cancel();
  m_active().Facts().Analysed(*m_analyseRun, m_runOptions, cancelled);
  m_analyseRun.reset();
  m_pleaseWait->hide();
  m_active().ShowRows();
  m_busy.Enable();
  emit Analysed();
  StartWaitingBatch();
}

bool BatchRunner::AwaitFacts(const engine::FactNeeds& wanted, AfterFacts then) {
  if (m_addingFacts) {
    m_afterFacts.push_back(std::move(then));
    return true;
  }
  if (Busy()) return false;
  ListController& list = m_active();
  const engine::FactNeeds missing = list.Facts().Missing(wanted);
  if (!missing.Any()) return false;
  m_runOptions = list.Facts().Adding(missing);
  m_analyseRun = std::make_unique<filelist::AnalyseRun>(list.List(), m_runOptions);
  if (!m_analyseRun->ShowsProgress()) {
    // A few entries are read at once, without taking the focus from the window.
    while (m_analyseRun->Step()) {
    }
    m_analyseRun.reset();
    list.Facts().Added(missing);
    return false;
  }
  m_addingFacts = true;
  m_afterFacts.push_back(std::move(then));
  m_busy.Disable();
  StepAnalysis(&BatchRunner::FactsAdded);
  return true;
}

void BatchRunner::FactsAdded(bool cancelled) {
  // Every entry was analysed before, so a cancelled reading removes none; the facts it read
  // are read again when next wanted.
  m_analyseRun.reset();
  if (!cancelled) m_active().Facts().Added(m_runOptions.Needs);
  m_addingFacts = false;
  m_pleaseWait->hide();
  m_busy.Enable();
  std::vector<AfterFacts> waiting = std::move(m_afterFacts);
  m_afterFacts.clear();
  for (AfterFacts& then : waiting) then(!cancelled);
  StartWaitingBatch();
}

void BatchRunner::Stop() {
  for (StepRunner* worker : {m_addThread.data(), m_analyzeThread.data()}) {
    if (worker == nullptr || !worker->Active()) continue;
    worker->Retire();
    QThread::msleep(kStopPauseMs);
  }
}

}  // namespace velto::ui
