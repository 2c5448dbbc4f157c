// The main window's list commands: the list popup and its enabling rules, Remove, Clear List,
// moving and dragging entries, sorting by a header click, Run, Properties, and the list files
// of Load List and Save List.
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QMessageBox>
#include <QUrl>
#include <algorithm>

#include "filelist/listfile.h"
#include "filelist/listops.h"
#include "platform/fs.h"
#include "ui/apptitle.h"
#include "ui/entrylistmodel.h"
#include "ui/entrylistview.h"
#include "ui/errorbox.h"
#include "ui/mainwindow.h"
#include "ui/propertiesbox.h"
#include "ui/qtext.h"

namespace velto::ui {

namespace {

const char* const kListFilter = "Text List (*.txt);;All (*)";

}  // namespace

EntryListView* TMain::ActiveView() const {
  return m_views[ActiveTab() == kFoldersTab ? 1 : 0];
}

void TMain::ShowListPopup(const QPoint& globalPos) {
  if (m_listPopup == nullptr) {
    m_listPopup = new QMenu(this);
    m_listPopup->addAction(tr("Add..."), this, &TMain::AddFilesCommand);
    m_listPopup->addAction(tr("Remove"), this, &TMain::RemoveCommand);
    m_listPopup->addSeparator();
    m_listPopup->addAction(tr("Run"), this, &TMain::RunCommand);
    m_listPopup->addAction(tr("Properties..."), this, &TMain::PropertiesCommand);
    m_listPopup->addSeparator();
    m_listPopup->addAction(tr("Load List..."), this, &TMain::LoadListCommand);
    m_listPopup->addAction(tr("Save List..."), this, &TMain::SaveListCommand);
    m_listPopup->addAction(tr("Clear List"), this, &TMain::ClearListCommand);
    m_listPopup->addSeparator();
    m_listPopup->addAction(tr("Refresh"), this, &TMain::Refresh);
  }
  const QList<QAction*> items = m_listPopup->actions();
  const bool selected = ActiveView()->selectionModel()->hasSelection();
  const bool any = !ActiveList().Entries.empty();
  items[1]->setEnabled(selected);
  items[3]->setEnabled(selected);
  items[4]->setEnabled(selected);
  items[7]->setEnabled(any);
  items[8]->setEnabled(any);
  m_listPopup->popup(globalPos);
}

void TMain::RemoveCommand() {
  filelist::Selection selected = ActiveView()->SelectedRows();
  if (!filelist::RemoveSelected(ActiveList(), selected)) return;
  RefreshActiveRows();
  if (AutoRefresh()) StartPass(true);
}

void TMain::ClearListCommand() {
  if (ActiveList().Entries.empty()) return;
  if (m_general.ConfirmClearList) {
    const auto answer =
        QMessageBox::question(this, tr("Clear List"),
                              tr("You are about to clear all files from the list.\n\nSure to "
                                 "continue?"),
                              QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Ok);
    if (answer != QMessageBox::Ok) return;
  }
  filelist::ClearList(ActiveList());
  RefreshActiveRows();
  if (AutoRefresh()) StartPass(true);
}

void TMain::MoveSelected(bool up) {
  filelist::Selection selected = ActiveView()->SelectedRows();
  const int currentRow = ActiveView()->currentIndex().row();
  const std::string currentPath =
      currentRow >= 0 ? ActiveList().Entries[static_cast<std::size_t>(currentRow)].FullPath
                      : std::string();
  const bool moved = up ? filelist::MoveSelectedUp(ActiveList(), selected)
                        : filelist::MoveSelectedDown(ActiveList(), selected);
  if (!moved) return;
  ActiveModel()->Reset();
  ActiveView()->SelectRows(selected);
  // The current row moves with its entry, so that the arrow keys, Shift and a further Ctrl+Up go
  // on from the entry the user was at rather than from the top of the list.
  if (currentRow >= 0) {
    const auto& entries = ActiveList().Entries;
    const auto current = std::find_if(entries.begin(), entries.end(), [&](const auto& entry) {
      return entry.FullPath == currentPath;
    });
    ActiveView()->SetCurrentRow(static_cast<int>(current - entries.begin()));
  }
  FillCells(false, true);
}

void TMain::DropEntry(int source, int target) {
  if (source < 0 || target < 0) return;
  if (!filelist::DragMove(ActiveList(), static_cast<std::size_t>(source),
                          static_cast<std::size_t>(target)))
    return;
  ActiveModel()->Reset();
  FillCells(false, false);
}

void TMain::SortColumn(int column) {
  if (!filelist::SortByColumn(ActiveList(), m_sortState, column, m_general.NaturalSort)) return;
  ActiveModel()->Reset();
  StartPass(true);
}

void TMain::RunCommand() {
  const filelist::Selection selected = ActiveView()->SelectedRows();
  for (std::size_t row = 0; row < selected.size(); ++row) {
    if (!selected[row]) continue;
    QDesktopServices::openUrl(
        QUrl::fromLocalFile(QString::fromStdString(ActiveList().Entries[row].FullPath)));
    return;
  }
}

void TMain::PropertiesCommand() {
  const filelist::Selection selected = ActiveView()->SelectedRows();
  for (std::size_t row = 0; row < selected.size(); ++row) {
    if (!selected[row]) continue;
    const engine::FileEntry& entry = ActiveList().Entries[row];
    if (!platform::PathExists(entry.FullPath)) return;
    // The desktop's file manager shows its own sheet when one answers on the session bus.
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.FileManager1"),
        QStringLiteral("/org/freedesktop/FileManager1"),
        QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("ShowItemProperties"));
    call << QStringList{QUrl::fromLocalFile(QString::fromStdString(entry.FullPath)).toString()}
         << QString();
    const QDBusMessage reply = QDBusConnection::sessionBus().call(call, QDBus::Block, 3000);
    if (reply.type() != QDBusMessage::ReplyMessage) ShowPropertiesBox(this, entry, m_cellContext);
    return;
  }
}

