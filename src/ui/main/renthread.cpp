#include "ui/main/renthread.h"

#include <QElapsedTimer>
#include <QMetaObject>
#include <utility>

#include "ui/support/freeelsewhere.h"

namespace velto::ui {

namespace {
// As the adding and the analysis: long enough that a pass is not slowed by the event loop,
// short enough to keep the window answering.
constexpr int kSliceMs = 15;
}  // namespace

TRenThread::TRenThread(bool testOnly, Pass pass, QObject* parent)
    : QObject(parent), m_testOnly(testOnly), m_pass(std::move(pass)) {}

void TRenThread::Start() {
  if (m_started) return;
  m_started = true;
  QMetaObject::invokeMethod(this, &TRenThread::Run, Qt::QueuedConnection);
}

void TRenThread::Retire() {
  m_retired = true;
  // What the pass holds goes now, since the list it worked on may change before the next
  // slice; or, when the pass itself retires its request, once its step has returned.
  if (!m_inSlice && m_rest) FreeElsewhere(std::exchange(m_rest, {}));
}

void TRenThread::Run() {
  if (m_retired || m_finished) return;
  m_rest = m_pass(m_testOnly);
  if (!m_rest) {
    m_finished = true;
    return;
  }
  RunSlice();
}

void TRenThread::RunSlice() {
  if (m_retired || !m_rest) return;
  QElapsedTimer slice;
  slice.start();
  while (slice.elapsed() < kSliceMs) {
    m_inSlice = true;
    const bool more = m_rest();
    m_inSlice = false;
    if (m_retired || !more) {
      FreeElsewhere(std::exchange(m_rest, {}));
      m_finished = !more;
      return;
    }
  }
  QMetaObject::invokeMethod(this, &TRenThread::RunSlice, Qt::QueuedConnection);
}

}  // namespace velto::ui
