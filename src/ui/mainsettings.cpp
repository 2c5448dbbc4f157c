// The main window's start-up and exit sequences: what is read from the settings when the
// window is created, in its fixed order, and what is written back when it closes.
#include <QApplication>
#include <QHeaderView>
#include <QMessageBox>
#include <QScreen>
#include <QSignalBlocker>
#include <QToolBar>

#include "journal/undojournal.h"
#include "platform/datafolder.h"
#include "platform/fs.h"
#include "platform/localeformats.h"
#include "platform/paths.h"
#include "ui/apptitle.h"
#include "ui/entrylistmodel.h"
#include "ui/entrylistview.h"
#include "ui/mainwindow.h"
#include "ui/settingsaccess.h"

namespace velto::ui {

void TMain::RunStartupSequence() {
  settings::IniFile ini = SettingsIni();
  settings::PrepareColumnSections(ini);
  ShowColumnLayout(kFilesTab, settings::ApplyColumnLayout(ini, true));
  ShowColumnLayout(kFoldersTab, settings::ApplyColumnLayout(ini, false));
  resize(640, 480);
  move(100, 100);
  SetActiveTab(kFilesTab);
  ReadGeneralSettings();
  AskFirstTime();
  setAcceptDrops(true);
  setWindowTitle(AppTitle());
  m_errorTexts.emplace();
  m_cellContext.Formats = platform::ReadLocaleFormats();
  journal::DiscardUndoJournal();
  m_methods->SetMethod(m_methods->Method());
}

void TMain::ReadGeneralSettings() {}

void TMain::AskFirstTime() {}

void TMain::RunExitSequence() {
  SaveColumnLayout(kFilesTab);
  SaveColumnLayout(kFoldersTab);
  journal::DiscardUndoJournal();
}

}  // namespace velto::ui

namespace velto::ui {

void TMain::ShowColumnLayout(int tab, const settings::ColumnLayout& layout) {
  const auto index = static_cast<std::size_t>(tab);
  engine::EntryList& list = tab == kFilesTab ? m_files : m_folders;
  list.Columns = settings::ToListColumns(layout);
  std::vector<bool> rightAligned;
  for (const auto& column : layout) rightAligned.push_back(column.Spec.RightAligned);
  m_models[index]->Reset();
  m_models[index]->SetRightAligned(std::move(rightAligned));
  QHeaderView* header = m_views[index]->header();
  // A layout read back is shown in its own order, whatever headers were dragged before.
  const QSignalBlocker quiet(header);
  for (int logical = 0; logical < header->count(); ++logical) {
    header->moveSection(header->visualIndex(logical), logical);
    header->resizeSection(logical, layout[static_cast<std::size_t>(logical)].Spec.Width);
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
  settings::IniFile ini = SettingsIni();
  settings::SaveColumnLayout(ini, tab == kFilesTab, PresentLayout(tab));
}

}  // namespace velto::ui
