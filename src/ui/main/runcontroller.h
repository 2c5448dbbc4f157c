#pragma once
// RunController: the real runs. "Start Renaming" shows the summary, then the rename run or the
// attribute run goes with its progress window; "&Undo Renaming" fills the list again from the
// journal and runs the rename pass in undo mode. The main window stays disabled from the start
// of a run until its progress window has closed and the paths it hands back have been added
// and analysed.
#include <QObject>
#include <QPointer>
#include <functional>

#include "journal/undojournal.h"

class QAction;
class QWidget;

namespace velto::ui {

class BatchRunner;
class BusyWindow;
class ListController;
class MethodPanel;
class PassScheduler;
class TProgress;
struct PassContext;

class RunController : public QObject {
  Q_OBJECT

 public:
  using ActiveList = std::function<ListController&()>;

  RunController(QWidget& window, PassContext& passes, MethodPanel& methods,
                PassScheduler& scheduler, BatchRunner& batches, BusyWindow& busy, ActiveList active,
                QObject* parent);

  void StartRenaming();
  void Undo();
  // At start-up, before the journal is discarded: a run that did not get to its end (killed,
  // crashed, a power cut) left the record of its renames. Its journal is made from it and the
  // user is asked whether to undo it; true when the undo is under way, and the journal must
  // stay until it has run.
  bool OfferInterruptedRun();
  // After each batch: the undo run starts once the journal's paths are back in the list.
  void ContinueUndo();
  // The pass the scheduler hands over when its time has come.
  void RunReal(bool attributes);

 signals:
  // A real run (renaming, undoing or changing attributes) has ended and its progress window
  // shows the totals.
  void RunFinished();

 private:
  // Fills the list again from the journal's renamed paths; the undo run follows the batch.
  void Replay(journal::UndoInput input);
  TProgress* OpenProgress(bool attributes);
  void ProgressClosed();
  void RunRename();
  void RunAttributes();
  // The rows after the run, and the undo button after the journal.
  void Finished();

  QWidget& m_window;
  PassContext& m_passes;
  MethodPanel& m_methods;
  PassScheduler& m_scheduler;
  BatchRunner& m_batches;
  BusyWindow& m_busy;
  ActiveList m_active;
  QPointer<TProgress> m_progress;
  bool m_undoPending = false;
};

}  // namespace velto::ui
