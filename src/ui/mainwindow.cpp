#include "ui/mainwindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDropEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QShortcut>
#include <QSplitter>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTabBar>
#include <QThread>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>

#include "engine/runtexts.h"
#include "filelist/startup.h"
#include "journal/undojournal.h"
#include "platform/fs.h"
#include "platform/paths.h"
#include "ui/appicon.h"
#include "ui/entrylistmodel.h"
#include "ui/entrylistview.h"
#include "ui/headingband.h"
#include "ui/progressadd.h"
#include "ui/stepworker.h"

namespace velto::ui {

namespace {

constexpr int kBatchDelayMs = 500;
constexpr int kSidePanelWidth = 270;
constexpr int kInfoPanelHeight = 200;
// The method panel keeps at least this much of the side panel above the splitter.
constexpr int kMethodPanelMinHeight = 245;
constexpr int kStopPauseMs = 100;
constexpr std::array<int, 5> kPanelWidths = {70, 150, 150, 110, 50};
constexpr int kStatusBarHeight = 19;
const char* const kWebAddress = "https://velto.example.org";

// The last two status panels keep their width while there is room and give way first when
// the window is narrow.
class ShrinkingPanel : public QLabel {
 public:
  ShrinkingPanel(int width, QWidget* parent) : QLabel(parent), m_width(width) {
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
  }
  QSize sizeHint() const override { return {m_width, QLabel::sizeHint().height()}; }
  QSize minimumSizeHint() const override { return {0, QLabel::minimumSizeHint().height()}; }

