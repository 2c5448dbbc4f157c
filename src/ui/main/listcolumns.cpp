// SPDX-License-Identifier: GPL-3.0-or-later
// The list's columns: showing a layout read back, the layout as it stands, storing it, and the
// header's popup that hides or shows one column.
#include <QAction>
#include <QFontMetrics>
#include <QHeaderView>
#include <QMenu>
#include <QSignalBlocker>
#include <QStyle>
#include <algorithm>
#include <cmath>

#include "settings/columnsets.h"
#include "settings/columnsetstore.h"
#include "ui/dialogs/customizecols.h"
#include "ui/dialogs/errorbox.h"
#include "ui/main/listcontroller.h"
#include "ui/models/entrylistmodel.h"
#include "ui/support/coretexts.h"
#include "ui/support/settingsstores.h"
#include "ui/widgets/entrylistview.h"

namespace velto::ui {

namespace {

// The line height and mean character width of the small dialog font the designed column
// widths were measured with.
constexpr double kDesignFontHeight = 13.0;
constexpr double kDesignCharWidth = 5.0;

}  // namespace

void ListController::ShowColumnLayout(const settings::ColumnLayout& layout) {
  m_list.Columns = settings::ToListColumns(layout);
  std::vector<bool> rightAligned;
  for (const auto& column : layout) rightAligned.push_back(column.WidthSpec.RightAligned);
  m_model->Reset();
  m_model->SetRightAligned(std::move(rightAligned));
  // The columns have changed places; the order they were sorted in is no longer shown by one.
  ShowSortMark(false);
  QHeaderView* header = m_view->header();
  // A layout read back is shown in its own order, whatever headers were dragged before.
  const QSignalBlocker quiet(header);
  for (int logical = 0; logical < header->count(); ++logical) {
    header->moveSection(header->visualIndex(logical), logical);
    header->resizeSection(logical, layout[static_cast<std::size_t>(logical)].WidthSpec.Width);
  }
}

void ListController::FitNewColumnWidths() {
  QHeaderView* header = m_view->header();
  const QFontMetrics metrics = m_view->fontMetrics();
  const double scale =
      std::max({1.0, static_cast<double>(metrics.height()) / kDesignFontHeight,
                static_cast<double>(metrics.averageCharWidth()) / kDesignCharWidth});
  // Margins on both sides and the sort mark beside the caption.
  const int room = 4 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header) +
                   header->style()->pixelMetric(QStyle::PM_HeaderMarkSize, nullptr, header);
  for (int logical = 0; logical < header->count(); ++logical) {
    const QString text = m_model->headerData(logical, Qt::Horizontal, Qt::DisplayRole).toString();
    const int caption = header->fontMetrics().horizontalAdvance(text) + room;
    const int scaled = static_cast<int>(std::lround(header->sectionSize(logical) * scale));
    header->resizeSection(logical, std::max({header->sectionSize(logical), caption, scaled}));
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
    SettledSettings().Edit(
        [&](settings::IniDocument& ini) { settings::SaveColumnLayout(ini, FilesTab(), present); });
  } catch (const settings::WriteError& error) {
    ShowErrorBox(m_view->window(), QString::fromStdString(error.what()));
  }
}

void ListController::ShowColumnPopup(const QPoint& globalPos, QAction* customize) {
  const settings::ColumnLayout present = PresentLayout();
  QMenu popup(m_view->window());
  for (const settings::PopupItem& item : settings::ColumnPopupItems(present, FilesTab())) {
    QAction* action = popup.addAction(ColumnText(item.Caption));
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
    settings::IniStore ini = SettledSettings();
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
    settings::IniStore ini = SettledSettings();
    ShowColumnLayout(settings::ApplyColumnChoices(ini, present, dialog.Choices(), m_list));
  } catch (const settings::WriteError& error) {
    ShowErrorBox(m_view->window(), QString::fromStdString(error.what()));
    return;
  }
  emit ListChanged({.RefillCells = true});
}

}  // namespace velto::ui
