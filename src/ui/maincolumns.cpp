// The column popup of the list headers: every shown column ticked ("Name" cannot be hidden),
// then the hidden ones of the catalogue; a click hides or shows one column, stores the layout
// and fills the cells again.
#include <QAction>
#include <QHeaderView>
#include <QMenu>

#include "settings/columns.h"
#include "settings/settingsfile.h"
#include "ui/entrylistview.h"
#include "ui/errorbox.h"
#include "ui/mainwindow.h"

namespace velto::ui {

void TMain::ShowColumnPopup(const QPoint& globalPos) {
  const int tab = ActiveTab();
  const settings::ColumnLayout present = PresentLayout(tab);
  QMenu popup(this);
  for (const settings::PopupItem& item : settings::ColumnPopupItems(present, tab == kFilesTab)) {
    QAction* action = popup.addAction(QString::fromStdString(item.Caption));
    action->setCheckable(true);
    action->setChecked(item.Ticked);
    action->setEnabled(item.Enabled);
    action->setData(QString::fromStdString(item.Caption));
  }
  popup.addSeparator();
  popup.addAction(tr("&Customize..."));
  QAction* chosen = popup.exec(globalPos);
  if (chosen == nullptr || !chosen->data().isValid()) return;
  const std::string caption = chosen->data().toString().toStdString();
  try {
    settings::IniStore ini = settings::OpenSettings();
    // The action's tick has already flipped: a column that was shown is now unticked.
    const settings::ColumnLayout layout =
        chosen->isChecked() ? settings::ShowColumn(ini, present, caption, ActiveList())
                            : settings::HideColumn(ini, present, caption, ActiveList());
    ShowColumnLayout(tab, layout);
  } catch (const settings::WriteError& error) {
    ShowErrorBox(this, QString::fromStdString(error.what()));
  }
  FillCells(false, false);
}

}  // namespace velto::ui
