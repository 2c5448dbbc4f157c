// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// PassScheduler: when the passes run. A request queues one pass of the selected method behind
// the events already waiting and retires the request of the same kind that has not ended yet;
// the preview delay (500 ms after the last restart) turns typing into one preview. Previews run
// here, a slice at a time between events, and show their results row by row as they go; only
// one preview goes at a time. A real pass is handed to the run controller, and previews asked
// for while it goes wait for its end. The scheduler also answers every change of a list: fill
// the cells again when asked, then preview as the change and Auto Refresh say; a preview that
// was going over the list starts again.
#include <QObject>
#include <QPointer>
#include <QString>
#include <cstddef>
#include <functional>
#include <optional>

#include "engine/passinput.h"
#include "ui/main/renthread.h"

class QAction;
class QTimer;

namespace velto::ui {

class ListController;
class MethodPanel;
struct ListChange;
struct PassContext;

class PassScheduler : public QObject {
  Q_OBJECT

 public:
  using ActiveList = std::function<ListController&()>;

  PassScheduler(PassContext& passes, MethodPanel& methods, const QAction& autoRefresh,
                QAction& undo, ActiveList active, QObject* parent);

  // Runs a real pass of the rename or the attribute method; runGoing tells whether one is still
  // going.
  void SetRealRun(std::function<void(bool attributes)> run, std::function<bool()> runGoing) {
    m_realRun = std::move(run);
    m_realRunGoing = std::move(runGoing);
  }
  // A real run has ended: a preview asked for meanwhile runs now.
  void RealRunEnded();
  // Asked before every pass and every answer to a change: true when facts the window uses must
  // be read first, after which the continuation runs (false: their reading was cancelled).
  using FactsGate = std::function<bool(std::function<void(bool read)>)>;
  void SetFactsGate(FactsGate gate) { m_factsGate = std::move(gate); }

  // A pass of the selected method: a preview when testOnly, else a real run.
  void Start(bool testOnly);
  // Restarts the preview delay.
  void StartDelay();
  // What the window does after a change of the active list.
  void React(const ListChange& change);
  bool AutoRefresh() const;

  // Keeps every pass that has not ended yet from going on.
  void RetirePending();
  // A preview has started and not ended yet.
  bool PreviewGoing() const;
  // The undo run, queued like a pass; the preview delay goes on.
  void QueueUndoRun();
  // At exit: every pass still to run is retired, with a short pause for one that was going.
  void Stop();
  // The undo button follows the journal on disk.
  void UpdateUndoEnabled();

 signals:
  // tip: the panel's tool tip, the whole of what the text can only begin to say.
  void Status(int panel, const QString& text, const QString& tip = QString());
  // A preview pass has written its results and the status bar.
  void PreviewFinished();

 private:
  struct Preview;

  void Queue(bool attributes, bool testOnly);
  StepRunner::Step Run(bool attributes, bool testOnly);
  StepRunner::Step StartPreview(bool attributes);
  // One step of the preview; false once it has shown its results.
  // What keeps the method's text from working, and whether resolving chains would free names
  // the preview found taken, for the status bar's tool tip; empty when neither.
  QString Explanation(const engine::RenameSettings& options,
                      const engine::PassCounts& counts) const;
  bool StepPreview(Preview& preview);
  // Retires a preview that has started; true when one was going.
  bool RetireGoingPreview();
  // Fills the cells of the active list again: at once for a short list, else in slices (and a
  // preview waits for them).
  void RefillCells();
  // One step of that; false once every row is filled.
  bool StepFill();

  PassContext& m_passes;
  MethodPanel& m_methods;
  const QAction& m_autoRefresh;
  QAction& m_undo;
  ActiveList m_active;
  std::function<void(bool attributes)> m_realRun;
  std::function<bool()> m_realRunGoing;
  // A preview asked for during a real run, of the attribute method when true.
  std::optional<bool> m_previewAfterRun;
  FactsGate m_factsGate;
  struct CellFill {
    ListController* List = nullptr;
    std::size_t Next = 0;
  };
  std::optional<CellFill> m_fill;
  QPointer<StepRunner> m_filler;
  QTimer* m_delay;
  QPointer<TRenThread> m_renThread;
  QPointer<TAttribThread> m_attribThread;
  // The status text of the last preview that ran, shown again when a waiting one is retired.
  QString m_settledStatus;
  QString m_settledTip;
};

}  // namespace velto::ui
