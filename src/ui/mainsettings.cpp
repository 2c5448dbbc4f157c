// The main window's start-up and exit sequences: what is read from the settings when the
// window is created, in its fixed order, and what is written back when it closes.
#include <QApplication>
#include <QMessageBox>
#include <QScreen>
#include <QToolBar>

#include "journal/undojournal.h"
#include "platform/fs.h"
#include "platform/localeformats.h"
#include "platform/paths.h"
#include "ui/apptitle.h"
#include "ui/entrylistmodel.h"
#include "ui/mainwindow.h"

namespace velto::ui {

namespace {

void SetDefaultColumns(engine::EntryList& list) {
  const std::vector<std::string> captions =
      list.IsFileList
          ? std::vector<std::string>{"Name",         "Extension", "Directory", "Size",
                                     "Date Created", "NewName",   "ErrorCode", "Error Desc"}
          : std::vector<std::string>{"Name",    "Directory", "Date Created",
                                     "NewName", "ErrorCode", "Error Desc"};
  list.Columns.clear();
  for (std::size_t i = 0; i < captions.size(); ++i)
    list.Columns.push_back({captions[i], static_cast<int>(i) - 1});
}

}  // namespace

void TMain::RunStartupSequence() {
  SetDefaultColumns(m_files);
  SetDefaultColumns(m_folders);
  m_models[0]->Reset();
  m_models[1]->Reset();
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
  journal::DiscardUndoJournal();
}

}  // namespace velto::ui
