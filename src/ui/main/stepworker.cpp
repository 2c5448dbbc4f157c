#include "ui/main/stepworker.h"

#include <QElapsedTimer>
#include <QMetaObject>

namespace velto::ui {

namespace {
// Long enough that a big batch is not slowed by the event loop, short enough to keep the
// window answering.
constexpr int kSliceMs = 15;
}  // namespace

StepWorker::StepWorker(std::function<bool()> step, QObject* parent)
    : QObject(parent), m_step(std::move(step)) {}

void StepWorker::Start() {
  if (m_running) return;
  m_running = true;
  m_cancelled = false;
  QMetaObject::invokeMethod(this, &StepWorker::RunSlice, Qt::QueuedConnection);
}

void StepWorker::Cancel() {
  m_cancelled = true;
}

void StepWorker::RunSlice() {
  QElapsedTimer slice;
  slice.start();
  while (!m_cancelled) {
    if (!m_step()) {
      m_running = false;
      emit Finished(false);
      return;
    }
    emit Stepped();
    if (slice.elapsed() >= kSliceMs) {
      QMetaObject::invokeMethod(this, &StepWorker::RunSlice, Qt::QueuedConnection);
      return;
    }
  }
  m_running = false;
  emit Finished(true);
}

}  // namespace velto::ui
