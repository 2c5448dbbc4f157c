// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// StepRunner: runs a long job a step at a time on the user-interface thread, in slices of a few
// milliseconds with the events in between, so the windows answer while it goes and it can be
// stopped between two steps. The job begins once the events waiting when it was started have
// been handled, and may find then that it has nothing to do. Every worker of the main window is
// one: the pass workers, the adding and analysis workers, the steps of a real run and the
// filling of the cells.
#include <QObject>
#include <functional>

namespace velto::ui {

class StepRunner : public QObject {
  Q_OBJECT

 public:
  // Does one step of the job; false once nothing is left.
  using Step = std::function<bool()>;
  // Begins the job and returns its steps, or nothing when it has ended already.
  using Begin = std::function<Step()>;

  explicit StepRunner(Begin begin, QObject* parent = nullptr);
  // A job that begins with its first step.
  static Begin Steps(Step step) {
    return [step = std::move(step)] { return step; };
  }

  // Queues the job behind the events already waiting.
  void Start();
  // Keeps the job from going on: it takes no further step. What it holds is freed off this
  // thread now, or once the step that retired it has returned.
  void Retire();
  bool Retired() const { return m_retired; }
  // The job has begun and neither ended nor been retired.
  bool Running() const { return static_cast<bool>(m_step) && !m_retired; }
  // Started, and Ended not yet told.
  bool Active() const { return m_started && !m_ended; }
  // The job ran to its end.
  bool Finished() const { return m_finished; }

 signals:
  void Stepped();
  // The job ran to its end, or, retired, took its last step.
  void Ended(bool retired);

 private:
  void RunSlice();
  void End();

  Begin m_begin;
  Step m_step;
  bool m_started = false;
  bool m_begun = false;
  bool m_inStep = false;
  bool m_retired = false;
  bool m_finished = false;
  bool m_ended = false;
};

// The workers by what they step through: a batch of paths being added, the analysis of the
// entries added.
using TAddThread = StepRunner;
using TAnalyzeThread = StepRunner;

}  // namespace velto::ui
