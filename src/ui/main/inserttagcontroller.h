// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// InsertTagController: the main window's one Insert Tag window. "Insert &Tag" of a text box's
// menu opens it, or brings the open one back, aimed at that box; while it is open, an edit in
// one of the method panel's other text boxes aims it there instead; choosing another method
// closes it. The category it shows is read from its settings section as it opens and stored
// there as it closes.
#include <QObject>
#include <QPointer>

#include "ui/dialogs/inserttagwnd.h"

class QLineEdit;
class QWidget;

namespace velto::ui {

class InsertTagController : public QObject {
  Q_OBJECT

 public:
  explicit InsertTagController(QWidget& window, QObject* parent = nullptr);

  void Open(QLineEdit* box);
  // Aims the open window at the box; nothing while none is open.
  void Retarget(QLineEdit* box);
  void Close();
  InsertTagWnd* Window() const { return m_open; }

 signals:
  void HelpRequested(const QString& topic);

 private:
  QWidget& m_window;
  QPointer<InsertTagWnd> m_open;
};

}  // namespace velto::ui
