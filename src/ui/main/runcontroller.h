// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// RunController: the real runs. "Start Renaming" shows the summary, then the rename run or the
// attribute run goes with its progress window; "&Undo Renaming" fills the list again from the
// journal and runs the rename pass in undo mode. The main window stays disabled from the start
// of a run until its progress window has closed and the paths it hands back have been added
// and analysed. A run goes a slice at a time between events, so the window repaints and the
// progress window counts; the work at its end (saving the journal, freeing the entries) goes
// on a thread of its own that touches nothing the window reads.
#include <QObject>
#include <QPointer>
#include <atomic>
#include <functional>
#include <memory>
#include <optional>

#include "journal/undorun.h"

class QAction;
class QThread;
class QWidget;

namespace velto::ui {

class BatchRunner;
class BusyWindow;
class ListController;
class MethodPanel;
class PassScheduler;
class StepRunner;
class TProgress;
struct PassContext;

class RunController : public QObject {
  Q_OBJECT

 public:
  using ActiveList = std::function<ListController&()>;

  RunController(QWidget& window, PassContext& passes, MethodPanel& methods,
                PassScheduler& scheduler, BatchRunner& batches, BusyWindow& busy, ActiveList active,
                QObject* parent);
  ~RunController() override;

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
  // From the start of a real run until its progress window shows the totals.
  bool Running() const;
  // At exit: a run still going renames nothing more, and the journal of the renames done is
  // saved before this returns; a journal being read for Undo is read to its end and dropped.
  void StopRun();

 signals:
  // A real run (renaming, undoing or changing attributes) has ended and its progress window
  // shows the totals.
  void RunFinished();

 private:
  // What Undo does once the journal is read and its rows checked: the error, nothing, or the
  // replay.
  void UndoFrom(journal::UndoPlan plan);
  // The thread that read a long journal has ended or is waited for; it goes.
  void EndReading();
  // Fills the list again from the journal's renamed paths; the undo run follows the batch.
  void Replay(journal::UndoInput input);
  struct Going;

  TProgress* OpenProgress(bool attributes);
  void ProgressClosed();
  // Steps the run until it has renamed (or changed) every entry, then hands its end to a thread.
  void StartSteps();
  void StepsDone();
  // Back on this thread once the end of the run is done: the totals.
  void Ended();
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
  std::unique_ptr<Going> m_going;
  QPointer<StepRunner> m_stepper;
  QThread* m_ender = nullptr;
  // Reads a long journal for Undo, until its reading has been taken.
  QThread* m_reader = nullptr;
  std::atomic<bool> m_stop{false};
};

}  // namespace velto::ui
