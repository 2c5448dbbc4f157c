// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main/listcontroller.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDesktopServices>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QUrl>
#include <algorithm>
#include <utility>

#include "filelist/adding.h"
#include "filelist/listfile.h"
#include "platform/fs.h"
#include "ui/dialogs/errorbox.h"
#include "ui/dialogs/filechoosers.h"
#include "ui/dialogs/propertiesbox.h"
#include "ui/dialogs/questions.h"
#include "ui/models/entrylistmodel.h"
#include "ui/support/freeelsewhere.h"
#include "ui/support/qtext.h"
#include "ui/widgets/entrylistview.h"

namespace velto::ui {

ListController::ListController(bool filesTab, const filelist::CellContext& cells,
                               filelist::SortState& sortState, QWidget* viewParent, QObject* parent)
    : QObject(parent),
      m_cells(cells),
      m_sortState(sortState),
      m_model(new EntryListModel(m_list)),
      m_view(new EntryListView(viewParent)) {
  m_list.IsFileList = filesTab;
  setObjectName(filesTab ? QStringLiteral("FilesList") : QStringLiteral("FoldersList"));
  m_view->setObjectName(filesTab ? QStringLiteral("FilesView") : QStringLiteral("FoldersView"));
  m_view->setAccessibleName(filesTab ? tr("Files") : tr("Folders"));
  m_view->setModel(m_model);
  QHeaderView* header = m_view->header();
  connect(header, &QHeaderView::sectionMoved, this, &ListController::StoreColumnLayout);
  connect(header, &QHeaderView::sectionClicked, this, &ListController::Sort);
  connect(m_view, &EntryListView::RemoveRequested, this, &ListController::Remove);
  connect(m_view, &EntryListView::MoveRequested, this, &ListController::MoveSelected);
  connect(m_view, &EntryListView::EntryDropped, this, &ListController::Drop);
}

ListController::~ListController() {
  // The model points into the list, which goes with this object; the view may outlive both.
  delete m_model;
}

bool ListController::HasSelection() const {
  return m_view->selectionModel()->hasSelection();
}

void ListController::ShowRows() {
  m_model->Reset();
  KeepSortMarkTrue();
  emit RowsShown();
}

void ListController::ShowSortMark(bool shown) {
  if (shown) {
    m_markSection = m_sortState.Column;
    m_markOrder = m_sortState.Descending ? Qt::DescendingOrder : Qt::AscendingOrder;
  }
  RestoreSortMark(shown);
  m_markedCount = m_list.Entries.size();
}

void ListController::RestoreSortMark(bool shown) {
  QHeaderView* header = m_view->header();
  header->setSortIndicatorShown(shown);
  if (shown) header->setSortIndicator(m_markSection, m_markOrder);
}

void ListController::KeepSortMarkTrue() {
  // Entries join at the end, so a list that grew is no longer in its sorted order; one that
  // lost entries still is.
  if (m_list.Entries.size() > m_markedCount) ShowSortMark(false);
  m_markedCount = m_list.Entries.size();
}

void ListController::FillCells(const filelist::CellContext& cells, std::size_t first,
                               std::size_t end) {
  filelist::FillCells(m_list, cells, first, end);
  m_model->RowsChanged(first, std::min(end, m_list.Entries.size()));
}

void ListController::Commit(const ListChange& change, const std::function<void()>& afterReset) {
  m_model->Reset();
  KeepSortMarkTrue();
  if (afterReset) afterReset();
  emit RowsShown();
  emit ListChanged(change);
}

void ListController::Remove() {
  filelist::Selection selected = m_view->SelectedRows();
  std::vector<engine::FileEntry>& entries = m_list.Entries;
  selected.resize(entries.size(), false);
  const auto going = static_cast<std::size_t>(std::count(selected.begin(), selected.end(), true));
  if (going == 0) return;
  // The entries that go are freed off this thread. The smaller part of the list moves to a new
  // block: the entries that go, or else the ones that stay, the old block going with the rest.
  std::vector<engine::FileEntry> moved;
  const bool movingGoing = going <= entries.size() - going;
  moved.reserve(movingGoing ? going : entries.size() - going);
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (selected[i] == movingGoing) moved.push_back(std::move(entries[i]));
  }
  if (movingGoing) {
    filelist::RemoveSelected(m_list, selected);
    FreeElsewhere(std::move(moved));
  } else {
    FreeElsewhere(std::exchange(entries, std::move(moved)));
  }
  Commit({});
}

void ListController::Clear() {
  if (m_list.Entries.empty()) return;
  if (m_confirmClear && !AskClearList(m_view->window())) return;
  Empty();
  Commit({});
}

void ListController::Empty() {
  FreeElsewhere(std::exchange(m_list.Entries, {}));
  filelist::ClearList(m_list);
}

