#pragma once
// TMain: the program's one main window. It owns the Files and Folders lists (the list on the
// visible tab is the active one), the method panel, the toolbar and the status bar; it runs the
// start-up and exit sequences that read and write the settings, and every preview and run goes
// through its StartPass. Everything here runs on the user-interface thread.
#include <QList>
#include <QMainWindow>
#include <QPointer>
#include <QUrl>
#include <array>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include <optional>

#include "engine/attribpass.h"
#include "engine/entrylist.h"
#include "engine/errortexts.h"
#include "engine/renamepass.h"
#include "filelist/adding.h"
#include "filelist/analysis.h"
#include "filelist/celltext.h"
#include "filelist/listops.h"
#include "settings/columns.h"
#include "settings/generalsettings.h"
#include "settings/inistore.h"
#include "settings/mainwindowsettings.h"
#include "ui/methodpanel.h"
#include "ui/renthread.h"

class QAction;
class QLabel;
class QMenu;
class QSplitter;
class QStackedWidget;
class QTabBar;
class QTimer;
class QToolBar;
class QToolButton;

namespace velto::ui {

class EntryListModel;
class EntryListView;
class HeadingBand;
class StepWorker;
class TAddDir;
class TProgress;
class TProgressAdd;

inline constexpr int kFilesTab = 0;
inline constexpr int kFoldersTab = 1;

class TMain : public QMainWindow {
  Q_OBJECT

 public:
  // args: the paths given on the command line, added when the window is first shown.
  explicit TMain(std::vector<std::string> args = {}, QWidget* parent = nullptr);
  ~TMain() override;

  engine::EntryList& ActiveList();
  engine::EntryList& FilesList() { return m_files; }
  engine::EntryList& FoldersList() { return m_folders; }
  EntryListModel* ActiveModel() const;
  int ActiveTab() const;
  void SetActiveTab(int tab);

  MethodPanel* Methods() const { return m_methods; }
  HeadingBand* Heading() const { return m_heading; }
  QToolBar* MainToolBar() const { return m_toolBar; }
  QMenu* AddMenu() const { return m_addMenu; }
  QMenu* ListPopup() const { return m_listPopup; }
  EntryListView* View(int tab) const { return m_views[static_cast<std::size_t>(tab)]; }
  QAction* AddFilesAction() const { return m_addFiles; }
  QAction* AddDirectoriesAction() const { return m_addDirectories; }
  QAction* AutoRefreshAction() const { return m_autoRefresh; }
  QAction* UndoAction() const { return m_undo; }
  QSplitter* SideSplitter() const { return m_sideSplitter; }
  QSplitter* MainSplitter() const { return m_mainSplitter; }
  QString StatusText(int panel) const;
  TProgressAdd* PleaseWait() const { return m_pleaseWait; }
  QAction* StartRenamingAction() const { return m_startRenaming; }
  // The progress window of the run that is going or done; null once it has closed.
  TProgress* Progress() const;
  int ErrorCount() const { return m_errorCount; }
  bool AutoRefresh() const;

  // Starts a pass of the selected method: a preview when testOnly, else a real run.
  void StartPass(bool testOnly);
  // Restarts the preview delay: the preview runs 500 ms after the last restart.
  void StartBatchTimer();
  // Adds a batch of paths to the active list, then analyses the list and fills its cells. A
  // batch handed over while another runs waits for it.
  void AddPathBatch(const std::vector<std::string>& paths);
  bool Busy() const;
  // Re-reads the facts of every entry of the active list.
  void AnalyseActiveList();
  // Rewrites every cell of the active list; then, with Auto Refresh on or forcePreview, a
  // preview at once or, when delayed, after the preview delay.
  void FillCells(bool forcePreview, bool delayed);

