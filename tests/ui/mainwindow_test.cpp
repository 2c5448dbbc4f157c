// The main window: its designed layout on a first start, the preview delay, the method list,
// the tab switch, the close request and the start folder of the open-file dialog.
#include <QAction>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QSplitter>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>

#include "settings/inistore.h"
#include "support/temptree.h"
#include "ui/headingband.h"
#include "ui/linenumberedit.h"
#include "ui/mainwindow.h"
#include "ui/updownedit.h"
#include "uitestsupport.h"

using velto::ui::TMain;

namespace {

QStringList ToolBarCaptions(QToolBar* bar) {
  QStringList captions;
  for (QAction* action : bar->actions()) {
    if (action->isSeparator()) {
      captions << QString();
      continue;
    }
    if (auto* button = qobject_cast<QToolButton*>(bar->widgetForAction(action)))
      captions << button->text();
    else
      captions << action->text();
  }
  return captions;
}

}  // namespace

class MainWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void init() { m_home = std::make_unique<velto::test::PrivateHome>(); }
  void cleanup() { m_home.reset(); }

  void firstStartShowsTheDesignedWindow() {
    velto::test::MessageBoxAnswerer answerer(QMessageBox::No);
    TMain window;
    QCOMPARE(answerer.Titles, QStringList{QStringLiteral("First time?")});
    QCOMPARE(answerer.Texts.front(),
             QStringLiteral("This might be your first time using Velto. It is a good idea to take "
                            "a look at the user guide before using this program.\n\nDo you want "
                            "to see the user guide now?"));
    QCOMPARE(window.geometry(), QRect(100, 100, 640, 480));
    QCOMPARE(window.windowTitle(), QStringLiteral("Velto 1.1"));
    QCOMPARE(window.minimumSize(), QSize(473, 372));
    QCOMPARE(window.MainToolBar()->objectName(), QStringLiteral("MainToolbar"));
    const QStringList expected = {
        QStringLiteral("&Add"),           QStringLiteral("&List"),         QString(),
        QStringLiteral("Refresh"),        QStringLiteral("Auto &Refresh"), QString(),
        QStringLiteral("&Help"),          QStringLiteral("Settings"),      QString(),
        QStringLiteral("&Undo Renaming"), QStringLiteral("Start Renaming")};
    QCOMPARE(ToolBarCaptions(window.MainToolBar()), expected);
    QVERIFY(window.AutoRefreshAction()->isChecked());
    QVERIFY(!window.UndoAction()->isEnabled());
    QCOMPARE(window.Heading()->Text(), QStringLiteral("Velto - New Name Method"));
    QCOMPARE(window.Methods()->PatternBox()->text(), QStringLiteral("Prefix_<IncNr:1>.<Ext>"));
    QCOMPARE(window.ActiveTab(), velto::ui::kFilesTab);
    QCOMPARE(window.StatusText(0), QStringLiteral("0 Items"));
    // The start-up preview runs after the window's creation, once the events are handled.
    QCOMPARE(window.StatusText(2), QStringLiteral("Status: Testing filenames..."));
    QTRY_COMPARE(window.StatusText(2), QStringLiteral("Status: OK"));
    QCOMPARE(window.StatusText(1), QStringLiteral("0 Errors"));
  }

  void statusPanelsShowTheirLongestTextsWhole() {
    velto::test::MessageBoxAnswerer answerer(QMessageBox::No);
    TMain window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QList<QLabel*> panels =
        window.statusBar()->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly);
    QVERIFY(panels.size() >= 3);
    const QStringList longest = {QStringLiteral("100000 Items"), QStringLiteral("100000 Errors"),
                                 QStringLiteral("Status: Testing filenames...")};
    for (int i = 0; i < 3; ++i) {
      QLabel* panel = panels[i];
      QVERIFY(panel->contentsRect().width() - panel->indent() >=
              panel->fontMetrics().horizontalAdvance(longest[i]));
    }
  }

  void noToolbarButtonTakesTheKeyboardFocus() {
    velto::test::MessageBoxAnswerer answerer(QMessageBox::No);
    TMain window;
    for (QToolButton* button : window.MainToolBar()->findChildren<QToolButton*>())
      QCOMPARE(button->focusPolicy(), Qt::NoFocus);
  }

  void typingInThePatternPreviewsOnceAfterTheLastKey() {
    velto::test::MessageBoxAnswerer answerer(QMessageBox::No);
    TMain window;
    window.show();
    QTest::qWait(20);  // the start-up preview
    QSignalSpy previews(&window, &TMain::PreviewFinished);
    QLineEdit* pattern = window.Methods()->PatternBox();
    pattern->setFocus();
    QTest::keyClicks(pattern, QStringLiteral("abcde"));
    QElapsedTimer sinceLastKey;
    sinceLastKey.start();
    QTest::qWait(300);
    QCOMPARE(previews.count(), 0);
    QTRY_COMPARE_WITH_TIMEOUT(previews.count(), 1, 2000);
    QVERIFY(sinceLastKey.elapsed() >= 490);
    QTest::qWait(600);
    QCOMPARE(previews.count(), 1);
  }

  void aNewRequestReplacesOneThatHasNotRunYet() {
    velto::test::MessageBoxAnswerer answerer(QMessageBox::No);
    TMain window;
    QTest::qWait(20);
    QSignalSpy previews(&window, &TMain::PreviewFinished);
    window.StartPass(true);
    window.StartPass(true);
    window.StartPass(true);
    QCOMPARE(previews.count(), 0);  // a preview runs after the event that asked for it
    QTRY_COMPARE(previews.count(), 1);
    QTest::qWait(50);
    QCOMPARE(previews.count(), 1);
  }

  void deleteInThePatternRestartsTheDelay() {
    velto::test::MessageBoxAnswerer answerer(QMessageBox::No);
    TMain window;
    window.show();
    QTest::qWait(20);
    QSignalSpy previews(&window, &TMain::PreviewFinished);
    QLineEdit* pattern = window.Methods()->PatternBox();
    pattern->setCursorPosition(static_cast<int>(pattern->text().size()));
    QTest::keyClick(pattern, Qt::Key_Delete);  // nothing after the cursor: no text change
    QTest::qWait(100);
    QCOMPARE(previews.count(), 0);
    QTRY_COMPARE_WITH_TIMEOUT(previews.count(), 1, 2000);
  }

  void choosingAMethodPreviewsAtOnceEvenWithAutoRefreshOff() {
    velto::test::MessageBoxAnswerer answerer(QMessageBox::No);
    TMain window;
    window.show();
    QTest::qWait(20);
    window.AutoRefreshAction()->setChecked(false);
    QCOMPARE(window.StatusText(2), QString());
    QSignalSpy previews(&window, &TMain::PreviewFinished);
    window.Methods()->MethodList()->setCurrentIndex(2);
    QTRY_COMPARE_WITH_TIMEOUT(previews.count(), 1, 100);
    QCOMPARE(window.Heading()->Text(), QStringLiteral("Velto - Remove Method"));
    // Editing an option waits for Refresh while Auto Refresh is off.
    window.Methods()->MethodList()->setCurrentIndex(4);
    QTRY_COMPARE_WITH_TIMEOUT(previews.count(), 2, 100);
    QTest::keyClicks(window.findChild<QWidget*>(QStringLiteral("FindText")), QStringLiteral("x"));
    QTest::qWait(700);
    QCOMPARE(previews.count(), 2);
  }

  void optionChangesPreviewAtOnceWithAutoRefreshOn() {
    velto::test::MessageBoxAnswerer answerer(QMessageBox::No);
    TMain window;
    window.show();
    window.Methods()->MethodList()->setCurrentIndex(4);
    QTest::qWait(20);
    QSignalSpy previews(&window, &TMain::PreviewFinished);
    QTest::keyClicks(window.findChild<QWidget*>(QStringLiteral("FindText")), QStringLiteral("x"));
    QTRY_COMPARE_WITH_TIMEOUT(previews.count(), 1, 100);
  }

  void headingFollowsTheMethodPage() {
    velto::test::MessageBoxAnswerer answerer(QMessageBox::No);
    TMain window;
    const QStringList titles = {QStringLiteral("New Name"), QStringLiteral("New Case"),
                                QStringLiteral("Remove"),   QStringLiteral("List"),
                                QStringLiteral("Replace"),  QStringLiteral("Add"),
                                QStringLiteral("Attrib")};
    for (int method = 0; method < titles.size(); ++method) {
      window.Methods()->MethodList()->setCurrentIndex(method);
      QCOMPARE(window.Heading()->Text(),
               QStringLiteral("Velto - ") + titles[method] + QStringLiteral(" Method"));
      QCOMPARE(window.Methods()->MethodList()->property("helpTopic").toString(),
               velto::ui::MethodPanel::HelpTopic(method));
    }
  }

  void switchingTabsChangesTheActiveListAndTheAddMenu() {
    velto::test::MessageBoxAnswerer answerer(QMessageBox::No);
    TMain window;
    window.show();
    QTest::qWait(20);
    QSignalSpy previews(&window, &TMain::PreviewFinished);
    window.SetActiveTab(velto::ui::kFoldersTab);
    QCOMPARE(&window.ActiveList(), &window.FoldersList());
    emit window.AddMenu()->aboutToShow();
    QCOMPARE(window.AddFilesAction()->text(), QStringLiteral("&Directory..."));
    QVERIFY(!window.AddDirectoriesAction()->isVisible());
    QVERIFY(!window.AddDirectoriesAction()->isEnabled());
    // The tab change previews the new list after the delay.
    QTest::qWait(200);
    QCOMPARE(previews.count(), 0);
    QTRY_COMPARE_WITH_TIMEOUT(previews.count(), 1, 2000);

    window.SetActiveTab(velto::ui::kFilesTab);
    QCOMPARE(&window.ActiveList(), &window.FilesList());
    emit window.AddMenu()->aboutToShow();
    QCOMPARE(window.AddFilesAction()->text(), QStringLiteral("&Files..."));
    QVERIFY(window.AddDirectoriesAction()->isVisible());
    QVERIFY(window.AddDirectoriesAction()->isEnabled());
  }

  void theExitWritesItsKeysAndTheNextStartRestoresThem() {
    {
      velto::test::MessageBoxAnswerer answerer(QMessageBox::No);
      TMain window;
      window.show();
      QVERIFY(QTest::qWaitForWindowExposed(&window));
      window.setGeometry(120, 130, 700, 500);
      window.AutoRefreshAction()->setChecked(false);
      window.Methods()->MethodList()->setCurrentIndex(2);
      window.findChild<velto::ui::UpDownEdit*>(QStringLiteral("RemoveStart"))
          ->SetText(QStringLiteral("7"));
      window.SetActiveTab(velto::ui::kFoldersTab);
      window.addToolBar(Qt::BottomToolBarArea, window.MainToolBar());
      QVERIFY(window.close());
    }
    const velto::settings::IniDocument ini =
        velto::settings::IniStore(
            (m_home->DataDir() + QStringLiteral("/settings.ini")).toStdString())
            .Load();
    const std::vector<std::string> mainKeys = {"X",
                                               "Y",
                                               "W",
                                               "H",
                                               "State",
                                               "SideBar-W",
                                               "FileInfo-H",
                                               "InitialOpenDir",
                                               "InitialSaveDir",
                                               "ToolBarDock"};
    for (const auto& key : mainKeys) QVERIFY2(ini.ValueExists("wndset-Main", key), key.c_str());
    for (const char* key : {"AutoRefresh", "MethodIndex", "FilesFolders", "Version"})
      QVERIFY2(ini.ValueExists("Velto", key), key);
    for (const char* section :
         {"Method-NewName", "Method-NewCase", "Method-Remove", "Method-Replace", "Method-Add",
          "Method-Attrib", "Main-Columns", "Main-Columns-Folders"})
      QVERIFY2(ini.SectionExists(section), section);
    QCOMPARE(ini.ReadString("wndset-Main", "ToolBarDock", ""), std::string("bottom"));
    QCOMPARE(ini.ReadInteger("Method-Remove", "Start", 0), 7);
    const velto::settings::IniDocument store =
        velto::settings::IniStore(
            (m_home->DataDir() + QStringLiteral("/registry.ini")).toStdString())
            .Load();
    QCOMPARE(store.ReadString("Velto", "firsttime", ""), std::string("0"));

    velto::test::MessageBoxAnswerer answerer(QMessageBox::No);
    TMain again;
    QVERIFY(answerer.Titles.isEmpty());
    QCOMPARE(again.geometry(), QRect(120, 130, 700, 500));
    QVERIFY(!again.AutoRefreshAction()->isChecked());
    QCOMPARE(again.Methods()->Method(), 2);
    QCOMPARE(again.Heading()->Text(), QStringLiteral("Velto - Remove Method"));
    QCOMPARE(again.Methods()->Options().RemoveStart, std::string("7"));
    QCOMPARE(again.ActiveTab(), velto::ui::kFoldersTab);
    QCOMPARE(again.toolBarArea(again.MainToolBar()), Qt::BottomToolBarArea);
  }

  void theNameListsLoadListStartsTheNextOpenDialogInItsFolder() {
    const velto::test::TempTree tree;
    const std::string names = tree.File("lists/names.txt", "one.txt\r\ntwo.txt");
    velto::test::MessageBoxAnswerer answerer(QMessageBox::No);
    {
      TMain window;
      window.show();
      window.Methods()->MethodList()->setCurrentIndex(3);
      QTimer answer;
      answer.setInterval(5);
      QString title;
      connect(&answer, &QTimer::timeout, &window, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr) return;
        title = dialog->windowTitle();
        dialog->selectFile(QString::fromStdString(names));
        static_cast<QDialog*>(dialog)->accept();
        answer.stop();
      });
      answer.start();
      for (QPushButton* button : window.findChildren<QPushButton*>()) {
        if (button->text() == QStringLiteral("Load List")) button->click();
      }
      QCOMPARE(title, QStringLiteral("Load List"));
      QVERIFY(window.Methods()->NameListEditor()->toPlainText().startsWith(
          QStringLiteral("one.txt\ntwo.txt")));
      QVERIFY(window.close());
    }
    const velto::settings::IniDocument ini =
        velto::settings::IniStore(
            (m_home->DataDir() + QStringLiteral("/settings.ini")).toStdString())
            .Load();
    QCOMPARE(ini.ReadString("wndset-Main", "InitialOpenDir", ""), tree.Path("lists") + "/");
  }

  void aFloatingToolBarComesBackWhereItWas() {
    velto::settings::IniStore settingsFile(
        (m_home->DataDir() + QStringLiteral("/settings.ini")).toStdString());
    settingsFile.Edit([](velto::settings::IniDocument& ini) {
      ini.WriteString("wndset-Main", "ToolBarDock", "");
      ini.WriteInteger("wndset-Main", "ToolBar-X", 50);
      ini.WriteInteger("wndset-Main", "ToolBar-Y", 60);
    });
    velto::test::MessageBoxAnswerer answerer(QMessageBox::No);
    {
      TMain window;
      window.show();
      QVERIFY(window.MainToolBar()->isFloating());
      QCOMPARE(window.MainToolBar()->pos(), QPoint(50, 60));
      window.MainToolBar()->move(70, 80);
      QVERIFY(window.close());
    }
    const velto::settings::IniDocument ini = settingsFile.Load();
    QCOMPARE(ini.ReadInteger("wndset-Main", "ToolBar-X", 0), 70);
    QCOMPARE(ini.ReadInteger("wndset-Main", "ToolBar-Y", 0), 80);
    QCOMPARE(ini.ReadString("wndset-Main", "ToolBarDock", "?"), std::string());
  }

  void aStoredSizeBeyondTheDesktopIsCutToIt() {
    // A hand-edited size no screen can show: X would be asked for a window it cannot draw.
    velto::settings::IniStore((m_home->DataDir() + QStringLiteral("/settings.ini")).toStdString())
        .Edit([](velto::settings::IniDocument& ini) {
          ini.WriteInteger("wndset-Main", "X", -99000);
          ini.WriteInteger("wndset-Main", "W", 100000);
          ini.WriteInteger("wndset-Main", "H", 2147483647);
          ini.WriteInteger("wndset-Main", "SideBar-W", -2147483647 - 1);
          ini.WriteInteger("wndset-Main", "FileInfo-H", 2147483647);
        });
    velto::test::MessageBoxAnswerer answerer(QMessageBox::No);
    TMain window;
    const QRect desktop = window.screen()->virtualGeometry();
    QVERIFY(window.width() <= desktop.width());
    QVERIFY(window.height() <= desktop.height());
    QVERIFY(window.geometry().intersects(desktop));
  }

  void theSidePanelKeepsItsLimits() {
    velto::test::MessageBoxAnswerer answerer(QMessageBox::No);
    TMain window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QSplitter* side = window.SideSplitter();
    side->setSizes({10, side->height()});
    QVERIFY(side->sizes().at(0) >= 245);
    QSplitter* main = window.MainSplitter();
    main->setSizes({10, main->width()});
    QVERIFY(main->sizes().at(0) >= 270);
    // The panels' own limits leave the window its designed minimum size.
    window.resize(473, 372);
    QTRY_COMPARE(window.size(), QSize(473, 372));
    // The tallest page, New Case with its word separator, is not squeezed at that size either.
    velto::engine::RenameSettings everyWord;
    everyWord.Method = velto::engine::kMethodNewCase;
    everyWord.CaseMode = velto::engine::kCaseUpperWords;
    window.Methods()->LoadOptions(everyWord);
    window.Methods()->SetMethod(everyWord.Method);
    side->setSizes({10, side->height()});
    QTRY_VERIFY(window.Methods()->height() >= window.Methods()->layout()->minimumSize().height());
    QCOMPARE(window.size(), QSize(473, 372));
  }

 private:
  std::unique_ptr<velto::test::PrivateHome> m_home;
};

QTEST_MAIN(MainWindowTest)
#include "mainwindow_test.moc"
