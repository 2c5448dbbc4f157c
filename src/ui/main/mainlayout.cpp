// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's layout: its named actions, the toolbar with its menus, the side panel and
// the two list tabs, the status bar, and where the toolbar goes.
#include <QAction>
#include <QCursor>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QMenu>
#include <QSplitter>
#include <QStackedWidget>
#include <QStatusBar>
#include <QStyle>
#include <QTabBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "ui/main/actions.h"
#include "ui/main/listcontroller.h"
#include "ui/main/mainwindow.h"
#include "ui/main/methodpanel.h"
#include "ui/widgets/entrylistview.h"
#include "ui/widgets/fileinfopanel.h"
#include "ui/widgets/headingband.h"
#include "ui/widgets/statuspanel.h"

namespace velto::ui {

namespace {

constexpr int kSidePanelWidth = 270;
constexpr int kInfoPanelHeight = 200;
// The method panel keeps at least this much of the side panel above the splitter.
constexpr int kMethodPanelMinHeight = 245;
constexpr std::array<int, 5> kPanelWidths = {70, 150, 150, 110, 50};
constexpr std::array<const char*, 5> kPanelNames = {"ItemsPanel", "ErrorsPanel", "StatusPanel",
                                                    "LinkPanel", "LastPanel"};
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

// The desktop theme's icon of that name, or Qt's own where the theme has none. A name may
// list alternatives, separated by "|", for themes that know the command by another name.
QIcon ToolIcon(const QWidget& window, const char* themeNames, QStyle::StandardPixmap fallback) {
  QIcon icon = window.style()->standardIcon(fallback);
  const QStringList names = QString::fromLatin1(themeNames).split(QLatin1Char('|'));
  for (auto name = names.rbegin(); name != names.rend(); ++name)
    icon = QIcon::fromTheme(*name, icon);
  return icon;
}

QToolButton* DropDown(const QString& caption, const QIcon& icon, const QString& tip, QMenu* menu,
                      QToolBar* parent) {
  auto* button = new QToolButton(parent);
  button->setIconSize(parent->iconSize());
  button->setText(caption);
  button->setIcon(icon);
  button->setToolTip(tip);
  button->setMenu(menu);
  button->setPopupMode(QToolButton::InstantPopup);
  button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
  button->setAutoRaise(true);
  // Like the toolbar's other buttons it is reached by mouse and mnemonic, not by Tab, so the
  // keyboard starts in the method panel.
  button->setFocusPolicy(Qt::NoFocus);
  // A menu closed by a click elsewhere takes the pointer's leaving with it, and the button
  // would keep its hover frame until the pointer passes over it again.
  QObject::connect(menu, &QMenu::aboutToHide, button, [button] {
    QTimer::singleShot(0, button, [button] {
      if (button->rect().contains(button->mapFromGlobal(QCursor::pos()))) return;
      button->setAttribute(Qt::WA_UnderMouse, false);
      button->update();
    });
  });
  return button;
}

QMenu* NamedMenu(const char* name, QWidget* parent) {
  auto* menu = new QMenu(parent);
  menu->setObjectName(QLatin1String(name));
  return menu;
}

}  // namespace

void TMain::RegisterActions() {
  using namespace actions;
  ActionRegistry& a = *m_actions;
  a.Add(kAddFiles, tr("&Files..."));
  a.Add(kAddDirectories, tr("&Directories..."));
  a.Add(kLoadList, tr("&Load..."));
  a.Add(kSaveList, tr("&Save..."));
  a.Add(kClearList, tr("&Clear..."));
  a.Add(kRefresh, tr("Refresh"));
  QAction* autoRefresh = a.Add(kAutoRefresh, tr("Auto &Refresh"));
  autoRefresh->setIconText(autoRefresh->text());  // keeps the mnemonic on the button
  autoRefresh->setCheckable(true);
  autoRefresh->setChecked(true);
  a.Add(kHelpIndex, tr("&Index..."));
  a.Add(kHotKeys, tr("Hot&Keys..."));
  a.Add(kVersionLog, tr("&Version Log..."));
  a.Add(kAbout, tr("&About..."));
  a.Add(kSettings, tr("Settings"));
  QAction* undo = a.Add(kUndo, tr("&Undo Renaming"));
  undo->setIconText(undo->text());
  undo->setEnabled(false);
  a.Add(kStartRenaming, tr("Start Renaming"));
  a.Add(kPopupAdd, tr("Add..."));
  a.Add(kRemove, tr("Remove"));
  a.Add(kRun, tr("Run"));
  a.Add(kProperties, tr("Properties..."));
  a.Add(kPopupLoadList, tr("Load List..."));
  a.Add(kPopupSaveList, tr("Save List..."));
  a.Add(kPopupClearList, tr("Clear List"));
  a.Add(kCustomizeColumns, tr("&Customize..."));
  a.Add(kPatternList, tr("Paterns..."));
}

void TMain::DecorateToolBarActions() {
  using namespace actions;
  struct Look {
    const char* Name;
    const char* ThemeIcon;
    QStyle::StandardPixmap Fallback;
    QString Tip;
  };
  const Look looks[] = {
      {kRefresh, "view-refresh", QStyle::SP_BrowserReload,
       tr("Read the facts of every entry in the list again (F5)")},
      {kAutoRefresh, "media-playlist-repeat", QStyle::SP_MediaSeekForward,
       tr("Show the new names again after every change")},
      {kSettings, "configure|preferences-system", QStyle::SP_FileDialogDetailedView,
       tr("Change the general settings")},
      {kUndo, "edit-undo", QStyle::SP_ArrowBack,
       tr("Give the entries of the last run their old names back")},
      {kStartRenaming, "system-run", QStyle::SP_MediaPlay,
       tr("Rename the entries in the list to their new names")},
  };
  for (const Look& look : looks) {
    QAction* action = m_actions->Get(look.Name);
    action->setIcon(ToolIcon(*this, look.ThemeIcon, look.Fallback));
    action->setToolTip(look.Tip);
  }
}

void TMain::BuildToolBar() {
  using namespace actions;
  DecorateToolBarActions();
  m_toolBar = new QToolBar(tr("Main Toolbar"), this);
  m_toolBar->setObjectName(QStringLiteral("MainToolbar"));
  m_toolBar->setAllowedAreas(Qt::TopToolBarArea | Qt::BottomToolBarArea);
  m_toolBar->setFloatable(true);
  m_toolBar->setMovable(true);
  m_toolBar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
  // Small icons keep the toolbar low; under the captions they add no width.
  const int iconSize = style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, this);
  m_toolBar->setIconSize(QSize(iconSize, iconSize));
  addToolBar(Qt::TopToolBarArea, m_toolBar);
  // The toolbar's button for the commands a narrow window cannot show has no text of its own.
  if (auto* more = m_toolBar->findChild<QToolButton*>(QStringLiteral("qt_toolbar_ext_button")))
    more->setAccessibleName(tr("More commands"));

