// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/dialogsettings.h"

namespace velto::settings {

AddDirSettings ReadAddDirSettings(const IniDocument& ini) {
  AddDirSettings v;
  v.IncludeSubDirs = ini.ReadBool("wndset-AddDir", "IncludeSubDirs", v.IncludeSubDirs);
  v.Path = ini.ReadString("wndset-AddDir", "Path", v.Path);
  v.Mask = ini.ReadString("wndset-AddDir", "Mask", v.Mask);
  return v;
}

void WriteAddDirSettings(IniDocument& ini, const AddDirSettings& v) {
  ini.WriteBool("wndset-AddDir", "IncludeSubDirs", v.IncludeSubDirs);
  ini.WriteString("wndset-AddDir", "Path", v.Path);
  ini.WriteString("wndset-AddDir", "Mask", v.Mask);
}

int ReadInsertTagPageIndex(const IniDocument& ini) {
  return ini.ReadInteger("wndset-InsertTagWnd", "TagPageIndex", 0);
}

void WriteInsertTagPageIndex(IniDocument& ini, int index) {
  ini.WriteInteger("wndset-InsertTagWnd", "TagPageIndex", index);
}

int ReadManualMenuWidth(const IniDocument& ini, int designedWidth) {
  return ini.ReadInteger("wndset-Manual", "Menu-W", designedWidth);
}

void WriteManualMenuWidth(IniDocument& ini, int width) {
  ini.WriteInteger("wndset-Manual", "Menu-W", width);
}

int ReadProgressAddFiles(const IniDocument& ini) {
  const int choice = ini.ReadInteger("wndset-Progress", "AddFiles", 0);
  return choice >= 0 && choice <= 3 ? choice : 0;
}

void WriteProgressAddFiles(IniDocument& ini, int choice) {
  ini.WriteInteger("wndset-Progress", "AddFiles", choice);
}

}  // namespace velto::settings
