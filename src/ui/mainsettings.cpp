// The main window's start-up and exit sequences: what is read from the settings when the
// window is created, in its fixed order, and what is written back when it closes.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QMessageBox>
#include <QScreen>
#include <QSignalBlocker>
#include <QSplitter>
#include <QToolBar>
#include <algorithm>
#include <functional>
#include <optional>

#include "journal/undojournal.h"
#include "platform/datafolder.h"
#include "platform/fs.h"
#include "platform/localeformats.h"
#include "platform/paths.h"
#include "settings/columnsets.h"
#include "settings/methodsettings.h"
#include "settings/patternlist.h"
#include "settings/settingsfile.h"
#include "settings/userstore.h"
#include "ui/apptitle.h"
#include "ui/entrylistmodel.h"
#include "ui/entrylistview.h"
#include "ui/errorbox.h"
#include "ui/mainwindow.h"
#include "ui/settingsaccess.h"

namespace velto::ui {

namespace {

// Runs one step of the start-up or exit sequence; a write the system refuses ends only that
// step, and its text is noted in refused once.
void Attempt(QStringList& refused, const std::function<void()>& step) {
  try {
    step();
  } catch (const settings::WriteError& error) {
    const QString text = QString::fromStdString(error.what());
    if (!refused.contains(text)) refused.append(text);
  }
}

void ShowWriteErrors(QWidget* parent, const QStringList& refused) {
  for (const QString& text : refused) ShowErrorBox(parent, text);
}

}  // namespace

void TMain::RunStartupSequence() {
  QStringList refused;
  settings::MoveOldPatternList(platform::ExecutableFolder(), platform::DataFolder());
  settings::IniStore ini = settings::OpenSettings();
  const settings::IniDocument atStart = ini.Load();
  const std::string version = settings::ReadVersion(atStart);

  settings::MainWindowSettings stored = settings::ReadMainWindowSettings(atStart);
  FitDesktop(*this, stored.W, stored.H);
  const settings::ScreenSize screen = ScreenOf(*this);
  const settings::WindowGeometry place = settings::PlaceMainWindow(stored, screen);
  // The place is stored from geometry(), which leaves the window manager's frame out; move()
  // would put the frame there and so shift the window down by its title bar at every start.
  setGeometry(place.Left, place.Top, place.Width, place.Height);
  if (place.Maximised) setWindowState(windowState() | Qt::WindowMaximized);
  // A hand-edited panel size is kept within the window, so the rest of it is never negative.
  const int sideBar = std::clamp(stored.SideBarW, 0, place.Width);
  const int fileInfo = std::clamp(stored.FileInfoH, 0, place.Height);
  m_mainSplitter->setSizes({sideBar, std::max(1, place.Width - sideBar)});
  m_sideSplitter->setSizes({std::max(1, place.Height - fileInfo), fileInfo});
  m_openDir = QString::fromStdString(stored.InitialOpenDir);
  m_saveDir = QString::fromStdString(stored.InitialSaveDir);
  PlaceToolBar(settings::PlaceToolBar(stored, screen));

  {
    const QSignalBlocker quiet(m_autoRefresh);
    m_autoRefresh->setChecked(stored.AutoRefresh);
  }
  {
    const QSignalBlocker quiet(m_methods->MethodList());
    m_methods->MethodList()->setCurrentIndex(stored.MethodIndex);
  }
  SetActiveTab(stored.FilesFolders);

  if (version.empty()) {
    Attempt(refused,
            [&] { settings::ConvertBracketTagSettings(ini, settings::PatternListPath()); });
  }
  settings::MethodSettings methods = settings::ReadMethodSettings(ini.Load());
  // Converting again what was converted and stored changes nothing; a conversion the file
  // refused still gives this run the pattern in angle brackets.
  if (version.empty())
    methods.Rename.Pattern = settings::ConvertBracketTags(methods.Rename.Pattern);
  m_methods->LoadOptions(methods.Rename);
  m_tagPageIndex = methods.NewNameTagPageIndex;

  // The layouts are taken from the prepared sections, so the lists show them even when the
  // file refuses to store the preparation.
  std::optional<settings::ColumnLayout> files;
  std::optional<settings::ColumnLayout> folders;
  Attempt(refused, [&] {
    ini.Edit([&](settings::IniDocument& e) {
      settings::PrepareColumnSections(e);
      settings::WriteVersion(e);
      files = settings::ApplyColumnLayout(e, true);
      folders = settings::ApplyColumnLayout(e, false);
    });
  });
  ShowColumnLayout(kFilesTab, files ? *files : settings::ApplyColumnLayout(ini.Load(), true));
  ShowColumnLayout(kFoldersTab,
                   folders ? *folders : settings::ApplyColumnLayout(ini.Load(), false));
  Attempt(refused, [] {
    settings::IniStore(settings::SetsFilePath(true)).Edit(settings::ConvertColumnSetNames);
  });
  ShowWriteErrors(this, refused);

  ReadGeneralSettings();
  AskFirstTime();
  setAcceptDrops(true);
  setWindowTitle(AppTitle());
  m_errorTexts.emplace();
  m_cellContext.Formats = platform::ReadLocaleFormats();
  journal::DiscardUndoJournal();
  m_methods->SetMethod(m_methods->Method());
}

void TMain::PlaceToolBar(const settings::ToolBarPlacement& place) {
  switch (place.Place) {
    case settings::ToolBarPlace::Top:
      addToolBar(Qt::TopToolBarArea, m_toolBar);
      break;
    case settings::ToolBarPlace::Bottom:
      addToolBar(Qt::BottomToolBarArea, m_toolBar);
      break;
    case settings::ToolBarPlace::Floating:
      FloatToolBar(QPoint(place.X, place.Y));
      break;
  }
}

void TMain::ReadGeneralSettings() {
  m_general =
      settings::ReadGeneralSettings(settings::OpenSettings().Load(), !m_infoPanel->isHidden());
  m_infoPanel->setVisible(m_general.FileInfoShow);
  m_analyseOptions.ID3First = m_general.ID3First;
  m_analyseOptions.ID3Second = m_general.ID3Second;
  m_analyseOptions.ReplaceChar = m_general.ReplaceChar;
}

void TMain::AskFirstTime() {
  if (!settings::IsFirstTime(settings::OpenUserStore().Load())) return;
  QMessageBox box(QMessageBox::Information, tr("First time?"),
                  tr("This might be your first time using Velto. It is a good idea to take a look "
                     "at the user guide before using this program.\n\nDo you want to see the user "
                     "guide now?"),
                  QMessageBox::Yes | QMessageBox::No, this);
  box.exec();
}

void TMain::RunExitSequence() {
  // Each group is stored on its own: a file or group that refuses its write keeps none of the
  // others from being stored.
  QStringList refused;
  Attempt(refused, [] {
    settings::IniStore store = settings::OpenUserStore();
    settings::MarkNotFirstTime(store);
  });
  settings::IniStore ini = settings::OpenSettings();
  settings::MainWindowSettings values;
  const QRect normal = isMaximized() ? normalGeometry() : geometry();
  values.X = normal.x();
  values.Y = normal.y();
  values.W = normal.width();
  values.H = normal.height();
  values.State = isMaximized();
  values.SideBarW = m_mainSplitter->sizes().value(0, values.SideBarW);
  values.FileInfoH = m_sideSplitter->sizes().value(1, values.FileInfoH);
  values.InitialOpenDir = m_openDir.toUtf8().toStdString();
  values.InitialSaveDir = m_saveDir.toUtf8().toStdString();
  if (m_toolBar->isFloating()) {
    values.ToolBarDock.clear();
    values.ToolBarX = m_toolBar->x();
    values.ToolBarY = m_toolBar->y();
  } else {
    values.ToolBarDock = toolBarArea(m_toolBar) == Qt::BottomToolBarArea ? "bottom" : "top";
  }
  values.AutoRefresh = AutoRefresh();
  values.MethodIndex = m_methods->Method();
  values.FilesFolders = ActiveTab();
  Attempt(refused, [&] {
    ini.Edit([&](settings::IniDocument& doc) {
      settings::WriteMainWindowSettings(doc, values, !m_infoPanel->isHidden());
    });
  });
  settings::MethodSettings methods;
  methods.Rename = m_methods->Options();
  methods.NewNameTagPageIndex = m_tagPageIndex;
  Attempt(refused, [&] {
    ini.Edit([&](settings::IniDocument& doc) { settings::WriteMethodSettings(doc, methods); });
  });
  Attempt(refused, [this] { SaveColumnLayout(kFilesTab); });
  Attempt(refused, [this] { SaveColumnLayout(kFoldersTab); });
  ShowWriteErrors(this, refused);
  journal::DiscardUndoJournal();
}

}  // namespace velto::ui

