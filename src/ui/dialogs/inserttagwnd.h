// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// InsertTagWnd: the floating "Insert Tag" tool window that serves the method panel's text
// boxes other than the pattern. It stays above the main window without blocking it; its owner
// keeps at most one, retargets it, and closes it when the method changes. Its place and its
// category live in its own settings section.
#include <QDialog>

#include "engine/tagcatalogue.h"

class QLineEdit;

namespace velto::ui {

class TagPicker;

class InsertTagWnd : public QDialog {
  Q_OBJECT

 public:
  // category: the position stored for the window; the caller writes Category() back when it
  // closes.
  InsertTagWnd(const std::vector<engine::TagCategory>& catalogue, int category,
               QWidget* parent = nullptr);

  void SetTarget(QLineEdit* target);
  int Category() const;
  TagPicker* Picker() const { return m_picker; }

 signals:
  void HelpRequested(const QString& topic);
  // Emitted once, as the window closes: its category position for the next opening.
  void Closing(int category);

 protected:
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  TagPicker* m_picker = nullptr;
};

}  // namespace velto::ui
