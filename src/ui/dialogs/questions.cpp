// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialogs/questions.h"

#include <QMessageBox>

#include "ui/support/apptitle.h"

namespace velto::ui {

bool AskClearList(QWidget* parent) {
  return QMessageBox::question(
             parent, QObject::tr("Clear List"),
             QObject::tr("You are about to clear all files from the list.\n\nSure to continue?"),
             QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Ok) == QMessageBox::Ok;
}

bool AskQuitWithEntries(QWidget* parent) {
  return QMessageBox::question(
             parent, QObject::tr("Exit Velto"),
             QObject::tr("There are still files in the list\n\nSure you want to quit?"),
             QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Ok) == QMessageBox::Ok;
}

bool AskUndo(QWidget* parent) {
  return QMessageBox::question(parent, AppTitle(),
                               QObject::tr("You are about to undo your last renaming action.\n\n"
                                           "Sure you want to continue?"),
                               QMessageBox::Yes | QMessageBox::No,
                               QMessageBox::Yes) == QMessageBox::Yes;
}

bool AskUndoInterruptedRun(QWidget* parent, int renames) {
  return QMessageBox::question(
             parent, AppTitle(),
             QObject::tr("The last run was interrupted after %1 renames. Undo it?").arg(renames),
             QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes) == QMessageBox::Yes;
}

bool ShowFirstTimeNotice(QWidget* parent) {
  QMessageBox box(QMessageBox::Information, QObject::tr("First time?"),
                  QObject::tr("This might be your first time using Velto. It is a good idea to "
                              "take a look at the user guide before using this program.\n\nDo "
                              "you want to see the user guide now?"),
                  QMessageBox::Yes | QMessageBox::No, parent);
  return box.exec() == QMessageBox::Yes;
}

void ShowUndoNotHere(QWidget* parent, const QString& text) {
  QMessageBox box(QMessageBox::Information, AppTitle(), text, QMessageBox::Ok, parent);
  box.setTextFormat(Qt::PlainText);
  box.exec();
}

}  // namespace velto::ui
