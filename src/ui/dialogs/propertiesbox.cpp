// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialogs/propertiesbox.h"

#include <QMessageBox>

#include "platform/paths.h"

namespace velto::ui {

void ShowPropertiesBox(QWidget* parent, const engine::FileEntry& entry,
                       const filelist::CellContext& cells) {
  const auto line = [](const QString& label, const std::string& value) {
    return label + QStringLiteral(" ") + QString::fromStdString(value) + QLatin1Char('\n');
  };
  QString text;
  text += line(QObject::tr("Name:"), platform::FileNamePart(entry.FullPath));
  text += line(QObject::tr("Folder:"), platform::DirectoryPart(entry.FullPath));
  if (entry.IsFile) text += line(QObject::tr("Size:"), filelist::SizeText(entry.Size));
  text += line(QObject::tr("Created:"), filelist::DateText(entry.DateCreated, cells.Formats));
  text += line(QObject::tr("Modified:"), filelist::DateText(entry.DateModified, cells.Formats));
  text += line(QObject::tr("Attributes:"), filelist::AttribText(entry.Attrib));
  QMessageBox box(QMessageBox::Information, QObject::tr("Properties"), text.trimmed(),
                  QMessageBox::Ok, parent);
  // A name or folder may hold something that looks like markup.
  box.setTextFormat(Qt::PlainText);
  box.exec();
}

}  // namespace velto::ui
