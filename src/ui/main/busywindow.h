// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// BusyWindow: the main window is disabled while a batch, its analysis or a run works. The control
// that had the keyboard focus before gets it back once the window is enabled again, so that
// typing, F5 or a key in the list goes on where the user left off.
#include <QPointer>
#include <QWidget>

namespace velto::ui {

class BusyWindow {
 public:
  explicit BusyWindow(QWidget& window) : m_window(window) {}

  void Disable() {
    if (m_window.isEnabled()) m_focusBefore = m_window.focusWidget();
    m_window.setEnabled(false);
  }

  void Enable() {
    m_window.setEnabled(true);
    QWidget* control = m_focusBefore.data();
    m_focusBefore = nullptr;
    if (control != nullptr && control->isEnabled() && control->isVisible())
      control->setFocus(Qt::OtherFocusReason);
  }

 private:
  QWidget& m_window;
  QPointer<QWidget> m_focusBefore;
};

}  // namespace velto::ui
