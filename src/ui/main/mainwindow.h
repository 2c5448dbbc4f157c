// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TMain: the program's one main window. It lays out the toolbar, the method panel, the two list
// tabs and the status bar, and wires them to the controllers that do the work: one list
// controller per tab (the list on the visible tab is the active one), the pass scheduler, the
// batch runner, the add commands and the run controller. Its commands are the named actions of
// its ActionRegistry. It reads the session at start and stores it at exit. Everything here runs
// on the user-interface thread.
#include <QList>
#include <QMainWindow>
#include <QUrl>
#include <array>
#include <string>
#include <vector>

#include "engine/factneeds.h"
#include "filelist/listops.h"
#include "settings/generalsettings.h"
#include "settings/mainwindowsettings.h"
#include "ui/dialogs/filechoosers.h"
#include "ui/main/busywindow.h"
#include "ui/main/passcontext.h"

class QLabel;
class QMenu;
class QSplitter;
class QStackedWidget;
class QTabBar;
class QToolBar;

namespace velto::ui {

class ActionRegistry;
class AddCommands;
class BatchRunner;
class FileInfoPanel;
class HeadingBand;
class InsertTagController;
class ListController;
class MethodPanel;
class PassScheduler;
class RunController;
class StatusPanel;
struct SessionValues;

inline constexpr int kFilesTab = 0;
inline constexpr int kFoldersTab = 1;

class TMain : public QMainWindow {
  Q_OBJECT

 public:
  // args: the paths given on the command line, added when the window is first shown.
  explicit TMain(std::vector<std::string> args = {}, QWidget* parent = nullptr);
  ~TMain() override;

 signals:
  // A preview pass has written its results and the status bar.
  void PreviewFinished();
  // An adding batch and the analysis after it have ended.
  void BatchFinished();
  // A real run (renaming, undoing or changing attributes) has ended and its progress window
  // shows the totals.
  void RunFinished();
  // The user asked for the guide at a topic: from the tag pickers' "&Help", F1 in the Insert Tag
  // window or in the Settings dialog.
  void HelpRequested(const QString& topic);

 protected:
  bool event(QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  // Layout.
  void RegisterActions();
  void BuildToolBar();
  void BuildCentre();
  void BuildStatusBar();
  // The designed least size, grown where the desktop font needs more: the two main commands
  // never go into the toolbar's overflow, and the method page showing is never squeezed.
  void UpdateLeastSize();
  // The toolbar commands' icons and tool tips.
  void DecorateToolBarActions();
  void PlaceToolBar(const settings::ToolBarPlacement& place);
  void FloatToolBar(const QPoint& position);
  // Wiring.
  void MakeControllers();
  void WireActions();
  void WireLists();
  void WireMethods();
  void WirePasses();
  void WireInfoPanel();
  void ShowListPopup(const QPoint& globalPos);
  void UpdateAddMenu();
  void TabChanged(int tab);
  void SetActiveTab(int tab);
  void Refresh();
  void OpenSettings();
  void SetStatus(int panel, const QString& text, const QString& tip = QString());
  void UpdateItemCount();
  // An empty active list whose last preview counted errors is previewed again.
  void SettleEmptyList();
  void DropUrls(const QList<QUrl>& urls);
  void AddStartupPaths();
  // Start-up and exit.
  void RunStartupSequence();
  void ShowSession(const SessionValues& values);
  SessionValues PresentSession() const;
  void RunExitSequence();
  // Reads the general settings and applies them: the info panel is shown or hidden as they
  // say and cleared. Runs at start and after the Settings dialog, whichever way it closed.
  void ReadGeneralSettings();
  void ShowInfoPanel(bool shown);

  // What the window shows of the active list and what a pass of the method may read.
  engine::FactNeeds WindowNeeds() const;
  ListController& Active() const;
  ListController& List(int tab) const { return *m_lists[static_cast<std::size_t>(tab)]; }

  std::vector<std::string> m_args;
  ActionRegistry* m_actions = nullptr;
  BusyWindow m_busy;
  PassContext m_passes;
  filelist::SortState m_sortState;
  StartFolders m_folders;
  settings::GeneralSettings m_general;
  bool m_shownOnce = false;

  std::array<ListController*, 2> m_lists{};
  PassScheduler* m_scheduler = nullptr;
  BatchRunner* m_batches = nullptr;
  AddCommands* m_add = nullptr;
  RunController* m_runs = nullptr;
  InsertTagController* m_insertTag = nullptr;

  QTabBar* m_tabs = nullptr;
  QStackedWidget* m_listPages = nullptr;
  MethodPanel* m_methods = nullptr;
  HeadingBand* m_heading = nullptr;
  FileInfoPanel* m_infoPanel = nullptr;
  QSplitter* m_sideSplitter = nullptr;
  QSplitter* m_mainSplitter = nullptr;
  QToolBar* m_toolBar = nullptr;
  QMenu* m_addMenu = nullptr;
  QMenu* m_listMenu = nullptr;
  QMenu* m_listPopup = nullptr;
  // The item count, the error count and the status.
  std::array<StatusPanel*, 3> m_status{};
};

}  // namespace velto::ui
