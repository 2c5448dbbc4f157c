// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Answers what a real run asks from a test or a benchmark, so the run goes through unattended.
#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include "ui/dialogs/prerenaming.h"

namespace velto::test {

// Answers the start-renaming summary with "Rename" and every message box with OK or Yes, but
// the first-start question with No.
class RunAnswerer : public QObject {
 public:
  RunAnswerer() {
    m_timer.setInterval(5);
    QObject::connect(&m_timer, &QTimer::timeout, this, [this] {
      // Each click is queued: a click that opens a box would otherwise hold this timer in
      // the box's event loop, where it cannot fire again.
      QWidget* modal = QApplication::activeModalWidget();
      if (modal == nullptr || modal == m_answered) return;
      m_answered = modal;
      QAbstractButton* button = nullptr;
      if (auto* summary = qobject_cast<velto::ui::TPreRenaming*>(modal)) {
        button = summary->findChild<QPushButton*>(QStringLiteral("RenameButton"));
      } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        if (box->text().startsWith(QStringLiteral("This might be your first time"))) {
          QTimer::singleShot(0, box->button(QMessageBox::No), &QAbstractButton::click);
          return;
        }
        Texts.append(box->text());
        button = box->button(QMessageBox::Yes);
        if (button == nullptr) button = box->button(QMessageBox::Ok);
      }
      if (button != nullptr) QTimer::singleShot(0, button, &QAbstractButton::click);
    });
    m_timer.start();
  }
  QStringList Texts;

 private:
  QTimer m_timer;
  QPointer<QWidget> m_answered;
};

}  // namespace velto::test