 private:
  int m_width;
};

// The width a panel needs to show the text whole, with its frame and indent on both sides.
int PanelWidthFor(const QLabel& panel, const QString& text) {
  return panel.fontMetrics().horizontalAdvance(text) + 2 * (panel.frameWidth() + panel.indent());
}

QToolButton* DropDown(const QString& caption, QMenu* menu, QWidget* parent) {
  auto* button = new QToolButton(parent);
  button->setText(caption);
  button->setMenu(menu);
  button->setPopupMode(QToolButton::InstantPopup);
  button->setToolButtonStyle(Qt::ToolButtonTextOnly);
  // Like the toolbar's other buttons it is reached by mouse and mnemonic, not by Tab, so the
  // keyboard starts in the method panel.
  button->setFocusPolicy(Qt::NoFocus);
  return button;
}

}  // namespace

TMain::TMain(std::vector<std::string> args, QWidget* parent)
    : QMainWindow(parent), m_args(std::move(args)), m_batchTimer(new QTimer(this)) {
  m_files.IsFileList = true;
  m_folders.IsFileList = false;
  setMinimumSize(473, 372);
  setWindowIcon(AppIcon());
  m_batchTimer->setSingleShot(true);
  m_batchTimer->setInterval(kBatchDelayMs);
  connect(m_batchTimer, &QTimer::timeout, this, [this] { StartPass(true); });
  BuildToolBar();
  BuildCentre();
  BuildStatusBar();
  auto* refreshKey = new QShortcut(QKeySequence(Qt::Key_F5), this);
  connect(refreshKey, &QShortcut::activated, this, &TMain::Refresh);
  RunStartupSequence();
  m_pleaseWait = new TProgressAdd(this);
  connect(m_pleaseWait, &TProgressAdd::Cancelled, this, &TMain::CancelAdding);
  connect(this, &TMain::BatchFinished, this, &TMain::ContinueUndo);
}

TMain::~TMain() {
  delete m_pleaseWait;
  // The models point into the lists, which are gone before the base class deletes the views.
  for (EntryListModel*& model : m_models) {
    delete model;
    model = nullptr;
  }
}

void TMain::BuildToolBar() {
  m_toolBar = new QToolBar(tr("Main Toolbar"), this);
  m_toolBar->setObjectName(QStringLiteral("MainToolbar"));
  m_toolBar->setAllowedAreas(Qt::TopToolBarArea | Qt::BottomToolBarArea);
  m_toolBar->setFloatable(true);
  m_toolBar->setMovable(true);
  m_toolBar->setToolButtonStyle(Qt::ToolButtonTextOnly);
  addToolBar(Qt::TopToolBarArea, m_toolBar);

  m_addMenu = new QMenu(this);
  m_addFiles = m_addMenu->addAction(tr("&Files..."));
  m_addDirectories = m_addMenu->addAction(tr("&Directories..."));
  connect(m_addFiles, &QAction::triggered, this, &TMain::AddFilesCommand);
  connect(m_addDirectories, &QAction::triggered, this, &TMain::AddDirectoriesCommand);
  connect(m_addMenu, &QMenu::aboutToShow, this, &TMain::UpdateAddMenu);
  m_toolBar->addWidget(DropDown(tr("&Add"), m_addMenu, m_toolBar));

  m_listMenu = new QMenu(this);
  m_loadList = m_listMenu->addAction(tr("&Load..."));
  m_saveList = m_listMenu->addAction(tr("&Save..."));
  m_clearList = m_listMenu->addAction(tr("&Clear..."));
  connect(m_loadList, &QAction::triggered, this, &TMain::LoadListCommand);
  connect(m_saveList, &QAction::triggered, this, &TMain::SaveListCommand);
  connect(m_clearList, &QAction::triggered, this, &TMain::ClearListCommand);
  connect(m_listMenu, &QMenu::aboutToShow, this, [this] {
    const bool any = !ActiveList().Entries.empty();
    m_saveList->setEnabled(any);
    m_clearList->setEnabled(any);
  });
  m_toolBar->addWidget(DropDown(tr("&List"), m_listMenu, m_toolBar));
  m_toolBar->addSeparator();

  m_refresh = m_toolBar->addAction(tr("Refresh"));
  connect(m_refresh, &QAction::triggered, this, &TMain::Refresh);
  m_autoRefresh = m_toolBar->addAction(tr("Auto &Refresh"));
  m_autoRefresh->setIconText(m_autoRefresh->text());  // keeps the mnemonic on the button
  m_autoRefresh->setCheckable(true);
  m_autoRefresh->setChecked(true);
  connect(m_autoRefresh, &QAction::toggled, this, &TMain::AutoRefreshToggled);
  m_toolBar->addSeparator();

  auto* helpMenu = new QMenu(this);
  helpMenu->addAction(tr("&Index..."));
  helpMenu->addAction(tr("Hot&Keys..."));
  helpMenu->addAction(tr("&Version Log..."));
  helpMenu->addAction(tr("&About..."));
  m_toolBar->addWidget(DropDown(tr("&Help"), helpMenu, m_toolBar));
  m_settings = m_toolBar->addAction(tr("Settings"));
  connect(m_settings, &QAction::triggered, this, &TMain::ReadGeneralSettings);
  m_toolBar->addSeparator();

  m_undo = m_toolBar->addAction(tr("&Undo Renaming"));
  m_undo->setIconText(m_undo->text());
  m_undo->setEnabled(false);
  m_startRenaming = m_toolBar->addAction(tr("Start Renaming"));
  connect(m_undo, &QAction::triggered, this, &TMain::UndoCommand);
  connect(m_startRenaming, &QAction::triggered, this, &TMain::StartRenamingCommand);
}

void TMain::BuildCentre() {
  auto* centre = new QWidget(this);
  m_heading = new HeadingBand(centre);

  m_methods = new MethodPanel;
  m_methods->SetLeastHeight(kMethodPanelMinHeight);
  m_infoPanel = new QWidget;
  m_infoPanel->setObjectName(QStringLiteral("FileInfoPanel"));
  m_sideSplitter = new QSplitter(Qt::Vertical);
  m_sideSplitter->setObjectName(QStringLiteral("SideSplitter"));
  m_sideSplitter->setOpaqueResize(true);
  m_sideSplitter->setChildrenCollapsible(false);
  m_sideSplitter->addWidget(m_methods);
  m_sideSplitter->addWidget(m_infoPanel);
  m_sideSplitter->setStretchFactor(0, 1);
  m_sideSplitter->setMinimumWidth(kSidePanelWidth);

  auto* listArea = new QWidget;
  m_tabs = new QTabBar(listArea);
  m_tabs->setObjectName(QStringLiteral("ListTabs"));
  m_tabs->addTab(tr("Files"));
  m_tabs->addTab(tr("Folders"));
  m_tabs->setDrawBase(false);
  m_tabs->setExpanding(false);
  m_listPages = new QStackedWidget(listArea);
  for (engine::EntryList* list : {&m_files, &m_folders}) {
    const std::size_t tab = list == &m_files ? 0 : 1;
    m_models[tab] = new EntryListModel(*list, this);
    m_views[tab] = new EntryListView(m_listPages);
    m_views[tab]->setObjectName(tab == 0 ? QStringLiteral("FilesView")
                                         : QStringLiteral("FoldersView"));
    m_views[tab]->setModel(m_models[tab]);
    m_listPages->addWidget(m_views[tab]);
    connect(m_views[tab]->header(), &QHeaderView::sectionMoved, this,
            [this, tab] { SaveColumnLayout(static_cast<int>(tab)); });
    connect(m_views[tab]->header(), &QHeaderView::sectionClicked, this, &TMain::SortColumn);
    m_views[tab]->header()->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_views[tab]->header(), &QHeaderView::customContextMenuRequested, this,
            [this, tab](const QPoint& pos) {
              ShowColumnPopup(m_views[tab]->header()->mapToGlobal(pos));
            });
    connect(m_views[tab], &EntryListView::AddRequested, this, &TMain::AddFilesCommand);
    connect(m_views[tab], &EntryListView::RemoveRequested, this, &TMain::RemoveCommand);
    connect(m_views[tab], &EntryListView::MoveRequested, this, &TMain::MoveSelected);
    connect(m_views[tab], &EntryListView::PopupRequested, this, &TMain::ShowListPopup);
    connect(m_views[tab], &EntryListView::EntryDropped, this, &TMain::DropEntry);
    connect(m_views[tab], &EntryListView::UrlsDropped, this, &TMain::DropUrls);
    connect(m_views[tab], &EntryListView::Clicked, this, &TMain::UpdateItemCount);
  }
  auto* listLayout = new QVBoxLayout(listArea);
  listLayout->setContentsMargins(0, 0, 0, 0);
  listLayout->setSpacing(2);
  listLayout->addWidget(m_tabs);
  listLayout->addWidget(m_listPages, 1);

