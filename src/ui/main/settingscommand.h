// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The toolbar's "Settings": the Settings dialog over the stored general settings and the
// folder menus. OK stores the general settings and puts "Add Files to Velto" into the file
// managers' folder menus, or takes it out, for this executable; Cancel stores nothing. The
// caller reads the general settings again after either.
#include <functional>

class QString;
class QWidget;

namespace velto::ui {

// True when the dialog closed with OK.
bool RunSettingsDialog(QWidget* parent, const std::function<void(const QString&)>& help);

}  // namespace velto::ui
