#include "ui/settingsaccess.h"

#include <QGuiApplication>
#include <QScreen>

#include "platform/datafolder.h"
#include "platform/paths.h"

namespace velto::ui {

settings::IniFile SettingsIni() {
  return settings::IniFile(platform::JoinPath(platform::DataFolder(), "settings.ini"));
}

void LoadDialogPlace(QWidget& dialog, const char* name) {
  const std::string section = std::string("wndset-") + name;
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  const settings::IniFile ini = SettingsIni();
  int left = ini.ReadInteger(section, "X", (screen.width() - dialog.width()) / 2);
  int top = ini.ReadInteger(section, "Y", (screen.height() - dialog.height()) / 2);
  if (left + dialog.width() < 0 || left > screen.width())
    left = (screen.width() - dialog.width()) / 2;
  if (top + dialog.height() < 0 || top > screen.height())
    top = (screen.height() - dialog.height()) / 2;
  dialog.move(left, top);
}

void SaveDialogPlace(const QWidget& dialog, const char* name) {
  const std::string section = std::string("wndset-") + name;
  settings::IniFile ini = SettingsIni();
  ini.WriteInteger(section, "X", dialog.x());
  ini.WriteInteger(section, "Y", dialog.y());
}

}  // namespace velto::ui
