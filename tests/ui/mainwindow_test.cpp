// SPDX-License-Identifier: GPL-3.0-or-later
// The main window: its designed layout on a first start, the preview delay, the method list,
// the tab switch, the close request and the start folder of the open-file dialog.
#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QSplitter>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>
#include <QTreeView>
#include <QtTest>

#include "settings/inistore.h"
#include "support/temptree.h"
#include "ui/main/mainwindow.h"
#include "ui/widgets/headingband.h"
#include "ui/widgets/linenumberedit.h"
#include "ui/widgets/updownedit.h"
#include "uitestsupport.h"
#include "windowaccess.h"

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

QString StatusTip(const QObject& window) {
  return window.findChild<QLabel*>(QStringLiteral("StatusPanel"))->toolTip();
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
    // The designed least size, wider where the toolbar needs it and higher where the method
    // panel's least height and the file info panel's do not fit into the designed one.
    QCOMPARE(window.minimumWidth(),
             std::max(473, velto::test::ToolBar(window)->sizeHint().width()));
    QCOMPARE(window.minimumHeight(), std::max(372, window.minimumSizeHint().height()));
    QCOMPARE(velto::test::ToolBar(window)->objectName(), QStringLiteral("MainToolbar"));
    const QStringList expected = {
        QStringLiteral("&Add"),           QStringLiteral("&List"),         QString(),
        QStringLiteral("Refresh"),        QStringLiteral("Auto &Refresh"), QString(),
        QStringLiteral("&Help"),          QStringLiteral("Settings"),      QString(),
        QStringLiteral("&Undo Renaming"), QStringLiteral("Start Renaming")};
    QCOMPARE(ToolBarCaptions(velto::test::ToolBar(window)), expected);
    QVERIFY(velto::test::Action(window, "AutoRefresh")->isChecked());
    QVERIFY(!velto::test::Action(window, "Undo")->isEnabled());
    QCOMPARE(velto::test::Heading(window)->Text(), QStringLiteral("Velto - New Name Method"));
    QCOMPARE(velto::test::PatternBox(window)->text(), QStringLiteral("Prefix_<IncNr:1>.<Ext>"));
    QCOMPARE(velto::test::ActiveTab(window), velto::ui::kFilesTab);
    QCOMPARE(velto::test::StatusText(window, 0), QStringLiteral("0 Items"));
    // The start-up preview runs after the window's creation, once the events are handled.
    QCOMPARE(velto::test::StatusText(window, 2), QStringLiteral("Status: Testing filenames..."));
    QTRY_COMPARE(velto::test::StatusText(window, 2), QStringLiteral("Status: OK"));
    QCOMPARE(velto::test::StatusText(window, 1), QStringLiteral("0 Errors"));
  }

  // The toolbar, its menus and the list popup show the registered actions themselves, so a
  // command enabled, ticked or renamed by name changes everywhere it is shown.
  void theToolbarMenusAndPopupShareNamedActions() {
    velto::test::MessageBoxAnswerer answerer(QMessageBox::No);
    TMain window;
    const QList<QAction*> bar = velto::test::ToolBar(window)->actions();
    for (const char* name : {"Refresh", "AutoRefresh", "Settings", "Undo", "StartRenaming"})
      QVERIFY2(bar.contains(velto::test::Action(window, name)), name);
    const auto menu = [&](const char* name) {
      return velto::test::Child<QMenu>(window, name)->actions();
    };
    QCOMPARE(menu("AddMenu"), (QList<QAction*>{velto::test::Action(window, "AddFiles"),
                                               velto::test::Action(window, "AddDirectories")}));
    QCOMPARE(menu("ListMenu"), (QList<QAction*>{velto::test::Action(window, "LoadList"),
                                                velto::test::Action(window, "SaveList"),
                                                velto::test::Action(window, "ClearList")}));
    QCOMPARE(menu("HelpMenu").size(), 4);
    QVERIFY(menu("HelpMenu").contains(velto::test::Action(window, "About")));
    QVERIFY(menu("ListPopup").contains(velto::test::Action(window, "Refresh")));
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
    for (QToolButton* button : velto::test::ToolBar(window)->findChildren<QToolButton*>())
      QCOMPARE(button->focusPolicy(), Qt::NoFocus);
  }

  void typingInThePatternPreviewsOnceAfterTheLastKey() {
    velto::test::MessageBoxAnswerer answerer(QMessageBox::No);
    TMain window;
    window.show();
    QTest::qWait(20);  // the start-up preview
    QSignalSpy previews(&window, &TMain::PreviewFinished);
    QLineEdit* pattern = velto::test::PatternBox(window);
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
    velto::test::Passes(window)->Start(true);
    velto::test::Passes(window)->Start(true);
    velto::test::Passes(window)->Start(true);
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
    QLineEdit* pattern = velto::test::PatternBox(window);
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
    velto::test::Action(window, "AutoRefresh")->setChecked(false);
    QCOMPARE(velto::test::StatusText(window, 2), QString());
    QSignalSpy previews(&window, &TMain::PreviewFinished);
    velto::test::Methods(window)->MethodList()->setCurrentIndex(2);
    QTRY_COMPARE_WITH_TIMEOUT(previews.count(), 1, 100);
    QCOMPARE(velto::test::Heading(window)->Text(), QStringLiteral("Velto - Remove Method"));
    // Editing an option waits for Refresh while Auto Refresh is off.
    velto::test::Methods(window)->MethodList()->setCurrentIndex(4);
    QTRY_COMPARE_WITH_TIMEOUT(previews.count(), 2, 100);
    QTest::keyClicks(window.findChild<QWidget*>(QStringLiteral("FindText")), QStringLiteral("x"));
    QTest::qWait(700);
    QCOMPARE(previews.count(), 2);
  }

  void optionChangesPreviewAtOnceWithAutoRefreshOn() {
    velto::test::MessageBoxAnswerer answerer(QMessageBox::No);
    TMain window;
    window.show();
    velto::test::Methods(window)->MethodList()->setCurrentIndex(4);
    QTest::qWait(20);
    QSignalSpy previews(&window, &TMain::PreviewFinished);
    QTest::keyClicks(window.findChild<QWidget*>(QStringLiteral("FindText")), QStringLiteral("x"));
    QTRY_COMPARE_WITH_TIMEOUT(previews.count(), 1, 100);
  }

  // The status bar says what is wrong with a regular expression, and nothing of it when the
  // "Regular expression" box is clear.
  void anInvalidExpressionIsNamedInTheStatusBar() {
    velto::test::MessageBoxAnswerer answerer(QMessageBox::No);
    TMain window;
    window.show();
    velto::test::Methods(window)->MethodList()->setCurrentIndex(4);
    QTest::qWait(20);
    QTest::keyClicks(window.findChild<QWidget*>(QStringLiteral("FindText")), QStringLiteral("("));
    QTRY_COMPARE(velto::test::StatusText(window, 2), QStringLiteral("Status: OK"));
    window.findChild<QCheckBox*>(QStringLiteral("RegularExpression"))->click();
    QTRY_COMPARE(velto::test::StatusText(window, 2),
                 QStringLiteral("Status: Regular expression: missing closing parenthesis at "
                                "character 2"));
    QVERIFY(StatusTip(window).contains(QStringLiteral("missing closing parenthesis")));
  }

  // A status longer than its panel takes up to half the window; what is still cut is in the
  // panel's tool tip, whole. A text that fits needs no tip.
  void aLongStatusTakesUpToHalfTheWindowAndItsTipHoldsTheRest() {
    velto::test::MessageBoxAnswerer answerer(QMessageBox::No);
    TMain window;
    window.resize(640, 480);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto* items = velto::test::Child<QLabel>(window, "ItemsPanel");
    QCOMPARE(items->toolTip(), QString());
    velto::test::Methods(window)->MethodList()->setCurrentIndex(4);
    window.findChild<QCheckBox*>(QStringLiteral("RegularExpression"))->click();
    QTest::keyClicks(window.findChild<QWidget*>(QStringLiteral("FindText")),
                     QStringLiteral("(abcd"));
    const QString fault =
        QStringLiteral("Status: Regular expression: missing closing parenthesis at character 6");
    QTRY_COMPARE(velto::test::StatusText(window, 2), fault);
    auto* status = velto::test::Child<QLabel>(window, "StatusPanel");
    const int needed = status->fontMetrics().horizontalAdvance(fault);
    QVERIFY(needed > window.width() / 2);  // the case this test is about
    QTRY_VERIFY(status->toolTip().contains(fault.toHtmlEscaped()));
    QVERIFY(status->width() <= window.width() / 2);
    // A wide window shows it whole.
    window.resize(1400, 480);
    QTRY_VERIFY(status->contentsRect().width() >= needed);
    QVERIFY(status->width() < window.width() / 2);
    QVERIFY(!status->toolTip().contains(QStringLiteral("Status:")));
    QVERIFY(status->toolTip().contains(QStringLiteral("missing closing parenthesis")));
  }

  // The status panel's tool tip says where a pattern goes wrong, and that resolving chains
  // would let a file take the name another file of the list gives up.
  void theStatusTipExplainsPatternsAndNamesTheListFrees() {
    const velto::test::TempTree tree;
    velto::test::MessageBoxAnswerer answerer(QMessageBox::No);
    TMain window;
    window.show();
    QSignalSpy batches(&window, &TMain::BatchFinished);
    velto::test::AddPaths(window, {tree.File("1.txt"), tree.File("2.txt")});
    QTRY_COMPARE(batches.count(), 1);
    velto::test::PatternBox(window)->setText(QStringLiteral("x<y"));
    QTRY_VERIFY(
        StatusTip(window).contains(QStringLiteral("The tag opened at character 2 is not closed.")));
    velto::test::PatternBox(window)->setText(QStringLiteral("<IncNr:2>.txt"));
    QTRY_VERIFY(StatusTip(window).contains(QStringLiteral("gives up (1 of them)")));
    velto::test::PatternBox(window)->setText(QStringLiteral("<Name>.<Ext>"));
    QTRY_COMPARE(velto::test::StatusText(window, 2), QStringLiteral("Status: OK"));
    QCOMPARE(StatusTip(window), QString());
  }

  // A name the expression gives up on fails alone, and the status panel's tool tip names it.
  void aNameTooCostlyForTheExpressionIsNamedInTheStatusTip() {
    const velto::test::TempTree tree;
    const std::string costly = tree.File(std::string(40, 'x'));
    velto::test::MessageBoxAnswerer answerer(QMessageBox::No);
    TMain window;
    window.show();
    QSignalSpy batches(&window, &TMain::BatchFinished);
    velto::test::AddPaths(window, {costly, tree.File("ax1")});
    QTRY_COMPARE(batches.count(), 1);
    velto::test::Methods(window)->MethodList()->setCurrentIndex(4);
    QTest::qWait(20);
    window.findChild<QCheckBox*>(QStringLiteral("RegularExpression"))->click();
    QTest::keyClicks(window.findChild<QWidget*>(QStringLiteral("FindText")),
                     QStringLiteral("(x+)+\\d"));
    QTRY_VERIFY_WITH_TIMEOUT(StatusTip(window).contains(QString::fromStdString(costly)), 10000);
    QVERIFY(velto::test::WaitForPasses(window));
    QCOMPARE(velto::test::StatusText(window, 1), QStringLiteral("1 Errors"));
    QVERIFY(StatusTip(window).contains(QStringLiteral("too costly for this name")));
    const auto& entries =
        velto::test::ListControllerOf(window, velto::ui::kFilesTab).List().Entries;
    QCOMPARE(entries[0].ErrorCode, 110);
    QCOMPARE(entries[1].ErrorCode, 100);
    velto::test::Methods(window)->MethodList()->setCurrentIndex(2);
    QTRY_COMPARE(velto::test::StatusText(window, 2), QStringLiteral("Status: OK"));
    QCOMPARE(StatusTip(window), QString());
  }

  void headingFollowsTheMethodPage() {
    velto::test::MessageBoxAnswerer answerer(QMessageBox::No);
    TMain window;
    const QStringList titles = {QStringLiteral("New Name"), QStringLiteral("New Case"),
                                QStringLiteral("Remove"),   QStringLiteral("List"),
                                QStringLiteral("Replace"),  QStringLiteral("Add"),
                                QStringLiteral("Attrib")};
    for (int method = 0; method < titles.size(); ++method) {
      velto::test::Methods(window)->MethodList()->setCurrentIndex(method);
      QCOMPARE(velto::test::Heading(window)->Text(),
               QStringLiteral("Velto - ") + titles[method] + QStringLiteral(" Method"));
      // The painted band reads the same to a screen reader.
      QCOMPARE(QAccessible::queryAccessibleInterface(velto::test::Heading(window))
                   ->text(QAccessible::Name),
               velto::test::Heading(window)->Text());
      QCOMPARE(velto::test::Methods(window)->MethodList()->property("helpTopic").toString(),
               QString::fromUtf8(velto::engine::Methods()[method].HelpTopic));
    }
  }

  // Every box, list and button of the main window, on every method page, has a name a screen
  // reader can read (a combo box's own popup list is the combo box's).
  void everyControlHasANameForScreenReaders() {
    velto::test::MessageBoxAnswerer answerer(QMessageBox::No);
    TMain window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QStringList unnamed;
    for (QWidget* control : window.findChildren<QWidget*>()) {
      const bool kind = qobject_cast<QLineEdit*>(control) != nullptr ||
                        qobject_cast<QPlainTextEdit*>(control) != nullptr ||
                        qobject_cast<QAbstractButton*>(control) != nullptr ||
                        qobject_cast<QTreeView*>(control) != nullptr;
      bool inCombo = false;
      for (QWidget* up = control->parentWidget(); up != nullptr; up = up->parentWidget())
        inCombo = inCombo || qobject_cast<QComboBox*>(up) != nullptr;
      if (!kind || inCombo) continue;
      QAccessibleInterface* read = QAccessible::queryAccessibleInterface(control);
      if (read == nullptr || read->text(QAccessible::Name).trimmed().isEmpty())
        unnamed << QString::fromLatin1(control->metaObject()->className()) + QLatin1Char(' ') +
                       control->objectName();
    }
    QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QStringLiteral(", "))));
  }

  void switchingTabsChangesTheActiveListAndTheAddMenu() {
    velto::test::MessageBoxAnswerer answerer(QMessageBox::No);
    TMain window;
    window.show();
    QTest::qWait(20);
    QSignalSpy previews(&window, &TMain::PreviewFinished);
    velto::test::SetActiveTab(window, velto::ui::kFoldersTab);
    QVERIFY(velto::test::View(window, velto::ui::kFoldersTab)->isVisible());
    emit velto::test::Child<QMenu>(window, "AddMenu")->aboutToShow();
    QCOMPARE(velto::test::Action(window, "AddFiles")->text(), QStringLiteral("&Directory..."));
    QVERIFY(!velto::test::Action(window, "AddDirectories")->isVisible());
    QVERIFY(!velto::test::Action(window, "AddDirectories")->isEnabled());
    // The tab change previews the new list after the delay.
    QTest::qWait(200);
    QCOMPARE(previews.count(), 0);
    QTRY_COMPARE_WITH_TIMEOUT(previews.count(), 1, 2000);

    velto::test::SetActiveTab(window, velto::ui::kFilesTab);
    QVERIFY(velto::test::View(window, velto::ui::kFilesTab)->isVisible());
    emit velto::test::Child<QMenu>(window, "AddMenu")->aboutToShow();
    QCOMPARE(velto::test::Action(window, "AddFiles")->text(), QStringLiteral("&Files..."));
    QVERIFY(velto::test::Action(window, "AddDirectories")->isVisible());
    QVERIFY(velto::test::Action(window, "AddDirectories")->isEnabled());
  }

  void theExitWritesItsKeysAndTheNextStartRestoresThem() {
    {
      velto::test::MessageBoxAnswerer answerer(QMessageBox::No);
      TMain window;
      window.show();
      QVERIFY(QTest::qWaitForWindowExposed(&window));
      window.setGeometry(120, 130, 700, 500);
      velto::test::Action(window, "AutoRefresh")->setChecked(false);
      velto::test::Methods(window)->MethodList()->setCurrentIndex(2);
      window.findChild<velto::ui::UpDownEdit*>(QStringLiteral("RemoveStart"))
          ->SetText(QStringLiteral("7"));
      velto::test::SetActiveTab(window, velto::ui::kFoldersTab);
      window.addToolBar(Qt::BottomToolBarArea, velto::test::ToolBar(window));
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
    QVERIFY(!velto::test::Action(again, "AutoRefresh")->isChecked());
    QVERIFY(velto::test::Methods(again)->Method() == velto::engine::MethodId::Remove);
    QCOMPARE(velto::test::Heading(again)->Text(), QStringLiteral("Velto - Remove Method"));
    QCOMPARE(velto::test::Methods(again)->Options().RemoveStart, std::string("7"));
    QCOMPARE(velto::test::ActiveTab(again), velto::ui::kFoldersTab);
    QCOMPARE(again.toolBarArea(velto::test::ToolBar(again)), Qt::BottomToolBarArea);
  }

  void theNameListsLoadListStartsTheNextOpenDialogInItsFolder() {
    const velto::test::TempTree tree;
    const std::string names = tree.File("lists/names.txt", "one.txt\r\ntwo.txt");
    velto::test::MessageBoxAnswerer answerer(QMessageBox::No);
    {
      TMain window;
      window.show();
      velto::test::Methods(window)->MethodList()->setCurrentIndex(3);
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
      QVERIFY(velto::test::Methods(window)->NameListEditor()->toPlainText().startsWith(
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
      QVERIFY(velto::test::ToolBar(window)->isFloating());
      QCOMPARE(velto::test::ToolBar(window)->pos(), QPoint(50, 60));
      velto::test::ToolBar(window)->move(70, 80);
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
    QSplitter* side = velto::test::Child<QSplitter>(window, "SideSplitter");
    side->setSizes({10, side->height()});
    QVERIFY(side->sizes().at(0) >= 245);
    QSplitter* main = velto::test::Child<QSplitter>(window, "MainSplitter");
    main->setSizes({10, main->width()});
    QVERIFY(main->sizes().at(0) >= 270);
    // The panels' own limits leave the window its least size.
    const QSize least = window.minimumSize();
    window.resize(least);
    QTRY_COMPARE(window.size(), least);
    // The tallest page, New Case with its word separator, is not squeezed either: the window
    // grows to hold it.
    velto::engine::RenameSettings everyWord;
    everyWord.Method = velto::engine::MethodId::NewCase;
    everyWord.CaseMode = velto::engine::kCaseUpperWords;
    velto::test::Methods(window)->LoadOptions(everyWord);
    velto::test::Methods(window)->SetMethod(everyWord.Method);
    side->setSizes({10, side->height()});
    QTRY_VERIFY(velto::test::Methods(window)->height() >=
                velto::test::Methods(window)->layout()->minimumSize().height());
    QCOMPARE(window.size(), window.minimumSize());
  }

  // At the window's least size, with the splitter pushed down as far as it goes, the file info
  // panel keeps its title and the icon with the rows beside it; the rows scroll.
  void theInfoPanelKeepsAUsableHeightAtTheLeastSize() {
    velto::test::MessageBoxAnswerer answerer(QMessageBox::No);
    TMain window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.resize(window.minimumSize());
    QTRY_COMPARE(window.size(), window.minimumSize());
    QSplitter* side = velto::test::Child<QSplitter>(window, "SideSplitter");
    side->setSizes({side->height(), 0});
    QWidget* panel = velto::test::Child(window, "FileInfoPanel");
    QWidget* icon = velto::test::Child(window, "FileInfoIcon");
    QTRY_VERIFY(panel->height() > 0);
    const QRect iconInPanel(icon->mapTo(panel, QPoint(0, 0)), icon->size());
    QVERIFY2(panel->rect().contains(iconInPanel),
             qPrintable(QStringLiteral("panel %1 px high").arg(panel->height())));
    QVERIFY(velto::test::Methods(window)->height() >= 245);
  }

  // At the least width, with a font larger than the design's, both main commands stay on the
  // toolbar rather than in its overflow, and the web address stays whole.
  void theLeastWidthKeepsTheMainCommandsAndTheAddress() {
    velto::test::MessageBoxAnswerer answerer(QMessageBox::No);
    const QFont before = QApplication::font();
    QFont large = before;
    large.setPixelSize(18);
    QApplication::setFont(large);
    {
      TMain window;
      window.show();
      QVERIFY(QTest::qWaitForWindowExposed(&window));
      window.resize(window.minimumSize());
      QTRY_COMPARE(window.size(), window.minimumSize());
      QToolBar* toolBar = velto::test::ToolBar(window);
      for (const char* name : {"Undo", "StartRenaming"}) {
        QWidget* button = toolBar->widgetForAction(velto::test::Action(window, name));
        QVERIFY2(button != nullptr && button->isVisible(), name);
        QVERIFY2(toolBar->rect().contains(button->geometry()), name);
      }
      auto* link = velto::test::Child<QLabel>(window, "WebLink");
      QVERIFY(link->width() >= link->sizeHint().width());
    }
    QApplication::setFont(before);
  }

 private:
  std::unique_ptr<velto::test::PrivateHome> m_home;
};

QTEST_MAIN(MainWindowTest)
#include "mainwindow_test.moc"
