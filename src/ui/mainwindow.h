#pragma once
// TMain: the program's one main window. It owns the Files and Folders lists (the list on the
// visible tab is the active one), the method panel, the toolbar and the status bar; it runs the
// start-up and exit sequences that read and write the settings, and every preview and run goes
// through its StartPass. Everything here runs on the user-interface thread.
#include <QMainWindow>
#include <QPointer>
#include <array>
#include <string>
#include <vector>

#include <optional>

#include "engine/entrylist.h"
#include "engine/errortexts.h"
#include "engine/renamepass.h"
#include "ui/methodpanel.h"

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
class TRenThread;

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
  QAction* AddFilesAction() const { return m_addFiles; }
  QAction* AddDirectoriesAction() const { return m_addDirectories; }
  QAction* AutoRefreshAction() const { return m_autoRefresh; }
  QAction* UndoAction() const { return m_undo; }
  QSplitter* SideSplitter() const { return m_sideSplitter; }
  QSplitter* MainSplitter() const { return m_mainSplitter; }
  QString StatusText(int panel) const;
  int ErrorCount() const { return m_passState.ErrorCount; }
  bool AutoRefresh() const;

  // Starts a pass of the selected method: a preview when testOnly, else a real run.
  void StartPass(bool testOnly);
  // Restarts the preview delay: the preview runs 500 ms after the last restart.
  void StartBatchTimer();
  // Adds a batch of paths to the active list and refreshes its rows.
  void AddPathBatch(const std::vector<std::string>& paths);

 signals:
  // A preview pass has written its results and the status bar.
  void PreviewFinished();

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  void BuildToolBar();
  void BuildCentre();
  void BuildStatusBar();
  void RunStartupSequence();
  void RunExitSequence();
  void ReadGeneralSettings();
  void AskFirstTime();
  void PlaceToolBar(const QString& dock, int x, int y);
  void AddStartupPaths();
  void RunPass(bool testOnly);
  void UpdateUndoEnabled();
  void TabChanged(int tab);
  void MethodChosen(int method);
  void OptionChanged();
  void PatternEdited();
  void AutoRefreshToggled(bool on);
  void Refresh();
  void RefreshActiveRows();
  void SetStatus(int panel, const QString& text);
  void UpdateItemCount();
  void StopWorkers();

  std::vector<std::string> m_args;
  engine::EntryList m_files;
  engine::EntryList m_folders;
  std::array<EntryListModel*, 2> m_models{};
  std::array<EntryListView*, 2> m_views{};
  QTabBar* m_tabs = nullptr;
  QStackedWidget* m_listPages = nullptr;
  MethodPanel* m_methods = nullptr;
  HeadingBand* m_heading = nullptr;
  QWidget* m_sidePanel = nullptr;
  QWidget* m_infoPanel = nullptr;
  QSplitter* m_sideSplitter = nullptr;
  QSplitter* m_mainSplitter = nullptr;
  QToolBar* m_toolBar = nullptr;
  QMenu* m_addMenu = nullptr;
  QMenu* m_listMenu = nullptr;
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
  std::optional<engine::ErrorTexts> m_errorTexts;
  engine::PassState m_passState;
  bool m_shownOnce = false;
  bool m_confirmClearList = true;
  QString m_openDir;
  QString m_saveDir;
};

}  // namespace velto::ui
