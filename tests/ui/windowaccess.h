// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How the window tests and the window benchmark reach into the main window and its dialogs:
// widgets by object name, commands by action name, controllers by type.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabBar>
#include <QToolBar>
#include <string>
#include <vector>

#include "engine/entrylist.h"
#include "ui/dialogs/progress.h"
#include "ui/main/batchrunner.h"
#include "ui/main/listcontroller.h"
#include "ui/main/mainwindow.h"
#include "ui/main/methodpanel.h"
#include "ui/main/passscheduler.h"
#include "ui/main/runcontroller.h"
#include "ui/models/entrylistmodel.h"
#include "ui/widgets/entrylistview.h"
#include "ui/widgets/headingband.h"

namespace velto::test {

template <typename T = QWidget>
T* Child(const QObject& parent, const char* name) {
  return parent.findChild<T*>(QLatin1String(name));
}

inline QAction* Action(const QObject& window, const char* name) {
  return Child<QAction>(window, name);
}

inline ui::MethodPanel* Methods(const QObject& window) {
  return Child<ui::MethodPanel>(window, "MethodPanel");
}

inline QLineEdit* PatternBox(const QObject& window) {
  return Child<QLineEdit>(window, "PatternBox");
}

inline ui::HeadingBand* Heading(const QObject& window) {
  return Child<ui::HeadingBand>(window, "HeadingBand");
}

inline QToolBar* ToolBar(const QObject& window) {
  return Child<QToolBar>(window, "MainToolbar");
}

inline ui::EntryListView* View(const QObject& window, int tab) {
  return Child<ui::EntryListView>(window, tab == ui::kFoldersTab ? "FoldersView" : "FilesView");
}

inline ui::ListController& ListControllerOf(const QObject& window, int tab) {
  return *Child<ui::ListController>(window, tab == ui::kFoldersTab ? "FoldersList" : "FilesList");
}

inline ui::EntryListModel* Model(const QObject& window, int tab) {
  return &ListControllerOf(window, tab).Model();
}

inline engine::EntryList& List(const QObject& window, int tab) {
  return ListControllerOf(window, tab).List();
}

inline engine::EntryList& FilesList(const QObject& window) {
  return List(window, ui::kFilesTab);
}

inline engine::EntryList& FoldersList(const QObject& window) {
  return List(window, ui::kFoldersTab);
}

inline int ActiveTab(const QObject& window) {
  return Child<QTabBar>(window, "ListTabs")->currentIndex();
}

inline void SetActiveTab(const QObject& window, int tab) {
  Child<QTabBar>(window, "ListTabs")->setCurrentIndex(tab);
}

// The status bar's panels: 0 the item count, 1 the error count, 2 the status.
inline QString StatusText(const QObject& window, int panel) {
  static const char* const names[] = {"ItemsPanel", "ErrorsPanel", "StatusPanel"};
  return Child<QLabel>(window, names[panel])->text();
}

inline ui::PassScheduler* Passes(const QObject& window) {
  return window.findChild<ui::PassScheduler*>();
}

// Previews and runs go in slices between events: true once neither a preview nor a real run
// is going any more.
inline bool WaitForPasses(const QObject& window, int timeoutMs = 10000) {
  const ui::PassScheduler* passes = Passes(window);
  const ui::RunController* runs = window.findChild<ui::RunController*>();
  QElapsedTimer waited;
  waited.start();
  while (passes->PreviewGoing() || runs->Running()) {
    if (waited.elapsed() > timeoutMs) return false;
    QApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
  }
  return true;
}

inline void AddPaths(const QObject& window, std::vector<std::string> paths) {
  window.findChild<ui::BatchRunner*>()->Add(std::move(paths));
}

// The first window of that type the application shows on its own, such as Please Wait or the
// progress window of a run; null when there is none.
template <typename T>
T* TopLevel() {
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (auto* found = qobject_cast<T*>(widget)) return found;
  }
  return nullptr;
}

inline ui::TProgress* Progress() {
  return TopLevel<ui::TProgress>();
}

inline QString LabelText(const QObject& dialog, const char* name) {
  return Child<QLabel>(dialog, name)->text();
}

inline QPushButton* Button(const QObject& dialog, const char* name) {
  return Child<QPushButton>(dialog, name);
}

}  // namespace velto::test
