// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The open-file and save-file dialogs of adding files and of the list files, with the folders
// they start in. The folders are the main window's, stored with it; each dialog moves its
// folder to where the user chose a file, and an empty result means the user gave up.
#include <QString>
#include <QStringList>

class QWidget;

namespace velto::ui {

struct StartFolders {
  QString Open;
  QString Save;
};

// "Add Files": any number of files.
QStringList AskAddFiles(QWidget* parent, StartFolders& folders);
// Both Load List commands.
QString AskLoadListPath(QWidget* parent, StartFolders& folders);
// Both Save List commands, with the overwrite question.
QString AskSaveListPath(QWidget* parent, StartFolders& folders);

}  // namespace velto::ui
