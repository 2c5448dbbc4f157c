#include "ui/main/passscheduler.h"

#include <QAction>
#include <QThread>
#include <QTimer>

#include "engine/attribpass.h"
#include "engine/renamepass.h"
#include "engine/runtexts.h"
#include "journal/undojournal.h"
#include "ui/main/listcontroller.h"
#include "ui/main/methodpanel.h"
#include "ui/main/passcontext.h"
#include "ui/models/entrylistmodel.h"

namespace velto::ui {

namespace {

constexpr int kPreviewDelayMs = 500;
constexpr int kStopPauseMs = 100;

}  // namespace

PassScheduler::PassScheduler(PassContext& passes, MethodPanel& methods, const QAction& autoRefresh,
                             QAction& undo, ActiveList active, QObject* parent)
    : QObject(parent),
      m_passes(passes),
      m_methods(methods),
      m_autoRefresh(autoRefresh),
      m_undo(undo),
      m_active(std::move(active)),
      m_delay(new QTimer(this)),
      m_settledStatus(tr("Status: OK")) {
  setObjectName(QStringLiteral("PassScheduler"));
  m_delay->setSingleShot(true);
  m_delay->setInterval(kPreviewDelayMs);
  connect(m_delay, &QTimer::timeout, this, [this] { Start(true); });
}

bool PassScheduler::AutoRefresh() const {
  return m_autoRefresh.isChecked();
}

void PassScheduler::StartDelay() {
  m_delay->stop();
  m_delay->start();
}

void PassScheduler::Start(bool testOnly) {
  m_delay->stop();
  const bool attributes = m_methods.Method() == engine::kMethodAttributes;
  Queue(attributes, testOnly);
  if (testOnly)
    emit Status(
        2, attributes ? tr("Status: Testing attributes...") : tr("Status: Testing filenames..."));
}

void PassScheduler::Queue(bool attributes, bool testOnly) {
  QPointer<TRenThread>& current = attributes ? m_attribThread : m_renThread;
  if (current) {
    current->Retire();
    current->deleteLater();
  }
  current = new TRenThread(
      testOnly, [this, attributes](bool test) { Run(attributes, test); }, this);
  current->Start();
}

void PassScheduler::QueueUndoRun() {
  Queue(false, false);
}

void PassScheduler::RetirePending() {
  bool previewRetired = false;
  for (TRenThread* pending : {m_renThread.data(), m_attribThread.data()}) {
    if (pending == nullptr) continue;
    previewRetired =
        previewRetired || (pending->TestOnly() && !pending->Finished() && !pending->Retired());
    pending->Retire();
  }
  // The "Testing" text of a preview that will not run goes; the last result comes back.
  if (previewRetired) emit Status(2, m_settledStatus);
}

void PassScheduler::Run(bool attributes, bool testOnly) {
  // An undo run takes its names from the journal and reads no facts.
  const bool undoRun = !testOnly && m_passes.UndoNames;
  if (!undoRun && m_factsGate && m_factsGate([this, attributes, testOnly](bool read) {
        if (read) {
          RefillCells();
          Queue(attributes, testOnly);
        } else if (testOnly) {
          emit Status(2, m_settledStatus);
        }
      }))
    return;
  if (!testOnly) {
    m_realRun(attributes);
    return;
  }
  ListController& list = m_active();
  engine::RenameSettings options = m_methods.Options();
  options.ResolveChains = m_passes.ResolveChains;
  const engine::PassCounts counts =
      attributes
          ? engine::RunAttribPass(list.List(), {.Settings = options, .Texts = *m_passes.Errors})
          : engine::RunRenamePass(
                list.List(), {.Settings = options,
                              .Texts = *m_passes.Errors,
                              .UndoNames = m_passes.UndoNames ? &*m_passes.UndoNames : nullptr});
  m_passes.ErrorCount = counts.ErrorCount;
  // The pass wrote every row; the list repaints once, here.
  list.Model().TextsChanged();
  emit Status(1, QString::fromStdString(engine::ErrorsText(counts.ErrorCount)));
  m_settledStatus =
      QString::fromStdString(engine::PassStatusText(counts.ErrorCount, counts.MethodError));
  emit Status(2, m_settledStatus);
  UpdateUndoEnabled();
  emit PreviewFinished();
}

void PassScheduler::RefillCells() {
  m_passes.Cells.AttributesMethod = m_methods.Method() == engine::kMethodAttributes;
  m_passes.Cells.Errors = &*m_passes.Errors;
  m_active().FillCells(m_passes.Cells);
}

void PassScheduler::React(const ListChange& change) {
  // A column shown, or a change that brought a name with a bracket in, may use facts not read.
  if (m_factsGate && m_factsGate([this, change](bool read) {
        if (read) {
          React(change);
        } else if (change.RefillCells) {
          RefillCells();
        }
      }))
    return;
  if (change.RefillCells) RefillCells();
  if (!AutoRefresh() && !change.AlwaysPreview) return;
  if (change.Delayed)
    StartDelay();
  else
    Start(true);
}

void PassScheduler::UpdateUndoEnabled() {
  m_undo.setEnabled(journal::UndoFileExists());
}

void PassScheduler::Stop() {
  for (TRenThread* pass : {m_renThread.data(), m_attribThread.data()}) {
    if (pass == nullptr) continue;
    const bool running = !pass->Finished() && !pass->Retired();
    pass->Retire();
    if (running) QThread::msleep(kStopPauseMs);
  }
}

}  // namespace velto::ui
