// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main/namelistfiles.h"

#include <QObject>
#include <QPlainTextEdit>
#include <cstring>

#include "engine/namelistfile.h"
#include "ui/dialogs/errorbox.h"
#include "ui/dialogs/filechoosers.h"
#include "ui/support/qtext.h"

namespace velto::ui {

bool LoadNameList(QWidget* parent, StartFolders& folders, QPlainTextEdit& editor) {
  const QString path = AskLoadListPath(parent, folders);
  if (path.isEmpty()) return false;
  const std::optional<std::string> names = engine::LoadNameList(ToStd(path));
  if (!names) {
    ShowErrorBox(parent, QObject::tr("Error\n\nCannot read the file \"%1\".").arg(path));
    return false;
  }
  editor.setPlainText(FromStd(*names));
  return true;
}

void SaveNameList(QWidget* parent, StartFolders& folders, const QPlainTextEdit& editor) {
  const QString path = AskSaveListPath(parent, folders);
  if (path.isEmpty()) return;
  const int error = engine::SaveNameList(ToStd(path), ToStd(editor.toPlainText()));
  if (error != 0)
    ShowErrorBox(
        parent,
        QObject::tr("Error\n\n%1: %2").arg(path, QString::fromLocal8Bit(std::strerror(error))));
}

}  // namespace velto::ui
