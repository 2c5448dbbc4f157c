// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/placement.h"

namespace velto::settings {

std::string WindowSection(std::string_view windowName) {
  return "wndset-" + std::string(windowName);
}

WindowGeometry KeepOnScreen(WindowGeometry geometry, ScreenSize screen) {
  if (geometry.Maximised) return geometry;
  // In 64 bits: a hand-edited place or size may be any 32-bit number.
  const auto offScreen = [](long long start, long long extent, long long screenExtent) {
    return start + extent < 0 || start > screenExtent;
  };
  const auto centred = [](long long screenExtent, long long extent) {
    return static_cast<int>((screenExtent - extent) / 2);
  };
  if (offScreen(geometry.Left, geometry.Width, screen.Width)) {
    geometry.Left = centred(screen.Width, geometry.Width);
  }
  if (offScreen(geometry.Top, geometry.Height, screen.Height)) {
    geometry.Top = centred(screen.Height, geometry.Height);
  }
  return geometry;
}

WindowGeometry LoadWindowPlacement(const IniDocument& ini, std::string_view windowName,
                                   const WindowGeometry& current, WindowKind kind,
                                   ScreenSize screen) {
  const std::string section = WindowSection(windowName);
  WindowGeometry g = current;
  g.Left = ini.ReadInteger(section, "X", (screen.Width - current.Width) / 2);
  g.Top = ini.ReadInteger(section, "Y", (screen.Height - current.Height) / 2);
  if (kind.Resizable) {
    if (kind.HasMaximise) g.Maximised = ini.ReadBool(section, "State", false);
    if (!g.Maximised) {
      g.Width = ini.ReadInteger(section, "W", current.Width);
      g.Height = ini.ReadInteger(section, "H", current.Height);
    }
  }
  return KeepOnScreen(g, screen);
}

void SaveWindowPlacement(IniDocument& ini, std::string_view windowName,
                         const WindowGeometry& geometry, WindowKind kind) {
  const std::string section = WindowSection(windowName);
  if (kind.Resizable) {
    if (!geometry.Maximised) {
      ini.WriteInteger(section, "W", geometry.Width);
      ini.WriteInteger(section, "H", geometry.Height);
      if (kind.HasMaximise) ini.WriteBool(section, "State", false);
    } else if (kind.HasMaximise) {
      ini.WriteBool(section, "State", true);
    }
  }
  ini.WriteInteger(section, "X", geometry.Left);
  ini.WriteInteger(section, "Y", geometry.Top);
}

}  // namespace velto::settings