 signals:
  // A preview pass has written its results and the status bar.
  void PreviewFinished();
  // An adding batch and the analysis after it have ended.
  void BatchFinished();
  // A real run (renaming, undoing or changing attributes) has ended and its progress window
  // shows the totals.
  void RunFinished();

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  // "Start Renaming": the summary, then the real run of the selected method.
  void StartRenamingCommand();
  // "&Undo Renaming": the list is refilled from the journal, then a real run in undo mode.
  void UndoCommand();
  void ContinueUndo();
  TProgress* OpenProgress(bool attributes);
  void RunRealPass();
  void RunRealAttribPass();
  void ProgressClosed();
  void BuildToolBar();
  void BuildCentre();
  void BuildStatusBar();
  void RunStartupSequence();
  void ShowColumnLayout(int tab, const settings::ColumnLayout& layout);
  // The list's columns as they stand now: in the order shown, with their present widths.
  settings::ColumnLayout PresentLayout(int tab) const;
  void SaveColumnLayout(int tab);
  void ShowColumnPopup(const QPoint& globalPos);
  void RunExitSequence();
  void ReadGeneralSettings();
  void AskFirstTime();
  void PlaceToolBar(const settings::ToolBarPlacement& place);
  void FloatToolBar(const QPoint& position);
  void AddStartupPaths();
  void RunPass(bool testOnly);
  void RunAttribPass(bool testOnly);
  void ShowPassResult(bool testOnly, const engine::PassCounts& counts);
  void UpdateUndoEnabled();
  void TabChanged(int tab);
  void UpdateAddMenu();
  void MethodChosen(int method);
  void OptionChanged();
  void PatternEdited();
  void AutoRefreshToggled(bool on);
  void Refresh();
  void RefreshActiveRows();
  void SetStatus(int panel, const QString& text);
  void UpdateItemCount();
  void StopWorkers();
  void LoadNameList();
  void SaveNameList();
  void StartBatch(std::vector<std::string> paths);
  void BatchAdded(bool cancelled);
  void AnalysisEnded(bool cancelled);
  void CancelAdding();
  // The window is disabled while a batch, its analysis or a run works; the control that had the
  // keyboard focus before gets it back once the window is enabled again, so that typing, F5 or
  // a key in the list goes on where the user left off.
  void DisableWhileBusy();
  void EnableAfterBusy();
  void DropUrls(const QList<QUrl>& urls);
  void ShowListPopup(const QPoint& globalPos);
  void RemoveCommand();
  void ClearListCommand();
  void MoveSelected(bool up);
  void DropEntry(int source, int target);
  void SortColumn(int column);
  void RunCommand();
  void PropertiesCommand();
  void LoadListCommand();
  void SaveListCommand();
  // The file-open dialog of both Load List commands, which remembers the folder for the next
  // open-file dialog; empty when the user gave up.
  QString AskLoadListPath();
  // The file-save dialog of both Save List commands with its overwrite question; empty when the
  // user gave up.
  QString AskSaveListPath();
  EntryListView* ActiveView() const;
  void AddFilesCommand();
  void AddDirectoriesCommand();

  std::vector<std::string> m_args;
  engine::EntryList m_files;
  engine::EntryList m_folders;
  std::array<EntryListModel*, 2> m_models{};
  std::array<EntryListView*, 2> m_views{};
  QTabBar* m_tabs = nullptr;
  QStackedWidget* m_listPages = nullptr;
  MethodPanel* m_methods = nullptr;
  HeadingBand* m_heading = nullptr;
  QWidget* m_infoPanel = nullptr;
  QSplitter* m_sideSplitter = nullptr;
  QSplitter* m_mainSplitter = nullptr;
  QToolBar* m_toolBar = nullptr;
  QMenu* m_addMenu = nullptr;
  QMenu* m_listMenu = nullptr;
  QMenu* m_listPopup = nullptr;
  QAction* m_addFiles = nullptr;
  QAction* m_addDirectories = nullptr;
  QAction* m_loadList = nullptr;
  QAction* m_saveList = nullptr;
  QAction* m_clearList = nullptr;
  QAction* m_refresh = nullptr;
  QAction* m_autoRefresh = nullptr;
  QAction* m_settings = nullptr;
  QAction* m_undo = nullptr;
  QAction* m_startRenaming = nullptr;
  std::array<QLabel*, 5> m_status{};
  QTimer* m_batchTimer = nullptr;
  QPointer<TRenThread> m_renThread;
  QPointer<TAttribThread> m_attribThread;
  std::unique_ptr<filelist::AddBatch> m_addBatch;
  QPointer<StepWorker> m_addThread;
  std::unique_ptr<filelist::AnalyseRun> m_analyseRun;
  QPointer<StepWorker> m_analyzeThread;
  TProgressAdd* m_pleaseWait = nullptr;
  QPointer<TProgress> m_progress;
  bool m_undoPending = false;
  QPointer<TAddDir> m_addDir;
  QPointer<QWidget> m_focusBeforeBusy;
  std::deque<std::vector<std::string>> m_waitingBatches;
  filelist::AnalyseOptions m_analyseOptions;
  filelist::CellContext m_cellContext;
  std::optional<engine::ErrorTexts> m_errorTexts;
  // From the Undo command to its run: the journal's names, which every pass until then uses.
  std::optional<std::vector<engine::UndoName>> m_undoNames;
  int m_errorCount = 0;
  bool m_shownOnce = false;
  settings::GeneralSettings m_general;
  int m_tagPageIndex = 0;
  filelist::SortState m_sortState;
  QString m_openDir;
  QString m_saveDir;
};

}  // namespace velto::ui
