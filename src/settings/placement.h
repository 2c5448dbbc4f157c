// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where windows open: the rules that turn a stored place, the window's designed size and the
// screen's size into a position, and what a window stores of its place when it closes. Each
// window keeps its place in the section "wndset-" + its name. The windows apply the result.
#include <string>
#include <string_view>

#include "settings/inidocument.h"

namespace velto::settings {

struct ScreenSize {
  int Width = 0;
  int Height = 0;
};

struct WindowGeometry {
  int Left = 0;
  int Top = 0;
  int Width = 0;
  int Height = 0;
  bool Maximised = false;
};

struct WindowKind {
  bool Resizable = false;
  bool HasMaximise = false;
};

std::string WindowSection(std::string_view windowName);

// A window lying off the screen in one direction is centred in that direction; a window partly
// on the screen stays. A maximised window is left as it is.
WindowGeometry KeepOnScreen(WindowGeometry geometry, ScreenSize screen);

// The place a dialog opens at. current is its designed geometry: its size is the default size,
// and a missing position centres it on the screen.
WindowGeometry LoadWindowPlacement(const IniDocument& ini, std::string_view windowName,
                                   const WindowGeometry& current, WindowKind kind,
                                   ScreenSize screen);
// Position always; size and the maximised state only for a resizable window, and the size only
// while it is not maximised (so the normal size survives).
void SaveWindowPlacement(IniDocument& ini, std::string_view windowName,
                         const WindowGeometry& geometry, WindowKind kind);

}  // namespace velto::settings