  m_addMenu = NamedMenu("AddMenu", this);
  m_actions->Fill(*m_addMenu, {kAddFiles, kAddDirectories});
  m_toolBar->addWidget(DropDown(tr("&Add"),
                                ToolIcon(*this, "list-add", QStyle::SP_FileDialogNewFolder),
                                tr("Add files or folders to the list"), m_addMenu, m_toolBar));
  m_listMenu = NamedMenu("ListMenu", this);
  m_actions->Fill(*m_listMenu, {kLoadList, kSaveList, kClearList});
  m_toolBar->addWidget(DropDown(tr("&List"),
                                ToolIcon(*this, "view-list-details", QStyle::SP_FileDialogListView),
                                tr("Load, save or clear the list"), m_listMenu, m_toolBar));
  m_toolBar->addSeparator();
  m_toolBar->addAction(m_actions->Get(kRefresh));
  m_toolBar->addAction(m_actions->Get(kAutoRefresh));
  m_toolBar->addSeparator();
  QMenu* helpMenu = NamedMenu("HelpMenu", this);
  m_actions->Fill(*helpMenu, {kHelpIndex, kHotKeys, kVersionLog, kAbout});
  m_toolBar->addWidget(DropDown(
      tr("&Help"), ToolIcon(*this, "help-contents", QStyle::SP_DialogHelpButton),
      tr("Read the user guide, the hot keys and the version history"), helpMenu, m_toolBar));
  m_toolBar->addAction(m_actions->Get(kSettings));
  m_toolBar->addSeparator();
  m_toolBar->addAction(m_actions->Get(kUndo));
  m_toolBar->addAction(m_actions->Get(kStartRenaming));