QString TMain::AskSaveListPath() {
  QString filter;
  QString path = QFileDialog::getSaveFileName(this, tr("Save List"), m_saveDir, tr(kListFilter),
                                              &filter, QFileDialog::DontConfirmOverwrite);
  if (path.isEmpty()) return {};
  if (QFileInfo(path).suffix().isEmpty() && filter.startsWith(QStringLiteral("Text")))
    path += QStringLiteral(".txt");
  m_saveDir = QFileInfo(path).absolutePath() + QLatin1Char('/');
  if (platform::PathExists(ToStd(path))) {
    const auto answer = QMessageBox::question(
        this, AppTitle(),
        tr("Overwrite File\n\nYou are about to overwrite the file \"%1\".\nSure you want to "
           "continue?")
            .arg(path),
        QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    if (answer != QMessageBox::Yes) return {};
  }
  return path;
}

void TMain::SaveListCommand() {
  const QString path = AskSaveListPath();
  if (path.isEmpty()) return;
  repaint();
  const filelist::ListFileResult result = filelist::SaveListFile(ToStd(path), ActiveList());
  if (!result.Ok) ShowErrorBox(this, QString::fromStdString(result.Error));
}

QString TMain::AskLoadListPath() {
  const QString path =
      QFileDialog::getOpenFileName(this, tr("Load List"), m_openDir, tr(kListFilter));
  if (!path.isEmpty()) m_openDir = QFileInfo(path).absolutePath() + QLatin1Char('/');
  return path;
}

void TMain::LoadListCommand() {
  const QString path = AskLoadListPath();
  if (path.isEmpty()) return;
  const filelist::ListFileResult result = filelist::ReadListFile(ToStd(path));
  if (!result.Ok) {
    ShowErrorBox(this, QString::fromStdString(result.Error));
    return;
  }
  ClearListCommand();
  AddPathBatch(filelist::SplitPathLines(result.Text));
}

}  // namespace velto::ui
