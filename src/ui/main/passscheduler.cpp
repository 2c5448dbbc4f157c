// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main/passscheduler.h"

#include <QAction>
#include <QElapsedTimer>
#include <QStringList>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <memory>
#include <optional>

#include "engine/patternerror.h"
#include "engine/runtexts.h"
#include "journal/undofile.h"
#include "ui/main/listcontroller.h"
#include "ui/main/methodpanel.h"
#include "ui/main/passcontext.h"
#include "ui/main/steprunner.h"
#include "ui/main/windowpasses.h"
#include "ui/models/entrylistmodel.h"
#include "ui/support/coretexts.h"

namespace velto::ui {

namespace {

constexpr int kPreviewDelayMs = 500;
constexpr int kStopPauseMs = 100;
// Entries per step of a preview: a millisecond or two of naming, after which the rows done are
// shown and the slice may end.
constexpr std::size_t kEntriesPerStep = 256;
// As the passes' slices.
constexpr int kSliceMs = 15;

}  // namespace

// What one preview holds from its first step to its last.
struct PassScheduler::Preview {
  Preview(ListController& previewList, const engine::RenameSettings& settings,
          const engine::ErrorTexts& texts, const engine::UndoRows* undoNames, bool attributes)
      : list(previewList),
        options(settings),
        input{.Settings = options, .Texts = texts, .UndoNames = undoNames},
        pass(BeginPreview(list.List(), input, attributes)) {}

  ListController& list;
  const engine::RenameSettings options;
  const engine::PassInput input;
  const std::unique_ptr<engine::PreviewPass> pass;
  // The rows the view has been told of.
  std::size_t shown = 0;
};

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
  const bool attributes = m_methods.Method() == engine::MethodId::Attributes;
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
      testOnly, [this, attributes](bool test) { return Run(attributes, test); }, this);
  current->Start();
}

void PassScheduler::QueueUndoRun() {
  Queue(false, false);
}

bool PassScheduler::PreviewGoing() const {
  for (const TRenThread* pass : {m_renThread.data(), m_attribThread.data()}) {
    if (pass != nullptr && pass->TestOnly() && pass->Running()) return true;
  }
  return false;
}

bool PassScheduler::RetireGoingPreview() {
  bool going = false;
  for (TRenThread* pass : {m_renThread.data(), m_attribThread.data()}) {
    if (pass == nullptr || !pass->TestOnly() || !pass->Running()) continue;
    pass->Retire();
    going = true;
  }
  return going;
}

void PassScheduler::RetirePending() {
  bool previewRetired = false;
  for (TRenThread* pending : {m_renThread.data(), m_attribThread.data()}) {
    if (pending == nullptr) continue;
    previewRetired =
        previewRetired || (pending->TestOnly() && !pending->Finished() && !pending->Retired());
    pending->Retire();
  }
  m_previewAfterRun.reset();
  // The "Testing" text of a preview that will not run goes; the last result comes back.
  if (previewRetired) emit Status(2, m_settledStatus, m_settledTip);
}

StepRunner::Step PassScheduler::Run(bool attributes, bool testOnly) {
  if (testOnly && m_realRunGoing && m_realRunGoing()) {
    m_previewAfterRun = attributes;
    return {};
  }
  // An undo run takes its names from the journal and reads no facts.
  const bool undoRun = !testOnly && m_passes.UndoNames;
  if (!undoRun && m_factsGate && m_factsGate([this, attributes, testOnly](bool read) {
        if (read) {
          RefillCells();
          Queue(attributes, testOnly);
        } else if (testOnly) {
          emit Status(2, m_settledStatus, m_settledTip);
        }
      }))
    return {};
  if (!testOnly) {
    // A preview going now would write over the rows the run is about to rename.
    RetireGoingPreview();
    m_realRun(attributes);
    return {};
  }
  return StartPreview(attributes);
}

void PassScheduler::RealRunEnded() {
  if (!m_previewAfterRun) return;
  const bool attributes = *m_previewAfterRun;
  m_previewAfterRun.reset();
  Queue(attributes, true);
}

StepRunner::Step PassScheduler::StartPreview(bool attributes) {
  // One preview at a time: the older one, of the other method, would write over this one's rows.
  QPointer<TRenThread>& other = attributes ? m_renThread : m_attribThread;
  if (other && other->TestOnly() && other->Running()) other->Retire();
  const engine::RenameSettings options = m_passes.PassSettings(m_methods.Options());
  auto preview =
      std::make_shared<Preview>(m_active(), options, *m_passes.Errors,
                                m_passes.UndoNames ? &*m_passes.UndoNames : nullptr, attributes);
  // The cells are filled first: the preview writes its results over them.
  return [this, preview] { return m_fill ? (StepFill(), true) : StepPreview(*preview); };
}

