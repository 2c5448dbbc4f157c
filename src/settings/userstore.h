// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The per-user values kept outside the data folder: whether the program has been closed once,
// and the placements older releases left for the About box and the Add Directory dialog, which
// are used once and then deleted.
#include <string>

#include "settings/inistore.h"
#include "settings/placement.h"

namespace velto::settings {

// The user store at its usual place.
IniStore OpenUserStore();

// True until the program has been closed once ("firsttime" is "0").
bool IsFirstTime(const IniDocument& store);
// Written at exit; creates the store's folder when needed.
void MarkNotFirstTime(IniStore& store);

struct LegacyPlacement {
  // The store held a value; it has been deleted (when the store could be written) and the
  // dialog's section is not read this time.
  bool Found = false;
  // Centre the window (the About box on the main window, Add Directory on the screen).
  bool Centre = true;
  int Left = 0;
  int Top = 0;
  // Add Directory only: its "Include Subdirectories" box.
  bool IncludeSubDirs = false;
};

LegacyPlacement TakeLegacyAboutPlacement(IniStore& store, ScreenSize screen);
LegacyPlacement TakeLegacyAddDirPlacement(IniStore& store, ScreenSize screen);

}  // namespace velto::settings
