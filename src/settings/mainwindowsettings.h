// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window's own values: its place and panels, the start folders of the file dialogs,
// the toolbar's place, and the Auto Refresh toggle, the method and the visible list tab. Read
// at start and written at exit; the rules for placing the window and its toolbar on the
// present screen are here, the window applies them.
#include <string>

#include "settings/inidocument.h"
#include "settings/placement.h"

namespace velto::settings {

struct MainWindowSettings {
  int X = 100;
  int Y = 100;
  int W = 640;
  int H = 480;
  bool State = false;
  int SideBarW = 270;
  int FileInfoH = 200;
  std::string InitialOpenDir;
  std::string InitialSaveDir;
  // "top", "bottom", or empty for a floating toolbar.
  std::string ToolBarDock = "top";
  int ToolBarX = 0;
  int ToolBarY = 0;
  bool AutoRefresh = true;
  // The method's StoredIndex; a value no method stores reads as 0.
  int MethodIndex = 0;
  // 0 Files, 1 Folders; a stored value out of range reads as 0.
  int FilesFolders = 0;
};

MainWindowSettings ReadMainWindowSettings(const IniDocument& ini);
// The exit write: the size only while not maximised, the file info height only while the panel
// shows, the toolbar's position only while it floats; then the toggle, method and tab.
void WriteMainWindowSettings(IniDocument& ini, const MainWindowSettings& values,
                             bool fileInfoShown);

// The stored place, moved back onto the screen in a direction where it lies off it.
WindowGeometry PlaceMainWindow(const MainWindowSettings& values, ScreenSize screen);

enum class ToolBarPlace { Top, Bottom, Floating };
struct ToolBarPlacement {
  ToolBarPlace Place = ToolBarPlace::Top;
  int X = 0;
  int Y = 0;
};
// "top" and "bottom" dock there; empty floats at the stored position unless that lies off the
// screen, which docks it at the top; any other text keeps the designed place, the top.
ToolBarPlacement PlaceToolBar(const MainWindowSettings& values, ScreenSize screen);

}  // namespace velto::settings
