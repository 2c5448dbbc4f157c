// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialogs/errorbox.h"

#include <QMessageBox>

#include "ui/support/apptitle.h"

namespace velto::ui {

void ShowErrorBox(QWidget* parent, const QString& text) {
  QMessageBox box(QMessageBox::Critical, AppTitle(), text, QMessageBox::Ok, parent);
  box.setTextFormat(Qt::PlainText);
  box.exec();
}

}  // namespace velto::ui
