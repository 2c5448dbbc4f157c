// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window's stored session: what the start reads from the settings in its fixed order,
// converting what an older version stored on the way, and what the exit writes back. Each
// write is attempted on its own: one the system refuses stops no other, and its text is noted
// once in refused for the window to show.
#include <QStringList>

#include "settings/columns.h"
#include "settings/generalsettings.h"
#include "settings/mainwindowsettings.h"
#include "settings/methodsettings.h"

class QWidget;

namespace velto::ui {

struct SessionValues {
  settings::MainWindowSettings Window;
  settings::MethodSettings Methods;
  settings::ColumnLayout Files;
  settings::ColumnLayout Folders;
  // A list whose widths were never stored shows its designed widths fitted to the font.
  bool FilesWidthsNew = false;
  bool FoldersWidthsNew = false;
};

SessionValues ReadSession(QStringList& refused);
void StoreSession(const SessionValues& values, bool fileInfoShown, QStringList& refused);
void ShowWriteErrors(QWidget* parent, const QStringList& refused);

settings::GeneralSettings ReadGeneral(bool fileInfoShown);
bool IsFirstStart();

}  // namespace velto::ui
