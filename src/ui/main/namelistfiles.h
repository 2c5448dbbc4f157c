// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The List page's "Load List" and "Save List" buttons: the dialogs and questions around the
// engine's name-list files.
class QPlainTextEdit;
class QWidget;

namespace velto::ui {

struct StartFolders;

// True when the editor now holds the names read.
bool LoadNameList(QWidget* parent, StartFolders& folders, QPlainTextEdit& editor);
void SaveNameList(QWidget* parent, StartFolders& folders, const QPlainTextEdit& editor);

}  // namespace velto::ui