bool PassScheduler::StepPreview(Preview& preview) {
  ListController& list = preview.list;
  engine::PreviewPass& pass = *preview.pass;
  if (list.List().Entries.size() != pass.Total()) {
    // Entries joined or left the list while the preview went (a batch being added): its
    // results would land on the wrong rows. The preview starts again once the list has been
    // still for the delay.
    StartDelay();
    return false;
  }
  const bool more = pass.Step(kEntriesPerStep);
  const std::size_t done = pass.Done();
  if (done > preview.shown) {
    list.Model().RowsChanged(preview.shown, done);
    preview.shown = done;
  }
  if (more) return true;
  const engine::PassCounts counts = pass.Counts();
  m_passes.ErrorCount = counts.ErrorCount;
  emit Status(1, ErrorsText(counts.ErrorCount));
  m_settledStatus = PassStatusText(counts.ErrorCount, counts.MethodError);
  // The panel is too narrow for an expression's whole error or the names it gave up on.
  m_settledTip = QString::fromStdString(
      !counts.MethodError.empty()
          ? counts.MethodError
          : engine::CostlyMatchesText(counts.CostlyPaths, counts.CostlyMatches));
  if (m_settledTip.isEmpty() && preview.options.Method != engine::MethodId::Attributes)
    m_settledTip = Explanation(preview.options, counts);
  emit Status(2, m_settledStatus, m_settledTip);
  UpdateUndoEnabled();
  emit PreviewFinished();
  return false;
}

QString PassScheduler::Explanation(const engine::RenameSettings& options,
                                   const engine::PassCounts& counts) const {
  QStringList lines;
  if (const auto fault = engine::ExplainMethodText(options)) {
    const auto at = static_cast<qulonglong>(fault->Position);
    switch (fault->Kind) {
      case engine::PatternErrorKind::Unclosed:
        lines << tr("The tag opened at character %1 is not closed.").arg(at);
        break;
      case engine::PatternErrorKind::Unopened:
        lines << tr("The > at character %1 closes no tag.").arg(at);
        break;
      case engine::PatternErrorKind::NumberEndsPattern:
        lines << tr("The <IncNr tag at character %1 needs more after it: write <IncNr:1>, or put "
                    "text behind it.")
                     .arg(at);
        break;
      case engine::PatternErrorKind::NumberNotDigits:
        lines << tr("The <IncNr tag at character %1 takes a number after its colon, as in "
                    "<IncNr:1>.")
                     .arg(at);
        break;
      case engine::PatternErrorKind::UnknownTag:
        lines << tr("%1 at character %2 is not a tag (Insert Tag lists the tags).")
                     .arg(QString::fromStdString(fault->Tag))
                     .arg(at);
        break;
    }
  }
  if (counts.HeldByList != 0) {
    lines << tr("Files got 105 for a name that another file of the list gives up (%1 of "
                "them); \"Resolve chains and swaps\" in Settings lets the run wait for it.")
                 .arg(static_cast<qulonglong>(counts.HeldByList));
  }
  return lines.join(QLatin1Char('\n'));
}

void PassScheduler::RefillCells() {
  m_passes.Cells.AttributesMethod = m_methods.Method() == engine::MethodId::Attributes;
  m_passes.Cells.Errors = &*m_passes.Errors;
  m_fill = CellFill{&m_active(), 0};
  // A short list is filled at once, as its rows are shown; a long one goes on in slices.
  QElapsedTimer slice;
  slice.start();
  while (StepFill()) {
    if (slice.elapsed() < kSliceMs) continue;
    if (m_filler) m_filler->deleteLater();
    m_filler = new StepRunner(StepRunner::Steps([this] { return StepFill(); }), this);
    m_filler->Start();
    return;
  }
}

bool PassScheduler::StepFill() {
  if (!m_fill) return false;
  ListController& list = *m_fill->List;
  const std::size_t first = m_fill->Next;
  const std::size_t end = std::min(first + kEntriesPerStep, list.List().Entries.size());
  list.FillCells(m_passes.Cells, first, end);
  m_fill->Next = end;
  if (end < list.List().Entries.size()) return true;
  m_fill.reset();
  return false;
}

void PassScheduler::React(const ListChange& change) {
  // The rows a going preview has still to come are others now; it starts again.
  ListChange answer = change;
  if (RetireGoingPreview()) answer.AlwaysPreview = true;
  // So do the rows a going cell filling has still to come.
  if (m_fill) answer.RefillCells = true;
  // A column shown, or a change that brought a name with a bracket in, may use facts not read.
  if (m_factsGate && m_factsGate([this, answer](bool read) {
        if (read) {
          React(answer);
        } else if (answer.RefillCells) {
          RefillCells();
        }
      }))
    return;
  if (answer.RefillCells) RefillCells();
  if (!AutoRefresh() && !answer.AlwaysPreview) return;
  if (answer.Delayed)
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
