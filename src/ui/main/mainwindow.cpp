// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main/mainwindow.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QDropEvent>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QShortcut>
#include <QSignalBlocker>
#include <QSplitter>
#include <QStackedWidget>
#include <QTabBar>
#include <QToolBar>
#include <algorithm>
#include <functional>

#include "filelist/listfacts.h"
#include "filelist/startup.h"
#include "journal/undojournal.h"
#include "platform/localeformats.h"
#include "platform/paths.h"
#include "ui/dialogs/about.h"
#include "ui/dialogs/questions.h"
#include "ui/dialogs/userguide.h"
#include "ui/main/actions.h"
#include "ui/main/addcommands.h"
#include "ui/main/batchrunner.h"
#include "ui/main/inserttagcontroller.h"
#include "ui/main/listcontroller.h"
#include "ui/main/methodpanel.h"
#include "ui/main/namelistfiles.h"
#include "ui/main/passscheduler.h"
#include "ui/main/patternlistfile.h"
#include "ui/main/runcontroller.h"
#include "ui/main/session.h"
#include "ui/main/settingscommand.h"
#include "ui/support/appicon.h"
#include "ui/support/apptitle.h"
#include "ui/support/coretexts.h"
#include "ui/support/helptopics.h"
#include "ui/support/placement.h"
#include "ui/support/qtext.h"
#include "ui/widgets/entrylistview.h"
#include "ui/widgets/fileinfopanel.h"
#include "ui/widgets/headingband.h"
#include "ui/widgets/linenumberedit.h"
#include "ui/widgets/statuspanel.h"
#include "ui/widgets/tagpicker.h"

