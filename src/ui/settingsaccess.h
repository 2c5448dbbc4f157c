#pragma once
// The windows' side of the settings: the size of the screen the placement rules work with, and
// the stored places of the dialogs applied to and read from their widgets.
#include <QWidget>

#include "settings/placement.h"

namespace velto::ui {

settings::ScreenSize ScreenOf(const QWidget& window);

// Places the dialog from the section "wndset-" + name (LoadWindowPlacement's rules).
void LoadDialogPlace(QWidget& dialog, const char* name, bool resizable = false);
// A refused write is passed over: the dialog closes all the same.
void SaveDialogPlace(const QWidget& dialog, const char* name, bool resizable = false);

}  // namespace velto::ui
