#pragma once
// EntryListView: the report view of one entry list: whole-row and multiple selection, grid
// lines, headers that can be dragged, no editing in place, small icons.
#include <QTreeView>

namespace velto::ui {

class EntryListView : public QTreeView {
  Q_OBJECT

 public:
  explicit EntryListView(QWidget* parent = nullptr);

 protected:
  void drawRow(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
};

}  // namespace velto::ui