  m_mainSplitter = new QSplitter(Qt::Horizontal);
  m_mainSplitter->setObjectName(QStringLiteral("MainSplitter"));
  m_mainSplitter->setOpaqueResize(true);
  m_mainSplitter->setChildrenCollapsible(false);
  m_mainSplitter->addWidget(m_sideSplitter);
  m_mainSplitter->addWidget(listArea);
  m_mainSplitter->setStretchFactor(1, 1);
  m_mainSplitter->setSizes({kSidePanelWidth, 400});
  m_sideSplitter->setSizes({300, kInfoPanelHeight});

  auto* layout = new QVBoxLayout(centre);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(m_heading);
  layout->addWidget(m_mainSplitter, 1);
  setCentralWidget(centre);

  connect(m_tabs, &QTabBar::currentChanged, this, &TMain::TabChanged);
  connect(m_methods, &MethodPanel::MethodChosen, this, &TMain::MethodChosen);
  connect(m_methods, &MethodPanel::OptionChanged, this, &TMain::OptionChanged);
  connect(m_methods, &MethodPanel::PatternEdited, this, &TMain::PatternEdited);
  connect(m_methods, &MethodPanel::LoadListRequested, this, &TMain::LoadNameList);
  connect(m_methods, &MethodPanel::SaveListRequested, this, &TMain::SaveNameList);
}

