// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// BatchRunner: adding and analysing. A batch of paths joins the active list one path per step,
// then every entry of the list is analysed one per step; long ones show Please Wait, whose
// Cancel stops them between two steps. A batch handed over while another works waits for it.
// The window stays disabled from the first step of a batch to the end of its analysis.
// An analysis reads only the facts the window needs; a fact needed later is added to every
// entry in steps of the same kind before what needs it goes on.
#include <QObject>
#include <QPointer>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "filelist/adding.h"
#include "filelist/analysis.h"

class QWidget;

namespace velto::ui {

class BusyWindow;
class ListController;
class StepRunner;
class TProgressAdd;

class BatchRunner : public QObject {
  Q_OBJECT

 public:
  using ActiveList = std::function<ListController&()>;
  // The facts the window uses of the active list as it stands.
  using NeedsSource = std::function<engine::FactNeeds()>;
  // Runs once the facts were added (read), or once their reading was cancelled.
  using AfterFacts = std::function<void(bool read)>;

  BatchRunner(QWidget& window, BusyWindow& busy, ActiveList active, QObject* parent);
  ~BatchRunner() override;

  // Adds the paths to the active list, then analyses the list and fills its cells.
  void Add(std::vector<std::string> paths);
  // Re-reads the facts of every entry of the active list.
  void Analyse();
  bool Busy() const;
  void SetOptions(const filelist::AnalyseOptions& options) { m_options = options; }
  void SetNeeds(NeedsSource needs) { m_needs = std::move(needs); }
  // When the active list lacks some of the facts wanted, starts reading them and keeps then
  // for the end of it; also while facts are being read. False when then is not kept: nothing
  // is missing, or a batch or an analysis, which reads what is needed, is at work.
  bool AwaitFacts(const engine::FactNeeds& wanted, AfterFacts then);
  // At exit: a worker still going is cancelled, with a short pause.
  void Stop();

 signals:
  // A batch or an analysis has ended and the list shows its rows; the cells are to be filled.
  void Analysed();

 private:
  void StartBatch(std::vector<std::string> paths);
  void BatchAdded(bool cancelled);
  void AnalysisEnded(bool cancelled);
  void FactsAdded(bool cancelled);
  // Steps m_analyseRun, with Please Wait for a long list; ended follows its last step.
  void StepAnalysis(void (BatchRunner::*ended)(bool cancelled));
  // The next batch handed over while the runner was at work, once nothing else is.
  void StartWaitingBatch();
  void Cancel();

  BusyWindow& m_busy;
  ActiveList m_active;
  TProgressAdd* m_pleaseWait;
  filelist::AnalyseOptions m_options;
  NeedsSource m_needs;
  std::unique_ptr<filelist::AddBatch> m_addBatch;
  QPointer<StepRunner> m_addThread;
  std::unique_ptr<filelist::AnalyseRun> m_analyseRun;
  QPointer<StepRunner> m_analyzeThread;
  // The options of the analysis at work, or of the facts being added.
  filelist::AnalyseOptions m_runOptions;
  bool m_addingFacts = false;
  std::vector<AfterFacts> m_afterFacts;
  std::deque<std::vector<std::string>> m_waitingBatches;
};

}  // namespace velto::ui
