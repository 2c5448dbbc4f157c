// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/entrylistview.h"

#include <QApplication>
#include <QDrag>
#include <QDropEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMimeData>
#include <QPainter>
#include <algorithm>

namespace velto::ui {

namespace {
// The drag of an entry within its list carries the entry's position.
const char kEntryMime[] = "application/x-velto-entry";
}  // namespace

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
  setAcceptDrops(true);
  setDropIndicatorShown(true);
  setContextMenuPolicy(Qt::PreventContextMenu);
  header()->setSectionsMovable(true);
  header()->setSectionsClickable(true);
  header()->setStretchLastSection(false);
  header()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

std::vector<bool> EntryListView::SelectedRows() const {
  std::vector<bool> selected(static_cast<std::size_t>(model() ? model()->rowCount() : 0), false);
  if (selectionModel() == nullptr) return selected;
  // Read from the ranges: asking the selection model row by row walks every range for every
  // row, which stalls the window for seconds on thousands of selected rows.
  const int lastColumn = model()->columnCount() - 1;
  for (const QItemSelectionRange& range : selectionModel()->selection()) {
    if (!range.isValid()) continue;
    const bool wholeRows = range.left() == 0 && range.right() == lastColumn;
    for (int row = range.top(); row <= range.bottom(); ++row) {
      if (row >= static_cast<int>(selected.size())) break;
      // A range of some columns only makes a selected row together with others.
      if (wholeRows || selectionModel()->isRowSelected(row))
        selected[static_cast<std::size_t>(row)] = true;
    }
  }
  return selected;
}

void EntryListView::SelectRows(const std::vector<bool>& selected) {
  // One range per run of selected rows keeps the selection as small as the user's own.
  QItemSelection selection;
  const int lastColumn = std::max(0, model()->columnCount() - 1);
  for (std::size_t row = 0; row < selected.size(); ++row) {
    if (!selected[row]) continue;
    std::size_t last = row;
    while (last + 1 < selected.size() && selected[last + 1]) ++last;
    selection.select(model()->index(static_cast<int>(row), 0),
                     model()->index(static_cast<int>(last), lastColumn));
    row = last;
  }
  selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
}

void EntryListView::SetCurrentRow(int row) {
  selectionModel()->setCurrentIndex(model()->index(row, 0), QItemSelectionModel::NoUpdate);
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

void EntryListView::keyPressEvent(QKeyEvent* event) {
  const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
  if (modifiers == Qt::NoModifier) {
    switch (event->key()) {
      case Qt::Key_Insert:
        emit AddRequested();
        return;
      case Qt::Key_Delete:
        emit RemoveRequested();
        return;
      case Qt::Key_Menu:
        emit PopupRequested(viewport()->mapToGlobal(QPoint(0, 0)));
        return;
      default:
        break;
    }
  }
  if (modifiers == Qt::ControlModifier &&
      (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down)) {
    emit MoveRequested(event->key() == Qt::Key_Up);
    return;
  }
  QTreeView::keyPressEvent(event);
}

void EntryListView::mousePressEvent(QMouseEvent* event) {
  m_dragSource = -1;
  if (event->button() == Qt::RightButton) {
    const QModelIndex index = indexAt(event->position().toPoint());
    if (index.isValid() && !selectionModel()->isRowSelected(index.row()))
      selectionModel()->select(index,
                               QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    emit PopupRequested(event->globalPosition().toPoint());
    return;
  }
  const bool hadSelection = selectionModel() != nullptr && selectionModel()->hasSelection();
  QTreeView::mousePressEvent(event);
  if (event->button() == Qt::LeftButton && hadSelection) {
    const QModelIndex index = indexAt(event->position().toPoint());
    if (index.isValid()) {
      m_dragSource = index.row();
      m_pressPos = event->position().toPoint();
    }
  }
}

void EntryListView::mouseReleaseEvent(QMouseEvent* event) {
  QTreeView::mouseReleaseEvent(event);
  // A press into the empty part of the list clears the selection only as the button is let go.
  if (event->button() == Qt::LeftButton) emit Clicked();
}

void EntryListView::mouseMoveEvent(QMouseEvent* event) {
  if (m_dragSource < 0 || !(event->buttons() & Qt::LeftButton) ||
      (event->position().toPoint() - m_pressPos).manhattanLength() <
          QApplication::startDragDistance()) {
    QTreeView::mouseMoveEvent(event);
    return;
  }
  auto* mime = new QMimeData;
  mime->setData(QLatin1String(kEntryMime), QByteArray::number(m_dragSource));
  auto* drag = new QDrag(this);
  drag->setMimeData(mime);
  m_dragSource = -1;
  drag->exec(Qt::MoveAction);
}

bool EntryListView::Accepts(const QDropEvent& event) const {
  if (event.mimeData()->hasFormat(QLatin1String(kEntryMime))) return event.source() == this;
  if (!event.mimeData()->hasUrls()) return false;
  const QList<QUrl> urls = event.mimeData()->urls();
  return std::any_of(urls.begin(), urls.end(), [](const QUrl& url) { return url.isLocalFile(); });
}

void EntryListView::dragEnterEvent(QDragEnterEvent* event) {
  if (Accepts(*event))
    event->acceptProposedAction();
  else
    event->ignore();
}

void EntryListView::dragMoveEvent(QDragMoveEvent* event) {
  if (Accepts(*event))
    event->acceptProposedAction();
  else
    event->ignore();
}

void EntryListView::dropEvent(QDropEvent* event) {
  if (!Accepts(*event)) {
    event->ignore();
    return;
  }
  event->acceptProposedAction();
  if (!event->mimeData()->hasFormat(QLatin1String(kEntryMime))) {
    emit UrlsDropped(event->mimeData()->urls());
    return;
  }
  const QModelIndex target = indexAt(event->position().toPoint());
  if (!target.isValid()) return;
  bool ok = false;
  const int source = event->mimeData()->data(QLatin1String(kEntryMime)).toInt(&ok);
  if (ok) emit EntryDropped(source, target.row());
}

}  // namespace velto::ui
