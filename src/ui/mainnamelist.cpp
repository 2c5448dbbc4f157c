// The List page's "Load List" and "Save List" buttons: the dialogs and questions around the
// engine's name-list files.
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <cstring>

#include "engine/namelistfile.h"
#include "platform/fs.h"
#include "ui/apptitle.h"
#include "ui/linenumberedit.h"
#include "ui/mainwindow.h"

namespace velto::ui {

namespace {
const char* const kListFilter = "Text List (*.txt);;All (*)";
}

void TMain::LoadNameList() {
  const QString path =
      QFileDialog::getOpenFileName(this, tr("Load List"), m_openDir, tr(kListFilter));
  if (path.isEmpty()) return;
  const std::optional<std::string> names = engine::LoadNameList(path.toUtf8().toStdString());
  if (!names) {
    QMessageBox::critical(this, AppTitle(), tr("Error\n\nCannot read the file \"%1\".").arg(path));
    return;
  }
  m_methods->NameListEditor()->setPlainText(QString::fromStdString(*names));
  if (AutoRefresh()) StartPass(true);
}

void TMain::SaveNameList() {
  QString filter;
  QString path = QFileDialog::getSaveFileName(this, tr("Save List"), m_saveDir, tr(kListFilter),
                                              &filter, QFileDialog::DontConfirmOverwrite);
  if (path.isEmpty()) return;
  if (QFileInfo(path).suffix().isEmpty() && filter.startsWith(QStringLiteral("Text")))
    path += QStringLiteral(".txt");
  const std::string file = path.toUtf8().toStdString();
  if (platform::PathExists(file)) {
    const auto answer = QMessageBox::question(
        this, AppTitle(),
        tr("Overwrite File\n\nYou are about to overwrite the file \"%1\".\nSure you want to "
           "continue?")
            .arg(path),
        QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    if (answer != QMessageBox::Yes) return;
  }
  const int error =
      engine::SaveNameList(file, m_methods->NameListEditor()->toPlainText().toUtf8().toStdString());
  if (error != 0)
    QMessageBox::critical(
        this, AppTitle(),
        tr("Error\n\n%1: %2").arg(path, QString::fromLocal8Bit(std::strerror(error))));
}

}  // namespace velto::ui
