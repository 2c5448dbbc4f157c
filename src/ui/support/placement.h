// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The windows' side of the settings: the size of the screen the placement rules work with, and
// the stored places of the dialogs applied to and read from their widgets.
#include <QWidget>

#include "settings/placement.h"

namespace velto::ui {

settings::ScreenSize ScreenOf(const QWidget& window);

// A stored size larger than the whole desktop (a hand-edited file) is cut to the desktop: no
// window system can draw a window of that size, and Qt leaves it blank.
void FitDesktop(const QWidget& window, int& width, int& height);

// Places the dialog from the section "wndset-" + name (LoadWindowPlacement's rules).
void LoadDialogPlace(QWidget& dialog, const char* name, bool resizable = false);
// A refused write is passed over: the dialog closes all the same.
void SaveDialogPlace(const QWidget& dialog, const char* name, bool resizable = false);

}  // namespace velto::ui
