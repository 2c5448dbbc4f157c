// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialogs/filechoosers.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

#include "platform/fs.h"
#include "ui/support/apptitle.h"
#include "ui/support/qtext.h"

namespace velto::ui {

namespace {

// The list files' filters; a name saved without a suffix under the first gets ".txt".
QString ListFilters() {
  return QObject::tr("Text List (*.txt);;All (*)");
}

QString FolderOf(const QString& path) {
  return QFileInfo(path).absolutePath() + QLatin1Char('/');
}

}  // namespace

QStringList AskAddFiles(QWidget* parent, StartFolders& folders) {
  const QStringList chosen = QFileDialog::getOpenFileNames(
      parent, QObject::tr("Add Files"), folders.Open, QObject::tr("All Files (*)"));
  if (!chosen.isEmpty()) folders.Open = FolderOf(chosen.front());
  return chosen;
}

QString AskLoadListPath(QWidget* parent, StartFolders& folders) {
  const QString path =
      QFileDialog::getOpenFileName(parent, QObject::tr("Load List"), folders.Open, ListFilters());
  if (!path.isEmpty()) folders.Open = FolderOf(path);
  return path;
}

QString AskSaveListPath(QWidget* parent, StartFolders& folders) {
  QString filter;
  QString path =
      QFileDialog::getSaveFileName(parent, QObject::tr("Save List"), folders.Save, ListFilters(),
                                   &filter, QFileDialog::DontConfirmOverwrite);
  if (path.isEmpty()) return {};
  if (QFileInfo(path).suffix().isEmpty() &&
      filter == ListFilters().section(QStringLiteral(";;"), 0, 0))
    path += QStringLiteral(".txt");
  folders.Save = FolderOf(path);
  if (platform::PathExists(ToStd(path))) {
    const auto answer = QMessageBox::question(
        parent, AppTitle(),
        QObject::tr("Overwrite File\n\nYou are about to overwrite the file \"%1\".\nSure you "
                    "want to continue?")
            .arg(path),
        QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    if (answer != QMessageBox::Yes) return {};
  }
  return path;
}

}  // namespace velto::ui