  m_listPopup = NamedMenu("ListPopup", this);
  m_actions->Fill(*m_listPopup,
                  {kPopupAdd, kRemove, nullptr, kRun, kProperties, nullptr, kPopupLoadList,
                   kPopupSaveList, kPopupClearList, nullptr, kRefresh});
}

void TMain::BuildCentre() {
  auto* centre = new QWidget(this);
  m_heading = new HeadingBand(centre);
  m_heading->setObjectName(QStringLiteral("HeadingBand"));

  m_methods = new MethodPanel;
  m_methods->setObjectName(QStringLiteral("MethodPanel"));
  m_methods->SetLeastHeight(kMethodPanelMinHeight);
  m_infoPanel = new FileInfoPanel;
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
  for (const int tab : {kFilesTab, kFoldersTab}) {
    auto* list =
        new ListController(tab == kFilesTab, m_passes.Cells, m_sortState, m_listPages, this);
    m_lists[static_cast<std::size_t>(tab)] = list;
    m_listPages->addWidget(&list->View());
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
}

void TMain::BuildStatusBar() {
  QStatusBar* bar = statusBar();
  bar->setSizeGripEnabled(true);
  const std::array<QString, 3> initial = {tr("0 Items"), tr("0 Errors"), tr("Status: OK")};
  // The designed widths suit the design's font; with a larger one the panels grow to hold the
  // longest text they usually show.
  const std::array<QString, 3> longest = {tr("100000 Items"), tr("100000 Errors"),
                                          tr("Status: Testing attributes...")};
  for (std::size_t i = 0; i < m_status.size(); ++i) {
    auto* panel = new StatusPanel(initial[i], bar);
    panel->setObjectName(QLatin1String(kPanelNames[i]));
    panel->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    panel->setIndent(3);
    const int least = std::max(kPanelWidths[i], panel->WidthFor(longest[i]));
    // The status may name a fault of the method at length; it takes room up to half the window.
    if (i == 2)
      panel->SetGrowth(least, width() / 2);
    else
      panel->setFixedWidth(least);
    bar->addWidget(panel);
    m_status[i] = panel;
  }
  // A larger desktop font than the design's needs more room; the panels' text is never cut.
  bar->setFixedHeight(std::max(kStatusBarHeight, m_status[0]->sizeHint().height() + 4));
  auto* linkPanel = new ShrinkingPanel(kPanelWidths[3], bar);
  // The last panel holds nothing; a sunken box there looks like a missing text.
  auto* lastPanel = new ShrinkingPanel(kPanelWidths[4], bar);
  for (QLabel* panel : {linkPanel, lastPanel}) {
    panel->setObjectName(QLatin1String(kPanelNames[panel == linkPanel ? 3 : 4]));
    panel->setFrameStyle(panel == linkPanel ? QFrame::StyledPanel | QFrame::Sunken
                                            : QFrame::NoFrame);
    panel->setIndent(3);
    panel->setMaximumWidth(kPanelWidths[panel == linkPanel ? 3 : 4]);
    bar->addWidget(panel);
  }
  linkPanel->setAlignment(Qt::AlignCenter);
  // The link sits over the fourth panel, which keeps its own (empty) text.
  auto* link = new QLabel(linkPanel);
  link->setObjectName(QStringLiteral("WebLink"));
  link->setText(
      QStringLiteral("<a href=\"%1\">velto.example.org</a>").arg(QLatin1String(kWebAddress)));
  link->setOpenExternalLinks(true);
  link->setAlignment(Qt::AlignCenter);
  auto* linkLayout = new QHBoxLayout(linkPanel);
  linkLayout->setContentsMargins(0, 0, 0, 0);
  linkLayout->addWidget(link);
  // The address is shown whole or the window grows: a cut one reads as nonsense.
  linkPanel->setMinimumWidth(link->sizeHint().width() + 2 * linkPanel->frameWidth());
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
