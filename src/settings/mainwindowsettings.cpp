// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/mainwindowsettings.h"

#include "engine/methodcatalogue.h"

namespace velto::settings {

namespace {

constexpr std::string_view kMain = "wndset-Main";

int InRange(int value, int last) {
  return value >= 0 && value <= last ? value : 0;
}

}  // namespace

MainWindowSettings ReadMainWindowSettings(const IniDocument& ini) {
  MainWindowSettings v;
  v.X = ini.ReadInteger(kMain, "X", v.X);
  v.Y = ini.ReadInteger(kMain, "Y", v.Y);
  v.W = ini.ReadInteger(kMain, "W", v.W);
  v.H = ini.ReadInteger(kMain, "H", v.H);
  v.State = ini.ReadBool(kMain, "State", v.State);
  v.SideBarW = ini.ReadInteger(kMain, "SideBar-W", v.SideBarW);
  v.FileInfoH = ini.ReadInteger(kMain, "FileInfo-H", v.FileInfoH);
  v.InitialOpenDir = ini.ReadString(kMain, "InitialOpenDir", v.InitialOpenDir);
  v.InitialSaveDir = ini.ReadString(kMain, "InitialSaveDir", v.InitialSaveDir);
  v.ToolBarDock = ini.ReadString(kMain, "ToolBarDock", v.ToolBarDock);
  v.ToolBarX = ini.ReadInteger(kMain, "ToolBar-X", v.ToolBarX);
  v.ToolBarY = ini.ReadInteger(kMain, "ToolBar-Y", v.ToolBarY);
  v.AutoRefresh = ini.ReadBool("Velto", "AutoRefresh", v.AutoRefresh);
  const int method = ini.ReadInteger("Velto", "MethodIndex", v.MethodIndex);
  v.MethodIndex = engine::MethodByStoredIndex(method) != nullptr ? method : 0;
  v.FilesFolders = InRange(ini.ReadInteger("Velto", "FilesFolders", v.FilesFolders), 1);
  return v;
}

void WriteMainWindowSettings(IniDocument& ini, const MainWindowSettings& v, bool fileInfoShown) {
  ini.WriteInteger(kMain, "X", v.X);
  ini.WriteInteger(kMain, "Y", v.Y);
  if (!v.State) {
    ini.WriteInteger(kMain, "W", v.W);
    ini.WriteInteger(kMain, "H", v.H);
  }
  ini.WriteBool(kMain, "State", v.State);
  ini.WriteInteger(kMain, "SideBar-W", v.SideBarW);
  if (fileInfoShown) ini.WriteInteger(kMain, "FileInfo-H", v.FileInfoH);
  ini.WriteString(kMain, "InitialOpenDir", v.InitialOpenDir);
  ini.WriteString(kMain, "InitialSaveDir", v.InitialSaveDir);
  ini.WriteString(kMain, "ToolBarDock", v.ToolBarDock);
  if (v.ToolBarDock.empty()) {
    ini.WriteInteger(kMain, "ToolBar-X", v.ToolBarX);
    ini.WriteInteger(kMain, "ToolBar-Y", v.ToolBarY);
  }
  ini.WriteBool("Velto", "AutoRefresh", v.AutoRefresh);
  ini.WriteInteger("Velto", "MethodIndex", v.MethodIndex);
  ini.WriteInteger("Velto", "FilesFolders", v.FilesFolders);
}

WindowGeometry PlaceMainWindow(const MainWindowSettings& values, ScreenSize screen) {
  WindowGeometry g{values.X, values.Y, values.W, values.H, false};
  g = KeepOnScreen(g, screen);
  g.Maximised = values.State;
  return g;
}

ToolBarPlacement PlaceToolBar(const MainWindowSettings& values, ScreenSize screen) {
  if (values.ToolBarDock == "bottom") return {ToolBarPlace::Bottom, 0, 0};
  if (!values.ToolBarDock.empty()) return {};
  const bool offScreen = values.ToolBarX < 0 || values.ToolBarX > screen.Width ||
                         values.ToolBarY < 0 || values.ToolBarY > screen.Height;
  if (offScreen) return {};
  return {ToolBarPlace::Floating, values.ToolBarX, values.ToolBarY};
}

}  // namespace velto::settings
