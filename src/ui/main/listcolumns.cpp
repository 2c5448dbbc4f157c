// The list's columns: showing a layout read back, the layout as it stands, storing it, and the
// header's popup that hides or shows one column.
#include <QAction>
#include <QHeaderView>
#include <QMenu>
#include <QSignalBlocker>

#include "settings/columnsets.h"
#include "settings/columnsetstore.h"
#include "settings/settingsfile.h"
#include "ui/dialogs/customizecols.h"
#include "ui/dialogs/errorbox.h"
#include "ui/main/listcontroller.h"
#include "ui/models/entrylistmodel.h"
#include "ui/widgets/entrylistview.h"

namespace velto::ui {

void ListController::ShowColumnLayout(const settings::ColumnLayout& layout) {
  m_list.Columns = settings::ToListColumns(layout);
  std::vector<bool> rightAligned;
  for (const auto& column : layout) rightAligned.push_back(column.WidthSpec.RightAligned);
  m_model->Reset();
  m_model->SetRightAligned(std::move(rightAligned));
  QHeaderView* header = m_view->header();
  // A layout read back is shown in its own order, whatever headers were dragged before.
  const QSignalBlocker quiet(header);
  for (int logical = 0; logical < header->count(); ++logical) {
    header->moveSection(header->visualIndex(logical), logical);
    header->resizeSection(logical, layout[static_cast<std::size_t>(logical)].WidthSpec.Width);
  }
}

settings::ColumnLayout ListController::PresentLayout() const {
  const QHeaderView* header = m_view->header();
  settings::ColumnLayout layout;
  for (int visual = 0; visual < header->count(); ++visual) {
    const int logical = header->logicalIndex(visual);
    const auto& column = m_list.Columns[static_cast<std::size_t>(logical)];
    const bool right = m_model->headerData(logical, Qt::Horizontal, Qt::TextAlignmentRole)
                           .value<Qt::Alignment>()
                           .testFlag(Qt::AlignRight);
    layout.push_back({column.Caption, column.CellIndex, {header->sectionSize(logical), right}});
  }
  return layout;
}

void ListController::StoreColumnLayout() const {
  const settings::ColumnLayout present = PresentLayout();
  try {
    settings::OpenSettings().Edit(
        [&](settings::IniDocument& ini) { settings::SaveColumnLayout(ini, FilesTab(), present); });
  } catch (const settings::WriteError& error) {
    ShowErrorBox(m_view->window(), QString::fromStdString(error.what()));
  }
}

void ListController::ShowColumnPopup(const QPoint& globalPos, QAction* customize) {
  const settings::ColumnLayout present = PresentLayout();
  QMenu popup(m_view->window());
  for (const settings::PopupItem& item : settings::ColumnPopupItems(present, FilesTab())) {
    QAction* action = popup.addAction(QString::fromStdString(item.Caption));
    action->setCheckable(true);
    action->setChecked(item.Ticked);
    action->setEnabled(item.Enabled);
    action->setData(QString::fromStdString(item.Caption));
  }
  popup.addSeparator();
  popup.addAction(customize);
  QAction* chosen = popup.exec(globalPos);
  if (chosen == nullptr || !chosen->data().isValid()) return;
  const std::string caption = chosen->data().toString().toStdString();
  try {
    settings::IniStore ini = settings::OpenSettings();
    // The action's tick has already flipped: a column that was shown is now unticked.
    const settings::ColumnLayout layout = chosen->isChecked()
                                              ? settings::ShowColumn(ini, present, caption, m_list)
                                              : settings::HideColumn(ini, present, caption, m_list);
    ShowColumnLayout(layout);
  } catch (const settings::WriteError& error) {
    ShowErrorBox(m_view->window(), QString::fromStdString(error.what()));
  }
  emit ListChanged({.RefillCells = true});
}

void ListController::CustomizeColumns() {
  const settings::ColumnLayout present = PresentLayout();
  std::vector<std::string> captions;
  for (const auto& column : present) captions.push_back(column.Caption);
  settings::ColumnSetFiles store(FilesTab());
  CustomizeCols dialog(FilesTab(), captions, store, m_view->window());
  connect(&dialog, &CustomizeCols::HelpRequested, this, &ListController::HelpRequested);
  if (dialog.exec() != QDialog::Accepted) return;
  try {
    settings::IniStore ini = settings::OpenSettings();
    ShowColumnLayout(settings::ApplyColumnChoices(ini, present, dialog.Choices(), m_list));
  } catch (const settings::WriteError& error) {
    ShowErrorBox(m_view->window(), QString::fromStdString(error.what()));
    return;
  }
  emit ListChanged({.RefillCells = true});
}

}  // namespace velto::ui
