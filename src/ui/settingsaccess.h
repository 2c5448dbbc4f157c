#pragma once
// The windows' way to the settings file, and the stored places of the dialogs.
#include <QWidget>

#include "settings/ini.h"

namespace velto::ui {

settings::IniFile SettingsIni();

// The dialog's place from the section "wndset-" + name, centred when none is stored or when
// the stored place is off the screen.
void LoadDialogPlace(QWidget& dialog, const char* name);
void SaveDialogPlace(const QWidget& dialog, const char* name);

}  // namespace velto::ui
