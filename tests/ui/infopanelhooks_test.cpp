// SPDX-License-Identifier: GPL-3.0-or-later
// The info panel in the main window: what the selection, a click into the empty list, a tab
// change, an item-count change and the panel's setting make it show, over a real photo and a
// tagged MP3.
#include <QFile>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QtTest>
#include <cstdlib>

#include "support/temptree.h"
#include "ui/dialogs/settingsdialog.h"
#include "ui/main/mainwindow.h"
#include "ui/widgets/fileinfopanel.h"
#include "ui/widgets/valuelabel.h"
#include "uitestsupport.h"
#include "windowaccess.h"

using velto::ui::FileInfoPanel;
using velto::ui::TMain;

namespace {

bool Shell(const std::string& command) {
  return std::system((command + " >/dev/null 2>&1").c_str()) == 0;
}

QString Title(const FileInfoPanel& panel) {
  return velto::test::Child<QLabel>(panel, "FileInfoTitle")->text();
}

QString Value(const FileInfoPanel& panel, const char* name) {
  return velto::test::Child<velto::ui::ValueLabel>(panel, name)->Value();
}

// Closes the Settings dialog with the named button once it shows; the toolbar's "Settings"
// waits for it to close.
void CloseSettings(TMain& window, const char* button) {
  QTimer poll;
  poll.setInterval(5);
  QObject::connect(&poll, &QTimer::timeout, &window, [button] {
    if (auto* dialog = qobject_cast<velto::ui::TSettings*>(QApplication::activeModalWidget()))
      QTest::mouseClick(velto::test::Button(*dialog, button), Qt::LeftButton);
  });
  poll.start();
  velto::test::Action(window, "Settings")->trigger();
}

}  // namespace

class InfoPanelHooksTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<velto::test::PrivateHome> m_home;
  std::unique_ptr<velto::test::TempTree> m_tree;
  std::unique_ptr<velto::test::MessageBoxAnswerer> m_answerer;
  std::unique_ptr<TMain> m_window;
  FileInfoPanel* m_panel = nullptr;
  velto::ui::EntryListView* m_view = nullptr;

  // The window with the photo, the song and a text file on the Files tab and a folder on the
  // Folders tab, the Files tab active.
  void Open(bool panelShown = true) {
    if (!panelShown) {
      QFile settings(m_home->DataDir() + QStringLiteral("/settings.ini"));
      QVERIFY(settings.open(QIODevice::WriteOnly));
      settings.write("[wndset-Main]\nFileInfo-Show=0\n");
    }
    m_window = std::make_unique<TMain>();
    QSignalSpy batches(m_window.get(), &TMain::BatchFinished);
    m_window->resize(900, 700);
    m_window->show();
    velto::test::SetActiveTab(*m_window, velto::ui::kFoldersTab);
    velto::test::AddPaths(*m_window, {m_tree->Path("album")});
    QTRY_COMPARE(batches.count(), 1);
    velto::test::SetActiveTab(*m_window, velto::ui::kFilesTab);
    velto::test::AddPaths(*m_window, {m_tree->Path("photo.jpg"), m_tree->Path("song.mp3"),
                                      m_tree->Path("notes.txt")});
    QTRY_COMPARE(batches.count(), 2);
    m_panel = velto::test::Child<FileInfoPanel>(*m_window, "FileInfoPanel");
    m_view = velto::test::View(*m_window, velto::ui::kFilesTab);
  }

 private slots:
  void initTestCase() {
    if (!Shell("command -v convert-im6.q16") || !Shell("command -v lame") ||
        !Shell("command -v id3v2"))
      QSKIP("convert-im6.q16, lame or id3v2 is not installed");
  }

  void init() {
    m_home = std::make_unique<velto::test::PrivateHome>();
    m_tree = std::make_unique<velto::test::TempTree>();
    m_answerer = std::make_unique<velto::test::MessageBoxAnswerer>(QMessageBox::Ok);
    const std::string photo = m_tree->Path("photo.jpg");
    const std::string song = m_tree->Path("song.mp3");
    QVERIFY(Shell("convert-im6.q16 -size 64x48 xc:teal '" + photo + "'"));
    QVERIFY(Shell("head -c 17640 /dev/zero | lame -r -s 44.1 --bitwidth 16 -m m - '" + song + "'"));
    QVERIFY(Shell("id3v2 -2 -t 'Night Song' -a 'The Band' -T 0 '" + song + "'"));
    m_tree->File("notes.txt", "notes");
    m_tree->File("album/one.txt", "1");
  }

  void cleanup() {
    m_window.reset();
    m_answerer.reset();
    m_tree.reset();
    m_home.reset();
  }

  void theSelectionShowsAfterTheDelayAndOnlyTheLastOne() {
    Open();
    QSignalSpy shown(m_panel, &FileInfoPanel::EntryShown);
    m_view->SelectRows({true, false, false});
    m_view->SelectRows({false, true, false});
    // The delay is running: nothing is loaded yet.
    QCOMPARE(shown.count(), 0);
    QCOMPARE(Title(*m_panel), QStringLiteral("FileInfo"));
    QTRY_COMPARE(Title(*m_panel), QStringLiteral("FileInfo - Music File"));
    QCOMPARE(shown.count(), 1);
    QCOMPARE(Value(*m_panel, "FileInfoTitleValue"), QStringLiteral("Night Song"));
    QCOMPARE(Value(*m_panel, "FileInfoTrack"), QString());

    // Adding rows to the selection shows the first selected one, the photo above the song.
    m_view->SelectRows({true, true, true});
    QTRY_COMPARE(Title(*m_panel), QStringLiteral("FileInfo - Image File"));
    QCOMPARE(Value(*m_panel, "FileInfoDimensions"), QStringLiteral("64x48"));
    QCOMPARE(shown.count(), 2);
  }

  void unselectingTheShownEntryAloneWaitsForTheClick() {
    Open();
    m_view->SelectRows({true, false, false});
    QTRY_COMPARE(m_panel->ShownPath(), m_tree->Path("photo.jpg"));
    QSignalSpy shown(m_panel, &FileInfoPanel::EntryShown);
    // Only the shown entry changed, so the delay does not start; the click into the empty part
    // of the list renews the count and clears the panel at once.
    m_view->clearSelection();
    QTest::qWait(250);
    QCOMPARE(m_panel->ShownPath(), m_tree->Path("photo.jpg"));
    QTest::mouseClick(m_view->viewport(), Qt::LeftButton, {},
                      QPoint(10, m_view->viewport()->height() - 5));
    QVERIFY(!m_view->selectionModel()->hasSelection());
    QCOMPARE(m_panel->ShownPath(), std::string());
    QCOMPARE(Title(*m_panel), QStringLiteral("FileInfo"));
    QCOMPARE(Value(*m_panel, "FileInfoFilename"), QString());
    QVERIFY(!velto::test::Child(*m_panel, "FileInfoFilename")->isEnabled());
    QCOMPARE(shown.count(), 0);
  }

  // A click into the empty part of the list clears the panel whichever of the press and the
  // release the selection gives way on; the mouse is let go only after a pause, as a hand does.
  void aClickIntoTheEmptyPartClearsOnceTheButtonIsLetGo() {
    Open();
    m_view->SelectRows({true, false, false});
    QTRY_COMPARE(m_panel->ShownPath(), m_tree->Path("photo.jpg"));
    const QPoint empty(10, m_view->viewport()->height() - 5);
    QTest::mousePress(m_view->viewport(), Qt::LeftButton, {}, empty);
    QTest::qWait(50);
    QTest::mouseRelease(m_view->viewport(), Qt::LeftButton, {}, empty);
    QVERIFY(!m_view->selectionModel()->hasSelection());
    QCOMPARE(m_panel->ShownPath(), std::string());
    QCOMPARE(Title(*m_panel), QStringLiteral("FileInfo"));
    QVERIFY(!velto::test::Child(*m_panel, "FileInfoFilename")->isEnabled());
  }

  void anItemCountChangeWithNothingSelectedClears() {
    Open();
    m_view->SelectRows({false, false, true});
    QTRY_COMPARE(m_panel->ShownPath(), m_tree->Path("notes.txt"));
    m_view->setFocus();
    QTest::keyClick(m_view, Qt::Key_Delete);
    QCOMPARE(velto::test::FilesList(*m_window).Entries.size(), std::size_t{2});
    QCOMPARE(m_panel->ShownPath(), std::string());
    QVERIFY(!velto::test::Child(*m_panel, "FileInfoTitle")->isEnabled());
  }

  void aTabChangeShowsTheNewListsSelectionAtOnce() {
    Open();
    velto::ui::EntryListView* folders = velto::test::View(*m_window, velto::ui::kFoldersTab);
    folders->SelectRows({true});
    m_view->SelectRows({false, true, false});
    QTRY_COMPARE(m_panel->ShownPath(), m_tree->Path("song.mp3"));

    velto::test::SetActiveTab(*m_window, velto::ui::kFoldersTab);
    QCOMPARE(Title(*m_panel), QStringLiteral("FileInfo - Folder"));
    QCOMPARE(Value(*m_panel, "FileInfoContains"), QStringLiteral("1 file, 0 folders"));
    // The inactive list's selection does not reach the panel.
    m_view->SelectRows({true, false, false});
    QTest::qWait(250);
    QCOMPARE(m_panel->ShownPath(), m_tree->Path("album"));

    folders->clearSelection();
    velto::test::SetActiveTab(*m_window, velto::ui::kFilesTab);
    QCOMPARE(m_panel->ShownPath(), m_tree->Path("photo.jpg"));
    velto::test::SetActiveTab(*m_window, velto::ui::kFoldersTab);
    QCOMPARE(m_panel->ShownPath(), std::string());
    QCOMPARE(Title(*m_panel), QStringLiteral("FileInfo"));
  }

  void theSettingsDialogClearsThePanelWhicheverButtonClosesIt() {
    Open();
    for (const char* button : {"Cancel", "OK"}) {
      m_view->SelectRows({true, false, false});
      m_view->SelectRows({false, true, false});
      QTRY_COMPARE(m_panel->ShownPath(), m_tree->Path("song.mp3"));
      CloseSettings(*m_window, button);
      QVERIFY(m_panel->isVisible());
      QCOMPARE(m_panel->ShownPath(), std::string());
      QCOMPARE(Title(*m_panel), QStringLiteral("FileInfo"));
    }
  }

  void aHiddenPanelIgnoresTheSelection() {
    Open(false);
    QVERIFY(m_panel->isHidden());
    QSignalSpy shown(m_panel, &FileInfoPanel::EntryShown);
    m_view->SelectRows({true, false, false});
    velto::test::SetActiveTab(*m_window, velto::ui::kFoldersTab);
    velto::test::SetActiveTab(*m_window, velto::ui::kFilesTab);
    QTest::qWait(250);
    QCOMPARE(shown.count(), 0);
    QCOMPARE(m_panel->ShownPath(), std::string());
  }
};

QTEST_MAIN(InfoPanelHooksTest)
#include "infopanelhooks_test.moc"
