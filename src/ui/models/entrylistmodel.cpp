// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/models/entrylistmodel.h"

#include <QColor>
#include <QFileInfo>
#include <QPalette>

#include "filelist/celltext.h"
#include "ui/support/coretexts.h"
#include "ui/support/plaintooltip.h"
#include "ui/support/qtext.h"

namespace velto::ui {

namespace {

// Nothing for the view's own text colour.
QVariant Foreground(filelist::TextColour colour) {
  if (colour == filelist::TextColour::ListText) return {};
  if (colour == filelist::TextColour::WindowText) return QPalette().color(QPalette::WindowText);
  const auto rgb = filelist::ColourRgb(colour);
  if (!rgb) return {};
  return QColor(rgb->Red, rgb->Green, rgb->Blue);
}

}  // namespace

EntryListModel::EntryListModel(engine::EntryList& list, QObject* parent)
    : QAbstractItemModel(parent), m_list(list) {}

QModelIndex EntryListModel::index(int row, int column, const QModelIndex& parent) const {
  if (parent.isValid() || row < 0 || column < 0 || row >= rowCount() || column >= columnCount())
    return {};
  return createIndex(row, column);
}

QModelIndex EntryListModel::parent(const QModelIndex&) const {
  return {};
}

int EntryListModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(m_list.Entries.size());
}

int EntryListModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(m_list.Columns.size());
}

std::string_view EntryListModel::TextAt(const engine::FileEntry& entry, int column) const {
  const int cell = m_list.Columns[static_cast<std::size_t>(column)].CellIndex;
  if (cell < 0) return entry.Caption;
  if (static_cast<std::size_t>(cell) >= entry.Cells.size()) return {};
  return entry.Cells[static_cast<std::size_t>(cell)];
}

QString EntryListModel::ShownText(int column, std::string_view text) const {
  if (m_list.Columns[static_cast<std::size_t>(column)].Caption == "Error Desc")
    return ResultText(text);
  return FromStd(text);
}

QIcon EntryListModel::IconFor(const engine::FileEntry& entry) const {
  // One look-up per kind of file: asking the icon provider per row costs too much on long lists.
  const QString key =
      entry.IsFile ? QStringLiteral("f:") + FromStd(entry.Ext()).toLower() : QStringLiteral("d:");
  auto found = m_iconCache.constFind(key);
  if (found != m_iconCache.constEnd()) return *found;
  QIcon icon = entry.IsFile ? m_iconProvider.icon(QFileInfo(FromStd(entry.FullPath)))
                            : m_iconProvider.icon(QFileIconProvider::Folder);
  if (icon.isNull())
    icon = m_iconProvider.icon(entry.IsFile ? QFileIconProvider::File : QFileIconProvider::Folder);
  m_iconCache.insert(key, icon);
  return icon;
}

QVariant EntryListModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount()) return {};
  const auto& entry = m_list.Entries[static_cast<std::size_t>(index.row())];
  switch (role) {
    case Qt::DisplayRole:
      return ShownText(index.column(), TextAt(entry, index.column()));
    case Qt::ToolTipRole: {
      const std::string_view text = TextAt(entry, index.column());
      if (text.empty()) return {};
      return PlainToolTip(ShownText(index.column(), text));
    }
    case Qt::DecorationRole:
      if (index.column() == 0) return IconFor(entry);
      return {};
    case Qt::ForegroundRole: {
      const bool isCaption = m_list.Columns[static_cast<std::size_t>(index.column())].CellIndex < 0;
      return Foreground(filelist::CellColour(entry, TextAt(entry, index.column()), isCaption));
    }
    case Qt::TextAlignmentRole: {
      const auto column = static_cast<std::size_t>(index.column());
      const bool right = column < m_rightAligned.size() && m_rightAligned[column];
      return QVariant::fromValue(Qt::AlignVCenter | (right ? Qt::AlignRight : Qt::AlignLeft));
    }
    default:
      return {};
  }
}

QVariant EntryListModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || section < 0 || section >= columnCount()) return {};
  if (role == Qt::DisplayRole)
    return ColumnText(m_list.Columns[static_cast<std::size_t>(section)].Caption);
  if (role == Qt::TextAlignmentRole) {
    const auto column = static_cast<std::size_t>(section);
    const bool right = column < m_rightAligned.size() && m_rightAligned[column];
    return QVariant::fromValue(Qt::AlignVCenter | (right ? Qt::AlignRight : Qt::AlignLeft));
  }
  return {};
}

void EntryListModel::Reset() {
  beginResetModel();
  endResetModel();
}

void EntryListModel::TextsChanged() {
  if (rowCount() == 0 || columnCount() == 0) return;
  emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

void EntryListModel::RowsChanged(std::size_t first, std::size_t end) {
  if (end <= first || columnCount() == 0) return;
  emit dataChanged(index(static_cast<int>(first), 0),
                   index(static_cast<int>(end - 1), columnCount() - 1));
}

void EntryListModel::SetRightAligned(std::vector<bool> rightAligned) {
  m_rightAligned = std::move(rightAligned);
  if (columnCount() > 0) emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
  TextsChanged();
}

}  // namespace velto::ui