namespace velto::ui {

TMain::TMain(std::vector<std::string> args, QWidget* parent)
    : QMainWindow(parent),
      m_args(std::move(args)),
      m_actions(new ActionRegistry(this)),
      m_busy(*this) {
  setWindowIcon(AppIcon());
  RegisterActions();
  BuildToolBar();
  BuildCentre();
  BuildStatusBar();
  UpdateLeastSize();
  MakeControllers();
  WireActions();
  WireLists();
  WireMethods();
  WirePasses();
  WireInfoPanel();
  RunStartupSequence();
}

TMain::~TMain() {
  // The controllers work on this window's members, which go before the base class deletes its
  // children.
  delete m_runs;
  delete m_add;
  delete m_batches;
  delete m_scheduler;
  for (ListController* list : m_lists) delete list;
}

void TMain::UpdateLeastSize() {
  setMinimumSize(std::max(473, m_toolBar->sizeHint().width()),
                 std::max(372, minimumSizeHint().height()));
}

bool TMain::event(QEvent* event) {
  // A page or a font that needs more room asks for a new layout.
  if (event->type() == QEvent::LayoutRequest) UpdateLeastSize();
  if (event->type() == QEvent::Resize && m_status[2] != nullptr) {
    StatusPanel* status = m_status[2];
    status->SetGrowth(status->minimumSizeHint().width(), width() / 2);
  }
  return QMainWindow::event(event);
}

void TMain::MakeControllers() {
  const auto active = [this]() -> ListController& { return Active(); };
  m_scheduler = new PassScheduler(m_passes, *m_methods, *m_actions->Get(actions::kAutoRefresh),
                                  *m_actions->Get(actions::kUndo), active, this);
  m_insertTag = new InsertTagController(*this, this);
  m_batches = new BatchRunner(*this, m_busy, active, this);
  m_batches->SetNeeds([this] { return WindowNeeds(); });
  m_add = new AddCommands(
      *this, *m_batches, m_folders, [this] { return m_tabs->currentIndex() == kFilesTab; }, this);
  m_runs = new RunController(*this, m_passes, *m_methods, *m_scheduler, *m_batches, m_busy, active,
                             this);
}

void TMain::WireActions() {
  using namespace actions;
  const auto on = [this](const char* name, auto command) {
    connect(m_actions->Get(name), &QAction::triggered, this, command);
  };
  on(kAddFiles, [this] { m_add->AddFiles(); });
  on(kPopupAdd, [this] { m_add->AddFiles(); });
  on(kAddDirectories, [this] { m_add->AddDirectories(); });
  for (const char* name : {kLoadList, kPopupLoadList})
    on(name, [this] { Active().LoadListFile(m_folders); });
  for (const char* name : {kSaveList, kPopupSaveList})
    on(name, [this] { Active().SaveListFile(m_folders); });
  for (const char* name : {kClearList, kPopupClearList}) on(name, [this] { Active().Clear(); });
  on(kRemove, [this] { Active().Remove(); });
  on(kRun, [this] { Active().OpenSelected(); });
  on(kProperties, [this] { Active().ShowProperties(); });
  on(kRefresh, [this] { Refresh(); });
  on(kSettings, [this] { OpenSettings(); });
  on(kUndo, [this] { m_runs->Undo(); });
  on(kStartRenaming, [this] { m_runs->StartRenaming(); });
  on(kCustomizeColumns, [this] { Active().CustomizeColumns(); });
  on(kPatternList, [this] {
    EditPatternList(this, *m_methods, [this](const QString& topic) { emit HelpRequested(topic); });
  });
  on(kHelpIndex, [] { ShowUserGuide(topic::kAbout); });
  on(kHotKeys, [] { ShowUserGuide(topic::kHotKeys); });
  on(kVersionLog, [this] { ShowVersionLog(this); });
  on(kAbout, [this] {
    TAbout about(this);
    about.exec();
  });
  connect(m_actions->Get(kAutoRefresh), &QAction::toggled, this, [this](bool checked) {
    if (checked)
      m_scheduler->Start(true);
    else
      SetStatus(2, QString());
  });
  connect(m_addMenu, &QMenu::aboutToShow, this, &TMain::UpdateAddMenu);
  connect(m_listMenu, &QMenu::aboutToShow, this, [this] {
    m_actions->SetEnabled({kSaveList, kClearList}, !Active().List().Entries.empty());
  });
  auto* refreshKey = new QShortcut(QKeySequence(Qt::Key_F5), this);
  connect(refreshKey, &QShortcut::activated, this, &TMain::Refresh);
  // The method pages and the method list name their own topics.
  InstallHelpKey(this, topic::kAbout);
  connect(this, &TMain::HelpRequested, this, [](const QString& topic) { ShowUserGuide(topic); });
}

void TMain::WireLists() {
  for (ListController* list : m_lists) {
    EntryListView* view = &list->View();
    connect(list, &ListController::ListChanged, m_scheduler, &PassScheduler::React);
    connect(list, &ListController::RowsShown, this, &TMain::UpdateItemCount);
    // When the rows change, not on a tab change, which previews only as Auto Refresh says.
    connect(list, &ListController::RowsShown, this, &TMain::SettleEmptyList);
    connect(list, &ListController::HelpRequested, this, &TMain::HelpRequested);
    connect(list, &ListController::PathsLoaded, m_batches, &BatchRunner::Add);
    connect(view, &EntryListView::AddRequested, m_add, &AddCommands::AddFiles);
    connect(view, &EntryListView::PopupRequested, this, &TMain::ShowListPopup);
    connect(view, &EntryListView::UrlsDropped, this, &TMain::DropUrls);
    connect(view, &EntryListView::Clicked, this, &TMain::UpdateItemCount);
    view->header()->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(view->header(), &QHeaderView::customContextMenuRequested, this,
            [this, view](const QPoint& pos) {
              Active().ShowColumnPopup(view->header()->mapToGlobal(pos),
                                       m_actions->Get(actions::kCustomizeColumns));
            });
  }
  connect(m_tabs, &QTabBar::currentChanged, this, &TMain::TabChanged);
}

void TMain::WireMethods() {
  connect(m_methods, &MethodPanel::MethodChosen, this, [this](engine::MethodId method) {
    m_heading->SetTitle(tr("%1 Method").arg(MethodText(engine::MethodOf(method).PageCaption)));
    m_insertTag->Close();
    m_scheduler->Start(true);
  });
  connect(m_methods, &MethodPanel::OptionChanged, this, [this] {
    if (m_scheduler->AutoRefresh()) m_scheduler->Start(true);
  });
  connect(m_methods, &MethodPanel::PatternEdited, this, [this] {
    if (m_scheduler->AutoRefresh()) m_scheduler->StartDelay();
  });
  connect(m_methods, &MethodPanel::PatternListRequested, m_actions->Get(actions::kPatternList),
          &QAction::trigger);
  connect(m_methods, &MethodPanel::LoadListRequested, this, [this] {
    if (LoadNameList(this, m_folders, *m_methods->NameListEditor()) && m_scheduler->AutoRefresh())
      m_scheduler->Start(true);
  });
  connect(m_methods, &MethodPanel::InsertTagRequested, m_insertTag, &InsertTagController::Open);
  connect(m_methods, &MethodPanel::TextBoxEdited, m_insertTag, &InsertTagController::Retarget);
  connect(m_methods, &MethodPanel::HelpRequested, this, &TMain::HelpRequested);
  connect(m_insertTag, &InsertTagController::HelpRequested, this, &TMain::HelpRequested);
  connect(m_methods, &MethodPanel::SaveListRequested, this,
          [this] { SaveNameList(this, m_folders, *m_methods->NameListEditor()); });
}

void TMain::WirePasses() {
  connect(m_scheduler, &PassScheduler::Status, this, &TMain::SetStatus);
  connect(m_scheduler, &PassScheduler::PreviewFinished, this, &TMain::PreviewFinished);
  m_scheduler->SetRealRun([this](bool attributes) { m_runs->RunReal(attributes); },
                          [this] { return m_runs->Running(); });
  m_scheduler->SetFactsGate([this](std::function<void(bool)> then) {
    return m_batches->AwaitFacts(WindowNeeds(), std::move(then));
  });
  connect(m_batches, &BatchRunner::Analysed, this, [this] {
    m_scheduler->React({.RefillCells = true});
    emit BatchFinished();
  });
  connect(this, &TMain::BatchFinished, m_runs, &RunController::ContinueUndo);
  connect(m_runs, &RunController::RunFinished, this, &TMain::SettleEmptyList);
  connect(m_runs, &RunController::RunFinished, this, &TMain::RunFinished);
}

namespace {

// No path is listed twice, so the first two rows of a range tell whether it holds an entry
// other than the one shown; the rows between are never read.
void EachRangeStart(const QItemSelection& ranges, const std::vector<engine::FileEntry>& entries,
                    const std::function<void(const engine::FileEntry&)>& visit) {
  for (const QItemSelectionRange& range : ranges) {
    const int last =
        std::min({range.bottom(), range.top() + 1, static_cast<int>(entries.size()) - 1});
    for (int row = std::max(range.top(), 0); row <= last; ++row) {
      visit(entries[static_cast<std::size_t>(row)]);
    }
  }
}

}  // namespace

void TMain::WireInfoPanel() {
  m_infoPanel->SetEntrySource([this] { return Active().FirstSelectedEntry(); });
  m_infoPanel->SetFactReader(
      [this](const engine::FileEntry& entry) { return Active().Described(entry); });
  for (ListController* list : m_lists) {
    connect(list->View().selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this, list](const QItemSelection& selected, const QItemSelection& deselected) {
              if (list != &Active()) return;
              auto touched = [this](const engine::FileEntry& entry) {
                m_infoPanel->SelectionChanged(entry.FullPath);
              };
              EachRangeStart(selected, list->List().Entries, touched);
              EachRangeStart(deselected, list->List().Entries, touched);
            });
  }
}