void ListController::MoveSelected(bool up) {
  filelist::Selection selected = m_view->SelectedRows();
  const int currentRow = m_view->currentIndex().row();
  const std::string currentPath =
      currentRow >= 0 ? m_list.Entries[static_cast<std::size_t>(currentRow)].FullPath
                      : std::string();
  const bool moved = up ? filelist::MoveSelectedUp(m_list, selected)
                        : filelist::MoveSelectedDown(m_list, selected);
  if (!moved) return;
  ShowSortMark(false);
  Commit({.RefillCells = true, .Delayed = true}, [&] {
    m_view->SelectRows(selected);
    // The current row moves with its entry, so that the arrow keys, Shift and a further Ctrl+Up
    // go on from the entry the user was at rather than from the top of the list.
    if (currentRow < 0) return;
    const auto& entries = m_list.Entries;
    const auto current = std::find_if(entries.begin(), entries.end(), [&](const auto& entry) {
      return entry.FullPath == currentPath;
    });
    m_view->SetCurrentRow(static_cast<int>(current - entries.begin()));
  });
}

void ListController::Drop(int source, int target) {
  if (source < 0 || target < 0) return;
  if (!filelist::DragMove(m_list, static_cast<std::size_t>(source),
                          static_cast<std::size_t>(target)))
    return;
  ShowSortMark(false);
  Commit({.RefillCells = true});
}

void ListController::Sort(int column) {
  if (!filelist::SortByColumn(m_list, m_sortState, column, m_naturalSort)) {
    // The header moves its mark on every click; the list kept its order.
    RestoreSortMark(m_view->header()->isSortIndicatorShown());
    return;
  }
  ShowSortMark(true);
  Commit({.AlwaysPreview = true});
}

int ListController::FirstSelected() const {
  // From the ranges: the info panel asks after every move through a list of 100,000 entries.
  const QItemSelectionModel* selection = m_view->selectionModel();
  int first = -1;
  for (const QItemSelectionRange& range : selection->selection()) {
    if (!range.isValid()) continue;
    const int end = first < 0 ? range.bottom() : std::min(range.bottom(), first - 1);
    for (int row = range.top(); row <= end; ++row) {
      if (selection->isRowSelected(row)) {
        first = row;
        break;
      }
    }
  }
  return first < static_cast<int>(m_list.Entries.size()) ? first : -1;
}

const engine::FileEntry* ListController::FirstSelectedEntry() const {
  const int row = FirstSelected();
  return row < 0 ? nullptr : &m_list.Entries[static_cast<std::size_t>(row)];
}

engine::FileEntry ListController::Described(const engine::FileEntry& entry) const {
  engine::FileEntry described = entry;
  const engine::FactNeeds missing = m_facts.Missing(filelist::FactsOfEntry(entry));
  if (missing.Any()) filelist::AnalyseEntry(described, m_facts.Adding(missing));
  return described;
}

void ListController::OpenSelected() {
  const int row = FirstSelected();
  if (row < 0) return;
  QDesktopServices::openUrl(QUrl::fromLocalFile(
      QString::fromStdString(m_list.Entries[static_cast<std::size_t>(row)].FullPath)));
}

void ListController::ShowProperties() {
  const int row = FirstSelected();
  if (row < 0) return;
  const engine::FileEntry& entry = m_list.Entries[static_cast<std::size_t>(row)];
  if (!platform::PathExists(entry.FullPath)) return;
  // The desktop's file manager shows its own sheet when one answers on the session bus.
  QDBusMessage call = QDBusMessage::createMethodCall(
      QStringLiteral("org.freedesktop.FileManager1"),
      QStringLiteral("/org/freedesktop/FileManager1"),
      QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("ShowItemProperties"));
  call << QStringList{QUrl::fromLocalFile(QString::fromStdString(entry.FullPath)).toString()}
       << QString();
  const QDBusMessage reply = QDBusConnection::sessionBus().call(call, QDBus::Block, 3000);
  if (reply.type() != QDBusMessage::ReplyMessage)
    ShowPropertiesBox(m_view->window(), Described(entry), m_cells);
}

void ListController::SaveListFile(StartFolders& folders) {
  QWidget* window = m_view->window();
  const QString path = AskSaveListPath(window, folders);
  if (path.isEmpty()) return;
  window->repaint();
  const filelist::ListFileResult result = filelist::SaveListFile(ToStd(path), m_list);
  if (!result.Ok) ShowErrorBox(window, QString::fromStdString(result.Error));
}

void ListController::LoadListFile(StartFolders& folders) {
  QWidget* window = m_view->window();
  const QString path = AskLoadListPath(window, folders);
  if (path.isEmpty()) return;
  const filelist::ListFileResult result = filelist::ReadListFile(ToStd(path));
  if (!result.Ok) {
    ShowErrorBox(window, QString::fromStdString(result.Error));
    return;
  }
  Clear();
  emit PathsLoaded(filelist::SplitPathLines(result.Text));
}

}  // namespace velto::ui