namespace velto::ui {

void TMain::ShowColumnLayout(int tab, const settings::ColumnLayout& layout) {
  const auto index = static_cast<std::size_t>(tab);
  engine::EntryList& list = tab == kFilesTab ? m_files : m_folders;
  list.Columns = settings::ToListColumns(layout);
  std::vector<bool> rightAligned;
  for (const auto& column : layout) rightAligned.push_back(column.WidthSpec.RightAligned);
  m_models[index]->Reset();
  m_models[index]->SetRightAligned(std::move(rightAligned));
  QHeaderView* header = m_views[index]->header();
  // A layout read back is shown in its own order, whatever headers were dragged before.
  const QSignalBlocker quiet(header);
  for (int logical = 0; logical < header->count(); ++logical) {
    header->moveSection(header->visualIndex(logical), logical);
    header->resizeSection(logical, layout[static_cast<std::size_t>(logical)].WidthSpec.Width);
  }
}

settings::ColumnLayout TMain::PresentLayout(int tab) const {
  const auto index = static_cast<std::size_t>(tab);
  const engine::EntryList& list = tab == kFilesTab ? m_files : m_folders;
  const QHeaderView* header = m_views[index]->header();
  settings::ColumnLayout layout;
  for (int visual = 0; visual < header->count(); ++visual) {
    const int logical = header->logicalIndex(visual);
    const auto& column = list.Columns[static_cast<std::size_t>(logical)];
    const bool right = m_models[index]
                           ->headerData(logical, Qt::Horizontal, Qt::TextAlignmentRole)
                           .value<Qt::Alignment>()
                           .testFlag(Qt::AlignRight);
    layout.push_back({column.Caption, column.CellIndex, {header->sectionSize(logical), right}});
  }
  return layout;
}

void TMain::SaveColumnLayout(int tab) {
  const settings::ColumnLayout present = PresentLayout(tab);
  settings::OpenSettings().Edit([&](settings::IniDocument& ini) {
    settings::SaveColumnLayout(ini, tab == kFilesTab, present);
  });
}

}  // namespace velto::ui

namespace velto::ui {

void TMain::FloatToolBar(const QPoint& position) {
  // Qt floats a toolbar only when the user drags it out; a floating toolbar is a tool window of
  // its own, so restoring one means making it that window.
  addToolBar(Qt::TopToolBarArea, m_toolBar);
  m_toolBar->setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
  m_toolBar->move(position);
  m_toolBar->adjustSize();
  m_toolBar->show();
}

}  // namespace velto::ui
