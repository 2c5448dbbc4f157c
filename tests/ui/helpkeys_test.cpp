// SPDX-License-Identifier: GPL-3.0-or-later
// Where the main window and its dialogs open the user guide: the Help menu, F1 by the focused
// control, the first-start question and the About box. The guide they open is the one the
// build puts beside the test programs.
#include <QAction>
#include <QTextBrowser>
#include <QTreeWidget>
#include <QWindow>
#include <QtTest>

#include "ui/dialogs/about.h"
#include "ui/dialogs/adddir.h"
#include "ui/dialogs/manual.h"
#include "ui/main/mainwindow.h"
#include "ui/main/methodpanel.h"
#include "ui/widgets/tagpicker.h"
#include "uitestsupport.h"
#include "windowaccess.h"

using velto::test::TopLevel;
using velto::ui::TMain;
using velto::ui::TManual;

namespace {

// The page the guide shows, by file name; empty while no guide is open.
QString GuidePage() {
  TManual* guide = TopLevel<TManual>();
  if (guide == nullptr || !guide->isVisible()) return {};
  return guide->findChild<QTextBrowser*>(QStringLiteral("guideView"))->source().fileName();
}

}  // namespace

class HelpKeysTest : public QObject {
  Q_OBJECT

 private slots:
  void init() { m_home = std::make_unique<velto::test::PrivateHome>(); }
  void cleanup() {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (qobject_cast<TManual*>(w) != nullptr) delete w;
    m_home.reset();
  }

  void firstStartYesOpensTheWelcomePage() {
    velto::test::MessageBoxAnswerer answerer(QMessageBox::Yes);
    TMain window;
    QCOMPARE(answerer.Titles, QStringList{QStringLiteral("First time?")});
    QCOMPARE(GuidePage(), QStringLiteral("about.html"));
  }

  void helpMenuOpensItsTopics() {
    velto::test::MessageBoxAnswerer answerer(QMessageBox::No);
    TMain window;
    QCOMPARE(GuidePage(), QString());
    velto::test::Action(window, "HotKeys")->trigger();
    QCOMPARE(GuidePage(), QStringLiteral("hotkeys.html"));
    velto::test::Action(window, "HelpIndex")->trigger();
    QCOMPARE(GuidePage(), QStringLiteral("about.html"));
  }

  void f1OpensThePageOfTheFocus() {
    velto::test::MessageBoxAnswerer answerer(QMessageBox::No);
    TMain window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    velto::ui::MethodPanel* methods = velto::test::Methods(window);
    methods->SetMethod(velto::engine::MethodId::Remove);
    methods->findChild<QComboBox*>()->setFocus();
    QTest::keyClick(&window, Qt::Key_F1);
    QCOMPARE(GuidePage(), QStringLiteral("method_remove.html"));
    velto::test::View(window, velto::ui::kFilesTab)->setFocus();
    QTest::keyClick(&window, Qt::Key_F1, Qt::ShiftModifier);
    QCOMPARE(GuidePage(), QStringLiteral("method_remove.html"));  // only F1 alone asks for help
    QTest::keyClick(&window, Qt::Key_F1);
    QCOMPARE(GuidePage(), QStringLiteral("about.html"));
    window.close();
    QCOMPARE(GuidePage(), QString());  // the guide goes with the main window
  }

  void f1InTheAddDirectoryDialogOpensTheListPage() {
    velto::ui::TAddDir dialog(false, {});
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QTest::keyClick(&dialog, Qt::Key_F1);
    QCOMPARE(GuidePage(), QStringLiteral("list.html"));
  }

  void settingsDialogF1OpensItsPage() {
    velto::test::MessageBoxAnswerer answerer(QMessageBox::No);
    TMain window;
    QTimer::singleShot(100, [] {
      QWidget* settings = QApplication::activeModalWidget();
      QVERIFY(settings != nullptr);
      QTest::keyClick(settings, Qt::Key_F1);
      QCOMPARE(GuidePage(), QStringLiteral("settings.html"));
      QMetaObject::invokeMethod(settings, "reject");
    });
    velto::test::Action(window, "Settings")->trigger();
    QCOMPARE(GuidePage(), QStringLiteral("settings.html"));
  }

  // F1 in a modal dialog opens the guide above that dialog, and the guide takes clicks while the
  // dialog stays open: the window system hands it the input a modal dialog keeps from others.
  void theGuideFromAModalDialogIsAboveItAndTakesClicks() {
    velto::test::MessageBoxAnswerer answerer(QMessageBox::No);
    TMain window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    for (const char* command : {"Settings", "PatternList", "CustomizeColumns"}) {
      bool clicked = false;
      QTimer::singleShot(100, [&clicked] {
        QWidget* dialog = QApplication::activeModalWidget();
        QVERIFY(dialog != nullptr);
        QTest::keyClick(dialog, Qt::Key_F1);
        TManual* guide = TopLevel<TManual>();
        QVERIFY(guide != nullptr && guide->isVisible());
        QVERIFY(QTest::qWaitForWindowExposed(guide));
        QCOMPARE(guide->windowHandle()->transientParent(), dialog->windowHandle());
        auto* tree = guide->findChild<QTreeWidget*>(QStringLiteral("guideContents"));
        QTreeWidgetItem* welcome = tree->topLevelItem(0);
        QVERIFY(tree->currentItem() != welcome);
        const QPoint at = tree->viewport()->mapTo(guide, tree->visualItemRect(welcome).center());
        QTest::mouseClick(guide->windowHandle(), Qt::LeftButton, {}, at);
        QCOMPARE(tree->currentItem(), welcome);
        QCOMPARE(GuidePage(), QStringLiteral("about.html"));
        clicked = true;
        QMetaObject::invokeMethod(dialog, "reject");
      });
      velto::test::Action(window, command)->trigger();
      QVERIFY2(clicked, command);
      // The guide stays open after the dialog.
      QCOMPARE(GuidePage(), QStringLiteral("about.html"));
    }
  }

  void tagPickerHelpOpensItsCategoryPage() {
    velto::test::MessageBoxAnswerer answerer(QMessageBox::No);
    TMain window;
    auto* picker = window.findChild<velto::ui::TagPicker*>();
    QVERIFY(picker != nullptr);
    emit picker->HelpRequested(picker->HelpTopic());  // as its popup's "&Help" does
    QCOMPARE(GuidePage(), QStringLiteral("tags_default.html"));
  }

  void aboutIsShownModally() {
    velto::test::MessageBoxAnswerer answerer(QMessageBox::No);
    TMain window;
    QTimer::singleShot(100, [] {
      auto* about = qobject_cast<velto::ui::TAbout*>(QApplication::activeModalWidget());
      QVERIFY(about != nullptr);
      QCOMPARE(about->windowTitle(), QStringLiteral("About"));
      about->reject();
    });
    velto::test::Action(window, "About")->trigger();
  }

 private:
  std::unique_ptr<velto::test::PrivateHome> m_home;
};

QTEST_MAIN(HelpKeysTest)
#include "helpkeys_test.moc"