void TMain::BuildStatusBar() {
  QStatusBar* bar = statusBar();
  bar->setSizeGripEnabled(true);
  const std::array<QString, 5> initial = {tr("0 Items"), tr("0 Errors"), tr("Status: OK"),
                                          QString(), QString()};
  // The designed widths suit the design's font; with a larger one the panels grow to hold the
  // longest text they usually show.
  const std::array<QString, 3> longest = {tr("100000 Items"), tr("100000 Errors"),
                                          tr("Status: Testing attributes...")};
  for (std::size_t i = 0; i < m_status.size(); ++i) {
    auto* panel = i < 3 ? new QLabel(initial[i], bar) : new ShrinkingPanel(kPanelWidths[i], bar);
    panel->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    panel->setIndent(3);
    if (i < 3)
      panel->setFixedWidth(std::max(kPanelWidths[i], PanelWidthFor(*panel, longest[i])));
    else
      panel->setMaximumWidth(kPanelWidths[i]);
    if (i == 3) panel->setAlignment(Qt::AlignCenter);
    bar->addWidget(panel);
    m_status[i] = panel;
  }
  // A larger desktop font than the design's needs more room; the panels' text is never cut.
  bar->setFixedHeight(std::max(kStatusBarHeight, m_status[0]->sizeHint().height() + 4));
  // The link sits over the fourth panel, which keeps its own (empty) text.
  auto* link = new QLabel(m_status[3]);
  link->setObjectName(QStringLiteral("WebLink"));
  link->setText(
      QStringLiteral("<a href=\"%1\">velto.example.org</a>").arg(QLatin1String(kWebAddress)));
  link->setOpenExternalLinks(true);
  link->setAlignment(Qt::AlignCenter);
  auto* linkLayout = new QHBoxLayout(m_status[3]);
  linkLayout->setContentsMargins(0, 0, 0, 0);
  linkLayout->addWidget(link);
}

engine::EntryList& TMain::ActiveList() {
  return ActiveTab() == kFoldersTab ? m_folders : m_files;
}

EntryListModel* TMain::ActiveModel() const {
  return m_models[ActiveTab() == kFoldersTab ? 1 : 0];
}

int TMain::ActiveTab() const {
  return m_tabs->currentIndex();
}

void TMain::SetActiveTab(int tab) {
  if (tab != kFilesTab && tab != kFoldersTab) return;
  if (m_tabs->currentIndex() == tab)
    TabChanged(tab);
  else
    m_tabs->setCurrentIndex(tab);
}

bool TMain::AutoRefresh() const {
  return m_autoRefresh->isChecked();
}

QString TMain::StatusText(int panel) const {
  return m_status[static_cast<std::size_t>(panel)]->text();
}

void TMain::SetStatus(int panel, const QString& text) {
  m_status[static_cast<std::size_t>(panel)]->setText(text);
}

void TMain::UpdateAddMenu() {
  const bool files = ActiveTab() == kFilesTab;
  m_addFiles->setText(files ? tr("&Files...") : tr("&Directory..."));
  m_addDirectories->setVisible(files);
  m_addDirectories->setEnabled(files);
}

void TMain::TabChanged(int tab) {
  m_listPages->setCurrentIndex(tab);
  UpdateAddMenu();
  UpdateItemCount();
  if (AutoRefresh()) StartBatchTimer();
}

void TMain::MethodChosen(int method) {
  m_heading->SetTitle(MethodPanel::PageCaption(method) + tr(" Method"));
  StartPass(true);
}

void TMain::OptionChanged() {
  if (AutoRefresh()) StartPass(true);
}

void TMain::PatternEdited() {
  if (AutoRefresh()) StartBatchTimer();
}

void TMain::AutoRefreshToggled(bool on) {
  if (on)
    StartPass(true);
  else
    SetStatus(2, QString());
}

void TMain::Refresh() {
  if (Busy()) return;
  if (!AutoRefresh()) StartPass(true);
  AnalyseActiveList();
}

void TMain::StartBatchTimer() {
  m_batchTimer->stop();
  m_batchTimer->start();
}

