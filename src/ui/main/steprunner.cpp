// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main/steprunner.h"

#include <QElapsedTimer>
#include <QMetaObject>
#include <utility>

#include "ui/support/freeelsewhere.h"

namespace velto::ui {

namespace {
// Long enough that a big job is not slowed by the event loop, short enough to keep the window
// answering.
constexpr int kSliceMs = 15;
}  // namespace

StepRunner::StepRunner(Begin begin, QObject* parent) : QObject(parent), m_begin(std::move(begin)) {}

void StepRunner::Start() {
  if (m_started) return;
  m_started = true;
  QMetaObject::invokeMethod(this, &StepRunner::RunSlice, Qt::QueuedConnection);
}

void StepRunner::Retire() {
  m_retired = true;
  // What the job holds goes now, since the list it worked on may change before the next
  // slice would have come.
  if (!m_inStep && m_step) FreeElsewhere(std::exchange(m_step, {}));
}

void StepRunner::RunSlice() {
  if (m_ended) return;
  if (!m_begun && !m_retired) {
    m_begun = true;
    m_step = std::exchange(m_begin, {})();
    m_finished = !m_step;
  }
  QElapsedTimer slice;
  slice.start();
  while (m_step && !m_retired) {
    m_inStep = true;
    const bool more = m_step();
    m_inStep = false;
    if (!more) {
      m_finished = true;
      break;
    }
    emit Stepped();
    if (slice.elapsed() >= kSliceMs && !m_retired) {
      QMetaObject::invokeMethod(this, &StepRunner::RunSlice, Qt::QueuedConnection);
      return;
    }
  }
  End();
}

void StepRunner::End() {
  if (m_step) FreeElsewhere(std::exchange(m_step, {}));
  m_ended = true;
  emit Ended(!m_finished);
}

}  // namespace velto::ui
