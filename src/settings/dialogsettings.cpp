#include "settings/dialogsettings.h"

namespace velto::settings {

AddDirSettings ReadAddDirSettings(const IniFile& ini) {
  AddDirSettings v;
  v.IncludeSubDirs = ini.ReadBool("wndset-AddDir", "IncludeSubDirs", v.IncludeSubDirs);
  v.Path = ini.ReadString("wndset-AddDir", "Path", v.Path);
  v.Mask = ini.ReadString("wndset-AddDir", "Mask", v.Mask);
  return v;
}

void WriteAddDirSettings(IniFile& ini, const AddDirSettings& v) {
  ini.Edit([&](IniEdit& e) {
    e.WriteBool("wndset-AddDir", "IncludeSubDirs", v.IncludeSubDirs);
    e.WriteString("wndset-AddDir", "Path", v.Path);
    e.WriteString("wndset-AddDir", "Mask", v.Mask);
  });
}

int ReadInsertTagPageIndex(const IniFile& ini) {
  return ini.ReadInteger("wndset-InsertTagWnd", "TagPageIndex", 0);
}

void WriteInsertTagPageIndex(IniFile& ini, int index) {
  ini.WriteInteger("wndset-InsertTagWnd", "TagPageIndex", index);
}

int ReadManualMenuWidth(const IniFile& ini, int designedWidth) {
  return ini.ReadInteger("wndset-Manual", "Menu-W", designedWidth);
}

void WriteManualMenuWidth(IniFile& ini, int width) {
  ini.WriteInteger("wndset-Manual", "Menu-W", width);
}

int ReadProgressAddFiles(const IniFile& ini) {
  const int choice = ini.ReadInteger("wndset-Progress", "AddFiles", 0);
  return choice >= 0 && choice <= 3 ? choice : 0;
}

void WriteProgressAddFiles(IniFile& ini, int choice) {
  ini.WriteInteger("wndset-Progress", "AddFiles", choice);
}

}  // namespace velto::settings
