// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window's settings file, and the stores it makes off its own thread. Writing the file
// (write, sync, rename) can take tens of milliseconds on a busy disk, too long for a window
// that is closing to go unanswered, so such a store goes to a thread of its own. Every load
// and edit the window makes itself waits for those stores first: an edit never starts from the
// file as it was before one of them, so neither change is lost.
#include <functional>

#include "settings/inistore.h"

namespace velto::ui {

// The settings file, once every store sent elsewhere has been made.
settings::IniStore SettledSettings();

// Edits the settings file on a thread of its own, after the stores sent before it. A write the
// system refuses is dropped: only conveniences are stored this way.
void EditSettingsElsewhere(std::function<void(settings::IniDocument&)> change);

}  // namespace velto::ui
