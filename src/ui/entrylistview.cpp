#include "ui/entrylistview.h"

#include <QHeaderView>
#include <QPainter>

namespace velto::ui {

EntryListView::EntryListView(QWidget* parent) : QTreeView(parent) {
  setRootIsDecorated(false);
  setItemsExpandable(false);
  setUniformRowHeights(true);
  setAllColumnsShowFocus(true);
  setSelectionBehavior(QAbstractItemView::SelectRows);
  setSelectionMode(QAbstractItemView::ExtendedSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setIconSize(QSize(16, 16));
  setTextElideMode(Qt::ElideRight);
  header()->setSectionsMovable(true);
  header()->setStretchLastSection(false);
  header()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

void EntryListView::drawRow(QPainter* painter, const QStyleOptionViewItem& option,
                            const QModelIndex& index) const {
  QTreeView::drawRow(painter, option, index);
  // Grid lines: one under the row and one at the right edge of every column.
  painter->save();
  painter->setPen(palette().color(QPalette::Midlight));
  const QRect row = option.rect;
  painter->drawLine(row.left(), row.bottom(), row.right(), row.bottom());
  const QHeaderView* head = header();
  for (int visual = 0; visual < head->count(); ++visual) {
    const int logical = head->logicalIndex(visual);
    if (head->isSectionHidden(logical)) continue;
    const int x = head->sectionViewportPosition(logical) + head->sectionSize(logical) - 1;
    painter->drawLine(x, row.top(), x, row.bottom());
  }
  painter->restore();
}

}  // namespace velto::ui
