// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TProgressAdd: the shared "Please Wait" window of long adding and analysing runs: a label, a
// progress bar and "Cancel". It is not modal; closing it in any way counts as Cancel. It is a
// window of its own rather than a child of the main window, so it stays usable while the main
// window is disabled.
#include <QDialog>

class QLabel;
class QProgressBar;
class QPushButton;

namespace velto::ui {

class TProgressAdd : public QDialog {
  Q_OBJECT

 public:
  // owner: the window it is centred on.
  explicit TProgressAdd(QWidget* owner);

  // Shows the window in front with the label and an empty bar of that many steps.
  void ShowStage(const QString& label, int steps);
  void Advance();
  // The steps advanced in this stage.
  int Position() const;

 signals:
  void Cancelled();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void reject() override;

 private:
  QWidget* m_owner;
  QLabel* m_label;
  QProgressBar* m_bar;
  QPushButton* m_cancel;
  int m_steps = 0;
  int m_done = 0;
};

}  // namespace velto::ui