engine::FactNeeds TMain::WindowNeeds() const {
  ListController& list = Active();
  return filelist::FactsOfList(list.List().Columns, list.Facts(),
                               m_passes.PassSettings(m_methods->Options()), m_general.ReplaceChar,
                               platform::CurrentDirectory());
}

ListController& TMain::Active() const {
  return List(m_tabs->currentIndex() == kFoldersTab ? kFoldersTab : kFilesTab);
}

void TMain::SetActiveTab(int tab) {
  if (tab != kFilesTab && tab != kFoldersTab) return;
  if (m_tabs->currentIndex() == tab)
    TabChanged(tab);
  else
    m_tabs->setCurrentIndex(tab);
}

void TMain::TabChanged(int tab) {
  m_listPages->setCurrentIndex(tab);
  UpdateAddMenu();
  // A hidden panel is cleared when it is shown again, so it loads nothing meanwhile.
  m_infoPanel->ShowFileInfo(m_infoPanel->isHidden() ? nullptr : Active().FirstSelectedEntry());
  UpdateItemCount();
  if (m_scheduler->AutoRefresh()) m_scheduler->StartDelay();
}

void TMain::UpdateAddMenu() {
  const bool files = m_tabs->currentIndex() == kFilesTab;
  m_actions->Get(actions::kAddFiles)->setText(files ? tr("&Files...") : tr("&Directory..."));
  QAction* directories = m_actions->Get(actions::kAddDirectories);
  directories->setVisible(files);
  directories->setEnabled(files);
}

