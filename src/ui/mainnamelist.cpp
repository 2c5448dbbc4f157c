// The List page's "Load List" and "Save List" buttons: the dialogs and questions around the
// engine's name-list files.
#include <cstring>

#include "engine/namelistfile.h"
#include "ui/errorbox.h"
#include "ui/linenumberedit.h"
#include "ui/mainwindow.h"
#include "ui/qtext.h"

namespace velto::ui {

void TMain::LoadNameList() {
  const QString path = AskLoadListPath();
  if (path.isEmpty()) return;
  const std::optional<std::string> names = engine::LoadNameList(ToStd(path));
  if (!names) {
    ShowErrorBox(this, tr("Error\n\nCannot read the file \"%1\".").arg(path));
    return;
  }
  m_methods->NameListEditor()->setPlainText(FromStd(*names));
  if (AutoRefresh()) StartPass(true);
}

void TMain::SaveNameList() {
  const QString path = AskSaveListPath();
  if (path.isEmpty()) return;
  const std::string file = ToStd(path);
  const int error =
      engine::SaveNameList(file, m_methods->NameListEditor()->toPlainText().toUtf8().toStdString());
  if (error != 0)
    ShowErrorBox(this,
                 tr("Error\n\n%1: %2").arg(path, QString::fromLocal8Bit(std::strerror(error))));
}

}  // namespace velto::ui
