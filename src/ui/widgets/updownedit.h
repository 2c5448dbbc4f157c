// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// UpDownEdit: a short text box with up-down arrows, as the numeric options of the method panel
// use it. The box keeps whatever text the user typed (a method uses it only when it is a
// number); the arrows step within their range and write the number into the box.
#include <QLineEdit>
#include <QWidget>

class QToolButton;

namespace velto::ui {

class UpDownEdit : public QWidget {
  Q_OBJECT

 public:
  // digitsOnly: the box ignores typed characters other than 0 to 9 (Backspace still works).
  UpDownEdit(int minimum, int maximum, bool digitsOnly, QWidget* parent = nullptr);

  QLineEdit* Edit() const { return m_edit; }
  QString Text() const { return m_edit->text(); }
  void SetText(const QString& text);
  void StepBy(int steps);
  // The box holds a number; while it does not, it is tinted red and its tool tip says why
  // nothing changes.
  bool IsValid() const;

 signals:
  void TextChanged();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ShowValidity();

  QLineEdit* m_edit;
  QToolButton* m_up;
  QToolButton* m_down;
  int m_minimum;
  int m_maximum;
  int m_position;
  bool m_digitsOnly;
};

}  // namespace velto::ui