void TMain::ShowListPopup(const QPoint& globalPos) {
  using namespace actions;
  m_actions->SetEnabled({kRemove, kRun, kProperties}, Active().HasSelection());
  m_actions->SetEnabled({kPopupSaveList, kPopupClearList}, !Active().List().Entries.empty());
  m_listPopup->popup(globalPos);
}

void TMain::Refresh() {
  if (m_batches->Busy()) return;
  if (!m_scheduler->AutoRefresh()) m_scheduler->Start(true);
  m_batches->Analyse();
}

void TMain::SetStatus(int panel, const QString& text, const QString& tip) {
  m_status[static_cast<std::size_t>(panel)]->SetText(text, tip);
}

void TMain::UpdateItemCount() {
  SetStatus(0, ItemCountText(Active().List().Entries.size()));
  if (!m_infoPanel->isHidden() && !m_infoPanel->ShownPath().empty() && !Active().HasSelection())
    m_infoPanel->ShowFileInfo(nullptr);
}

void TMain::SettleEmptyList() {
  // The error and status panels describe the entries listed. Once the last has gone (a run,
  // an undo, clearing with Auto Refresh off), a preview of the empty list says so, and still
  // names a fault of the method. An undo empties the list only to fill it again.
  if (!Active().List().Entries.empty() || m_passes.ErrorCount == 0) return;
  if (m_runs->Running() || m_passes.UndoNames || m_batches->Busy()) return;
  m_scheduler->Start(true);
}

void TMain::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  if (m_shownOnce) return;
  m_shownOnce = true;
  if (isMaximized()) {
    showNormal();
    showMaximized();
  }
  AddStartupPaths();
}

void TMain::AddStartupPaths() {
  if (m_args.empty()) return;
  const filelist::StartupBatches batches =
      filelist::StartupPaths(m_args, platform::CurrentDirectory());
  if (!batches.Files.empty()) {
    SetActiveTab(kFilesTab);
    m_batches->Add(batches.Files);
  }
  if (!batches.FolderFiles.empty()) {
    SetActiveTab(kFilesTab);
    m_batches->Add(batches.FolderFiles);
  }
}

void TMain::dragEnterEvent(QDragEnterEvent* event) {
  if (!event->mimeData()->hasUrls()) return;
  for (const QUrl& url : event->mimeData()->urls()) {
    if (url.isLocalFile()) {
      event->acceptProposedAction();
      return;
    }
  }
}

void TMain::dropEvent(QDropEvent* event) {
  event->acceptProposedAction();
  DropUrls(event->mimeData()->urls());
}

void TMain::DropUrls(const QList<QUrl>& urls) {
  std::vector<std::string> paths;
  for (const QUrl& url : urls) {
    if (url.isLocalFile()) paths.push_back(ToStd(url.toLocalFile()));
  }
  raise();
  activateWindow();
  m_batches->Add(std::move(paths));
}

void TMain::closeEvent(QCloseEvent* event) {
  const bool listed =
      !List(kFilesTab).List().Entries.empty() || !List(kFoldersTab).List().Entries.empty();
  if (listed && m_general.ConfirmClearList && !AskQuitWithEntries(this)) {
    event->ignore();
    return;
  }
  // In the order run, preview, attribute pass, adding, analysing; a run still going saves the
  // journal of the renames it has done.
  m_runs->StopRun();
  m_scheduler->Stop();
  m_batches->Stop();
  RunExitSequence();
  CloseUserGuide();
  event->accept();
}

void TMain::RunStartupSequence() {
  QStringList refused;
  ShowSession(ReadSession(refused));
  ShowWriteErrors(this, refused);
  ReadGeneralSettings();
  if (IsFirstStart() && ShowFirstTimeNotice(this)) ShowUserGuide(topic::kAbout);
  setAcceptDrops(true);
  setWindowTitle(AppTitle());
  m_passes.Errors.emplace();
  m_passes.Cells.Formats = platform::ReadLocaleFormats();
  m_infoPanel->SetLocaleFormats(m_passes.Cells.Formats);
  if (!m_runs->OfferInterruptedRun()) journal::DiscardUndoJournal();
  m_methods->SetMethod(m_methods->Method());
}

