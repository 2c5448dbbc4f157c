#include "ui/main/renthread.h"

#include <QMetaObject>

namespace velto::ui {

TRenThread::TRenThread(bool testOnly, Pass pass, QObject* parent)
    : QObject(parent), m_testOnly(testOnly), m_pass(std::move(pass)) {}

void TRenThread::Start() {
  if (m_started) return;
  m_started = true;
  QMetaObject::invokeMethod(this, &TRenThread::Run, Qt::QueuedConnection);
}

void TRenThread::Retire() {
  m_retired = true;
}

void TRenThread::Run() {
  if (m_retired || m_finished) return;
  m_pass(m_testOnly);
  m_finished = true;
}

}  // namespace velto::ui
