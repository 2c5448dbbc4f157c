// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// ListController: one tab's list: its entries, their model and view, the selection and the
// column layout. Every command that changes the list ends in Commit, which shows the rows anew
// and reports through ListChanged what the window does next; the window answers every change
// the same way (fill the cells again when asked, then the preview).
#include <QObject>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "engine/entrylist.h"
#include "filelist/celltext.h"
#include "filelist/listfacts.h"
#include "filelist/listops.h"
#include "settings/columns.h"

class QAction;
class QPoint;
class QWidget;

namespace velto::ui {

class EntryListModel;
class EntryListView;
struct StartFolders;

// What a change of the list asks of the window.
struct ListChange {
  // The positions changed, so numbered names and the other cells are filled again.
  bool RefillCells = false;
  // The preview waits for the preview delay.
  bool Delayed = false;
  // The preview runs even with Auto Refresh off.
  bool AlwaysPreview = false;
};

class ListController : public QObject {
  Q_OBJECT

 public:
  // sortState: shared by both tabs, as a header click on either turns the same order round.
  ListController(bool filesTab, const filelist::CellContext& cells, filelist::SortState& sortState,
                 QWidget* viewParent, QObject* parent);
  ~ListController() override;

  bool FilesTab() const { return m_list.IsFileList; }
  engine::EntryList& List() { return m_list; }
  const engine::EntryList& List() const { return m_list; }
  EntryListModel& Model() const { return *m_model; }
  // Which facts the entries hold; the analyses of the list keep it.
  filelist::ListFacts& Facts() { return m_facts; }
  // A copy of the entry with every fact a description of it shows, the ones the list has not
  // read yet read now.
  engine::FileEntry Described(const engine::FileEntry& entry) const;
  EntryListView& View() const { return *m_view; }
  bool HasSelection() const;
  // The first selected entry in list order, or nullptr.
  const engine::FileEntry* FirstSelectedEntry() const;
  // Asks before Clear List when set (the general settings' choice).
  void SetConfirmClear(bool confirm) { m_confirmClear = confirm; }
  // "Natural sort" of the Settings dialog, for the text columns.
  void SetNaturalSort(bool natural) { m_naturalSort = natural; }

  // After entries joined or left the list from outside (adding, a run): the rows and the count.
  void ShowRows();
  // Fills the cells of the rows from first up to (not including) end again and repaints them.
  void FillCells(const filelist::CellContext& cells, std::size_t first, std::size_t end);

  void Remove();
  void Clear();
  // Empties the list without asking or showing it; a million entries take longer to free than
  // the window may go unanswered, so they are freed off this thread.
  void Empty();
  void MoveSelected(bool up);
  void Drop(int source, int target);
  void Sort(int column);
  // "Run": the first selected entry opened by the desktop.
  void OpenSelected();
  void ShowProperties();
  void LoadListFile(StartFolders& folders);
  void SaveListFile(StartFolders& folders);

  void ShowColumnLayout(const settings::ColumnLayout& layout);
  // Widens each column to its caption and to its width scaled from the design's font to the
  // list's, for a list whose widths were never stored.
  void FitNewColumnWidths();
  // The columns as they stand now: in the order shown, with their present widths.
  settings::ColumnLayout PresentLayout() const;
  // After a header was dragged; a refused write is reported and the order shown stays.
  void StoreColumnLayout() const;
  // The header's popup: every shown column ticked ("Name" cannot be hidden), then the hidden
  // ones of the catalogue, then customize; a click hides or shows one column and stores it.
  void ShowColumnPopup(const QPoint& globalPos, QAction* customize);
  // The Customize Columns dialog on this list; OK makes its ticked entries the columns. F1 in
  // it leaves as HelpRequested.
  void CustomizeColumns();

 signals:
  void HelpRequested(const QString& topic);
  void ListChanged(const velto::ui::ListChange& change);
  void RowsShown();
  // Load List read these paths; the list was cleared first unless the user kept it.
  void PathsLoaded(const std::vector<std::string>& paths);

 private:
  // The header's mark of the column and direction the list was last sorted by.
  void ShowSortMark(bool shown);
  void RestoreSortMark(bool shown);
  void KeepSortMarkTrue();
  void Commit(const ListChange& change, const std::function<void()>& afterReset = {});
  // The first selected row, or -1.
  int FirstSelected() const;

  engine::EntryList m_list;
  filelist::ListFacts m_facts;
  const filelist::CellContext& m_cells;
  filelist::SortState& m_sortState;
  // The entry count when the sort mark was last set or checked.
  std::size_t m_markedCount = 0;
  int m_markSection = 0;
  Qt::SortOrder m_markOrder = Qt::AscendingOrder;
  EntryListModel* m_model;
  EntryListView* m_view;
  bool m_confirmClear = true;
  bool m_naturalSort = false;
};

}  // namespace velto::ui