void TMain::StartPass(bool testOnly) {
  m_batchTimer->stop();
  const bool attributes = m_methods->Method() == engine::kMethodAttributes;
  QPointer<TRenThread>& current = attributes ? m_attribThread : m_renThread;
  if (current) {
    current->Retire();
    current->deleteLater();
  }
  if (attributes) {
    current = new TAttribThread(
        testOnly, [this](bool test) { RunAttribPass(test); }, this);
    if (testOnly) SetStatus(2, tr("Status: Testing attributes..."));
  } else {
    current = new TRenThread(
        testOnly, [this](bool test) { RunPass(test); }, this);
    if (testOnly) SetStatus(2, tr("Status: Testing filenames..."));
  }
  current->Start();
}

void TMain::RunPass(bool testOnly) {
  if (!testOnly) {
    RunRealPass();
    return;
  }
  const engine::RenameSettings options = m_methods->Options();
  const engine::PassCounts counts =
      engine::RunRenamePass(ActiveList(), {.Settings = options,
                                           .Texts = *m_errorTexts,
                                           .UndoNames = m_undoNames ? &*m_undoNames : nullptr});
  m_errorCount = counts.ErrorCount;
  ShowPassResult(testOnly, counts);
}

void TMain::RunAttribPass(bool testOnly) {
  if (!testOnly) {
    RunRealAttribPass();
    return;
  }
  const engine::RenameSettings options = m_methods->Options();
  const engine::PassCounts counts =
      engine::RunAttribPass(ActiveList(), {.Settings = options, .Texts = *m_errorTexts});
  m_errorCount = counts.ErrorCount;
  ShowPassResult(testOnly, counts);
}

void TMain::ShowPassResult(bool testOnly, const engine::PassCounts& counts) {
  // The pass wrote every row; the list repaints once, here.
  ActiveModel()->TextsChanged();
  if (testOnly) {
    SetStatus(1, QString::fromStdString(engine::ErrorsText(counts.ErrorCount)));
    SetStatus(2, QString::fromStdString(engine::PassStatusText(counts.ErrorCount)));
  }
  UpdateUndoEnabled();
  if (testOnly) emit PreviewFinished();
}

void TMain::UpdateUndoEnabled() {
  m_undo->setEnabled(journal::UndoFileExists());
}

void TMain::UpdateItemCount() {
  SetStatus(0, QString::fromStdString(filelist::ItemCountText(ActiveList().Entries.size())));
}

void TMain::RefreshActiveRows() {
  ActiveModel()->Reset();
  UpdateItemCount();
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
    AddPathBatch(batches.Files);
  }
  if (!batches.FolderFiles.empty()) {
    SetActiveTab(kFilesTab);
    AddPathBatch(batches.FolderFiles);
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
    if (url.isLocalFile()) paths.push_back(url.toLocalFile().toUtf8().toStdString());
  }
  raise();
  activateWindow();
  AddPathBatch(paths);
}

void TMain::closeEvent(QCloseEvent* event) {
  const bool listed = !m_files.Entries.empty() || !m_folders.Entries.empty();
  if (listed && m_general.ConfirmClearList) {
    const auto answer = QMessageBox::question(
        this, tr("Exit Velto"), tr("There are still files in the list\n\nSure you want to quit?"),
        QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Ok);
    if (answer != QMessageBox::Ok) {
      event->ignore();
      return;
    }
  }
  StopWorkers();
  RunExitSequence();
  event->accept();
}

void TMain::StopWorkers() {
  // In the order preview or run, attribute pass, adding, analysing; each one that was still
  // going gets its pause.
  for (TRenThread* pass : {m_renThread.data(), m_attribThread.data()}) {
    if (pass == nullptr) continue;
    const bool running = !pass->Finished() && !pass->Retired();
    pass->Retire();
    if (running) QThread::msleep(kStopPauseMs);
  }
  for (StepWorker* worker : {m_addThread.data(), m_analyzeThread.data()}) {
    if (worker == nullptr || !worker->Running()) continue;
    worker->Cancel();
    QThread::msleep(kStopPauseMs);
  }
}

}  // namespace velto::ui
