// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The context menu the method panel's text boxes share: Insert Tag, Undo, Cut, Copy, Paste and
// Select All, each enabled only when it can act on the box.
#include <QObject>

class QLineEdit;

namespace velto::ui {

class TextBoxMenu : public QObject {
  Q_OBJECT

 public:
  explicit TextBoxMenu(QObject* parent = nullptr);

  // Gives the box this menu in place of its own.
  void Attach(QLineEdit* box);

 signals:
  // "Insert &Tag" was chosen on the box: it becomes the Insert Tag window's target.
  void InsertTagRequested(QLineEdit* box);

 private:
  void Show(QLineEdit* box, const QPoint& pos);
};

}  // namespace velto::ui
