// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A window that must stay usable while the main window is disabled cannot be its child (it
// would be disabled with it); the window manager keeps it above the main window as its dialog.
#include <QWidget>
#include <QWindow>

namespace velto::ui {

inline void KeepAbove(QWidget& dialog, const QWidget& owner) {
  dialog.winId();  // creates the native window the hint is given to
  if (dialog.windowHandle() != nullptr)
    dialog.windowHandle()->setTransientParent(owner.windowHandle());
}

}  // namespace velto::ui
