// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/textboxmenu.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>

namespace velto::ui {

TextBoxMenu::TextBoxMenu(QObject* parent) : QObject(parent) {}

void TextBoxMenu::Attach(QLineEdit* box) {
  box->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(box, &QLineEdit::customContextMenuRequested, this,
          [this, box](const QPoint& pos) { Show(box, pos); });
}

void TextBoxMenu::Show(QLineEdit* box, const QPoint& pos) {
  QMenu menu(box);
  QAction* insertTag = menu.addAction(tr("Insert &Tag"));
  menu.addSeparator();
  QAction* undo = menu.addAction(tr("&Undo"));
  menu.addSeparator();
  QAction* cut = menu.addAction(tr("Cu&t"));
  QAction* copy = menu.addAction(tr("&Copy"));
  QAction* paste = menu.addAction(tr("&Paste"));
  menu.addSeparator();
  QAction* selectAll = menu.addAction(tr("Select &All"));

  const QMimeData* clip = QApplication::clipboard()->mimeData();
  undo->setEnabled(box->isUndoAvailable());
  cut->setEnabled(box->hasSelectedText());
  copy->setEnabled(box->hasSelectedText());
  paste->setEnabled(clip != nullptr && clip->hasText());
  selectAll->setEnabled(box->selectedText() != box->text());

  QAction* chosen = menu.exec(box->mapToGlobal(pos));
  if (chosen == nullptr) return;
  if (chosen == insertTag) {
    emit InsertTagRequested(box);
    return;
  }
  if (chosen == undo) box->undo();
  if (chosen == cut) box->cut();
  if (chosen == copy) box->copy();
  if (chosen == paste) box->paste();
  if (chosen == selectAll) box->selectAll();
  box->setFocus();
}

}  // namespace velto::ui
