// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// EntryListModel: a list view's window onto one engine::EntryList. Rows are the entries in
// list order and columns the list's ListColumns; every text comes from the entry's caption or
// cells, so the view shows exactly what the cell filling and the passes wrote. The row and
// cell colours follow each entry's ErrorCode.
#include <QAbstractItemModel>
#include <QFileIconProvider>
#include <QHash>
#include <QIcon>
#include <vector>

#include "engine/entrylist.h"

namespace velto::ui {

class EntryListModel : public QAbstractItemModel {
  Q_OBJECT

 public:
  explicit EntryListModel(engine::EntryList& list, QObject* parent = nullptr);

  QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
  QModelIndex parent(const QModelIndex& child) const override;
  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

  // After entries were added, removed or reordered, or the columns changed.
  void Reset();
  // After a pass or the cell filling rewrote texts in place: one repaint for the whole list.
  void TextsChanged();
  // The same for the rows from first up to (not including) end.
  void RowsChanged(std::size_t first, std::size_t end);
  // Right alignment per column position; missing positions are left-aligned.
  void SetRightAligned(std::vector<bool> rightAligned);

 private:
  std::string_view TextAt(const engine::FileEntry& entry, int column) const;
  // A cell's text as shown: the result text in the user's language, any other as it is.
  QString ShownText(int column, std::string_view text) const;
  QIcon IconFor(const engine::FileEntry& entry) const;

  engine::EntryList& m_list;
  std::vector<bool> m_rightAligned;
  mutable QFileIconProvider m_iconProvider;
  mutable QHash<QString, QIcon> m_iconCache;
};

}  // namespace velto::ui
