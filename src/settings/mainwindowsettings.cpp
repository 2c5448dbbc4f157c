#include "settings/mainwindowsettings.h"

namespace velto::settings {

namespace {

constexpr std::string_view kMain = "wndset-Main";

int InRange(int value, int last) {
  return value >= 0 && value <= last ? value : 0;
}

}  // namespace

MainWindowSettings ReadMainWindowSettings(const IniFile& ini) {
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
  v.MethodIndex = InRange(ini.ReadInteger("Velto", "MethodIndex", v.MethodIndex), 6);
  v.FilesFolders = InRange(ini.ReadInteger("Velto", "FilesFolders", v.FilesFolders), 1);
  return v;
}

void WriteMainWindowSettings(IniFile& ini, const MainWindowSettings& v, bool fileInfoShown) {
  ini.Edit([&](IniEdit& e) {
    e.WriteInteger(kMain, "X", v.X);
    e.WriteInteger(kMain, "Y", v.Y);
    if (!v.State) {
      e.WriteInteger(kMain, "W", v.W);
      e.WriteInteger(kMain, "H", v.H);
    }
    e.WriteBool(kMain, "State", v.State);
    e.WriteInteger(kMain, "SideBar-W", v.SideBarW);
    if (fileInfoShown) e.WriteInteger(kMain, "FileInfo-H", v.FileInfoH);
    e.WriteString(kMain, "InitialOpenDir", v.InitialOpenDir);
    e.WriteString(kMain, "InitialSaveDir", v.InitialSaveDir);
    e.WriteString(kMain, "ToolBarDock", v.ToolBarDock);
    if (v.ToolBarDock.empty()) {
      e.WriteInteger(kMain, "ToolBar-X", v.ToolBarX);
      e.WriteInteger(kMain, "ToolBar-Y", v.ToolBarY);
    }
    e.WriteBool("Velto", "AutoRefresh", v.AutoRefresh);
    e.WriteInteger("Velto", "MethodIndex", v.MethodIndex);
    e.WriteInteger("Velto", "FilesFolders", v.FilesFolders);
  });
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
