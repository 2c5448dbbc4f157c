// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialogs/progressadd.h"

#include <QCloseEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/support/keepabove.h"

namespace velto::ui {

TProgressAdd::TProgressAdd(QWidget* owner)
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint),
      m_owner(owner),
      m_label(new QLabel(this)),
      m_bar(new QProgressBar(this)),
      m_cancel(new QPushButton(tr("Cancel"), this)) {
  setWindowTitle(tr("Please Wait"));
  m_label->setObjectName(QStringLiteral("StageLabel"));
  m_cancel->setObjectName(QStringLiteral("CancelButton"));
  setModal(false);
  m_bar->setTextVisible(false);
  m_cancel->setDefault(true);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(m_label);
  layout->addWidget(m_bar);
  layout->addWidget(m_cancel, 0, Qt::AlignHCenter);
  setFixedSize(300, sizeHint().height());
  connect(m_cancel, &QPushButton::clicked, this, &TProgressAdd::reject);
}

void TProgressAdd::ShowStage(const QString& label, int steps) {
  m_label->setText(label);
  m_steps = std::max(steps, 1);
  m_done = 0;
  m_bar->setRange(0, m_steps);
  m_bar->setValue(0);
  if (m_owner != nullptr) {
    move(m_owner->frameGeometry().center() - rect().center());
    // Clicking the disabled window must not hide Cancel.
    KeepAbove(*this, *m_owner);
  }
  show();
  raise();
}

void TProgressAdd::Advance() {
  ++m_done;
  // The bar moves in thousandths at the finest, far below a pixel: setting it for each of
  // 100,000 steps cost more than a fifth of the whole adding.
  if (m_done >= m_steps || m_done - m_bar->value() >= std::max(1, m_steps / 1000))
    m_bar->setValue(m_done);
}

int TProgressAdd::Position() const {
  return m_done;
}

void TProgressAdd::reject() {
  hide();
  emit Cancelled();
}

void TProgressAdd::closeEvent(QCloseEvent* event) {
  event->ignore();
  reject();
}

}  // namespace velto::ui
