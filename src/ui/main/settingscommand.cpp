// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main/settingscommand.h"

#include <QCoreApplication>

#include "platform/foldermenu.h"
#include "ui/dialogs/settingsdialog.h"
#include "ui/main/session.h"
#include "ui/support/qtext.h"
#include "ui/support/settingsstores.h"

namespace velto::ui {

bool RunSettingsDialog(QWidget* parent, const std::function<void(const QString&)>& help) {
  SettingsValues given;
  given.General = settings::ReadGeneralSettings(SettledSettings().Load(), true);
  given.FolderMenu = platform::FolderMenuInstalled();
  TSettings dialog(given, parent);
  QObject::connect(&dialog, &TSettings::HelpRequested, &dialog, help);
  if (dialog.exec() != QDialog::Accepted) return false;
  const SettingsValues chosen = dialog.Values();
  QStringList refused;
  try {
    SettledSettings().Edit(
        [&](settings::IniDocument& ini) { settings::WriteGeneralSettings(ini, chosen.General); });
  } catch (const settings::WriteError& error) {
    refused.append(QString::fromStdString(error.what()));
  }
  // Velto's own older entries go first, so a moved program is started from where it is now.
  if (given.FolderMenu) platform::RemoveFolderMenu();
  if (chosen.FolderMenu)
    platform::InstallFolderMenu(ToStd(QCoreApplication::applicationFilePath()));
  ShowWriteErrors(parent, refused);
  return true;
}

}  // namespace velto::ui