void TMain::ShowSession(const SessionValues& values) {
  settings::MainWindowSettings stored = values.Window;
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
  m_folders = {FromStd(stored.InitialOpenDir), FromStd(stored.InitialSaveDir)};
  PlaceToolBar(settings::PlaceToolBar(stored, screen));
  {
    const QSignalBlocker quiet(m_actions->Get(actions::kAutoRefresh));
    m_actions->Get(actions::kAutoRefresh)->setChecked(stored.AutoRefresh);
  }
  {
    const QSignalBlocker quiet(m_methods->MethodList());
    if (const auto* method = engine::MethodByStoredIndex(stored.MethodIndex))
      m_methods->MethodList()->setCurrentIndex(engine::MethodRow(method->Id));
  }
  SetActiveTab(stored.FilesFolders);
  m_methods->LoadOptions(values.Methods.Rename);
  m_methods->Tags()->SetCategory(values.Methods.NewNameTagPageIndex);
  List(kFilesTab).ShowColumnLayout(values.Files);
  List(kFoldersTab).ShowColumnLayout(values.Folders);
  if (values.FilesWidthsNew) List(kFilesTab).FitNewColumnWidths();
  if (values.FoldersWidthsNew) List(kFoldersTab).FitNewColumnWidths();
}

SessionValues TMain::PresentSession() const {
  SessionValues values;
  settings::MainWindowSettings& window = values.Window;
  const QRect normal = isMaximized() ? normalGeometry() : geometry();
  window.X = normal.x();
  window.Y = normal.y();
  window.W = normal.width();
  window.H = normal.height();
  window.State = isMaximized();
  window.SideBarW = m_mainSplitter->sizes().value(0, window.SideBarW);
  window.FileInfoH = m_sideSplitter->sizes().value(1, window.FileInfoH);
  window.InitialOpenDir = ToStd(m_folders.Open);
  window.InitialSaveDir = ToStd(m_folders.Save);
  if (m_toolBar->isFloating()) {
    window.ToolBarDock.clear();
    window.ToolBarX = m_toolBar->x();
    window.ToolBarY = m_toolBar->y();
  } else {
    window.ToolBarDock = toolBarArea(m_toolBar) == Qt::BottomToolBarArea ? "bottom" : "top";
  }
  window.AutoRefresh = m_scheduler->AutoRefresh();
  window.MethodIndex = engine::MethodOf(m_methods->Method()).StoredIndex;
  window.FilesFolders = m_tabs->currentIndex();
  values.Methods.Rename = m_methods->Options();
  values.Methods.NewNameTagPageIndex = m_methods->Tags()->Category();
  values.Files = List(kFilesTab).PresentLayout();
  values.Folders = List(kFoldersTab).PresentLayout();
  return values;
}

void TMain::RunExitSequence() {
  // An Insert Tag window still open keeps its category and place for the next start.
  m_insertTag->Close();
  QStringList refused;
  StoreSession(PresentSession(), !m_infoPanel->isHidden(), refused);
  ShowWriteErrors(this, refused);
  journal::DiscardUndoJournal();
}

void TMain::OpenSettings() {
  const settings::GeneralSettings before = m_general;
  const bool stored =
      RunSettingsDialog(this, [this](const QString& topic) { emit HelpRequested(topic); });
  ReadGeneralSettings();
  if (!stored || !m_scheduler->AutoRefresh()) return;
  // The tags of the entries were read with the old ID3 order, replacement character and music
  // formats: they are read again, as Refresh does, and the analysis ends in a preview.
  const bool readsOtherwise = before.ID3First != m_general.ID3First ||
                              before.ID3Second != m_general.ID3Second ||
                              before.ReplaceChar != m_general.ReplaceChar ||
                              before.OtherMusicTags != m_general.OtherMusicTags;
  if (readsOtherwise && !m_batches->Busy())
    m_batches->Analyse();
  else
    m_scheduler->Start(true);
}

void TMain::ReadGeneralSettings() {
  m_general = ReadGeneral(!m_infoPanel->isHidden());
  ShowInfoPanel(m_general.FileInfoShow);
  m_batches->SetOptions(filelist::AnalyseOptionsFrom(m_general));
  m_passes.ResolveChains = m_general.ResolveChains;
  m_passes.AnyCharacter = m_general.AnyCharacter;
  m_passes.SkipMissing = m_general.SkipMissing;
  m_passes.MakeFolders = m_general.MakeFolders;
  for (ListController* list : m_lists) {
    list->SetConfirmClear(m_general.ConfirmClearList);
    list->SetNaturalSort(m_general.NaturalSort);
  }
}

void TMain::ShowInfoPanel(bool shown) {
  // The splitter hides its handle with the panel.
  m_infoPanel->setVisible(shown);
  m_infoPanel->ShowFileInfo(nullptr);
}

}  // namespace velto::ui
