// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// EntryListView: the report view of one entry list: whole-row and multiple selection, grid
// lines, headers that can be dragged, no editing in place, small icons. It turns the list's
// keys, its popup request and the dragging of an entry to a new place into signals; what they
// do is the window's.
#include <QList>
#include <QTreeView>
#include <QUrl>
#include <vector>

namespace velto::ui {

class EntryListView : public QTreeView {
  Q_OBJECT

 public:
  explicit EntryListView(QWidget* parent = nullptr);

  // One flag per row, in list order.
  std::vector<bool> SelectedRows() const;
  void SelectRows(const std::vector<bool>& selected);
  // Puts the keyboard's current row there without touching the selection; -1 leaves none.
  void SetCurrentRow(int row);

 signals:
  void AddRequested();
  void RemoveRequested();
  void MoveRequested(bool up);
  // At the list's top-left corner for the context-menu key, else at the pointer (global).
  void PopupRequested(const QPoint& globalPos);
  void EntryDropped(int source, int target);
  // A left click anywhere in the list, on an entry or not.
  void Clicked();
  // Files dropped from outside; the window adds them as dropped on itself.
  void UrlsDropped(const QList<QUrl>& urls);

 protected:
  void drawRow(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  bool Accepts(const QDropEvent& event) const;

  int m_dragSource = -1;
  QPoint m_pressPos;
};

}  // namespace velto::ui
