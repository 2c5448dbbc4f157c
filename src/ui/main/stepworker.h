#pragma once
// StepWorker: runs a long job one step at a time on the user-interface thread, between events,
// so windows stay responsive and a Cancel button can stop it between two steps. The adding
// worker and the analysis worker are StepWorkers over the file list's batch and run.
#include <QObject>
#include <functional>

namespace velto::ui {

class StepWorker : public QObject {
  Q_OBJECT

 public:
  // step does one unit of work and returns false once nothing is left.
  explicit StepWorker(std::function<bool()> step, QObject* parent = nullptr);

  void Start();
  // Takes effect before the next step; Finished reports it.
  void Cancel();
  bool Running() const { return m_running; }

 signals:
  void Stepped();
  void Finished(bool cancelled);

 private:
  void RunSlice();

  std::function<bool()> m_step;
  bool m_running = false;
  bool m_cancelled = false;
};

}  // namespace velto::ui
