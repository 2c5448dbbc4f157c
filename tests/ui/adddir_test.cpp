// The Add Directory dialog and the two commands that use it: the folder's matching files in
// scan order, the invalid-mask message, the picker form's refusal of the root, and the choices
// kept for the next time.
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>
#include <functional>

#include "support/temptree.h"
#include "ui/adddir.h"
#include "ui/foldertree.h"
#include "ui/mainwindow.h"
#include "uitestsupport.h"

using velto::ui::TAddDir;
using velto::ui::TMain;

namespace {

// Fills in the next Add Directory dialog that opens and confirms it.
void WhenDialogOpens(std::function<void(TAddDir&)> fill) {
  auto* timer = new QTimer;
  timer->setInterval(5);
  QObject::connect(timer, &QTimer::timeout, timer, [timer, fill] {
    auto* dialog = qobject_cast<TAddDir*>(QApplication::activeModalWidget());
    if (dialog == nullptr) return;
    timer->stop();
    timer->deleteLater();
    fill(*dialog);
    dialog->OkButton()->click();
  });
  timer->start();
}

QStringList Paths(const velto::engine::EntryList& list) {
  QStringList paths;
  for (const auto& entry : list.Entries) paths << QString::fromStdString(entry.FullPath);
  return paths;
}

}  // namespace

class AddDirTest : public QObject {
  Q_OBJECT

 private slots:
  void init() { m_home = std::make_unique<velto::test::PrivateHome>(); }
  void cleanup() { m_home.reset(); }

  void okNeedsAnExistingFolderAndChoicesAreKept() {
    velto::test::TempTree tree;
    const QString folder = QString::fromStdString(tree.Folder("pics"));
    {
      TAddDir dialog(false);
      QVERIFY(!dialog.OkButton()->isEnabled());
      QVERIFY(dialog.SubdirectoriesBox()->isChecked());
      QCOMPARE(dialog.MaskText(), QStringLiteral("*.*"));
      dialog.Tree()->SetPath(folder + QStringLiteral("/missing"));
      QVERIFY(!dialog.OkButton()->isEnabled());
      dialog.Tree()->SetPath(folder);
      QVERIFY(dialog.OkButton()->isEnabled());
      QCOMPARE(dialog.ChosenPath(), folder + QLatin1Char('/'));
      dialog.SubdirectoriesBox()->setChecked(false);
      dialog.MaskBox()->setText(QStringLiteral("*.jpg"));
      dialog.reject();
    }
    TAddDir again(false);
    QCOMPARE(again.ChosenPath(), folder + QLatin1Char('/'));
    QVERIFY(again.OkButton()->isEnabled());
    QVERIFY(!again.SubdirectoriesBox()->isChecked());
    QCOMPARE(again.MaskText(), QStringLiteral("*.jpg"));
  }

  void theTreeHasTheKeysFromTheStart() {
    velto::test::TempTree tree;
    for (const char* name : {"d/a", "d/b", "d/c"}) tree.Folder(name);
    {
      TAddDir dialog(false);
      dialog.Tree()->SetPath(QString::fromStdString(tree.Path("d/a")));
      dialog.reject();
    }
    TAddDir dialog(false);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QCOMPARE(dialog.ChosenPath(), QString::fromStdString(tree.Path("d/b")) + QLatin1Char('/'));
  }

  void onlyFoldersWithSubfoldersShowAnExpandMark() {
    velto::test::TempTree tree;
    tree.Folder("d/deep/inner");
    tree.File("d/files/a.txt");
    TAddDir dialog(false);
    dialog.Tree()->SetPath(QString::fromStdString(tree.Path("d")));
    QTreeWidgetItem* folder = dialog.Tree()->currentItem();
    folder->setExpanded(true);
    QCOMPARE(folder->childCount(), 2);
    QCOMPARE(folder->child(0)->childIndicatorPolicy(), QTreeWidgetItem::ShowIndicator);
    QCOMPARE(folder->child(1)->childIndicatorPolicy(), QTreeWidgetItem::DontShowIndicator);
  }

  void addDirectoriesAddsTheMatchingFilesInScanOrder() {
    velto::test::TempTree tree;
    tree.File("d/b.png");
    tree.File("d/A.jpg");
    tree.File("d/c.txt");
    tree.File("d/sub/x.jpg");
    velto::test::MessageBoxAnswerer answerer(QMessageBox::No);
    TMain window;
    window.show();
    QSignalSpy batches(&window, &TMain::BatchFinished);
    WhenDialogOpens([&](TAddDir& dialog) {
      dialog.Tree()->SetPath(QString::fromStdString(tree.Path("d")));
      dialog.SubdirectoriesBox()->setChecked(true);
      dialog.MaskBox()->setText(QStringLiteral("*.jpg;*.png"));
    });
    window.AddDirectoriesAction()->trigger();
    QTRY_COMPARE(batches.count(), 1);
    const QStringList expected = {QString::fromStdString(tree.Path("d/A.jpg")),
                                  QString::fromStdString(tree.Path("d/b.png")),
                                  QString::fromStdString(tree.Path("d/sub/x.jpg"))};
    QCOMPARE(Paths(window.FilesList()), expected);
  }

  void anInvalidMaskIsReportedAndTheCommandWorksAgain() {
    velto::test::TempTree tree;
    tree.File("d/a.txt");
    velto::test::MessageBoxAnswerer answerer(QMessageBox::Ok);
    TMain window;
    window.show();
    QSignalSpy batches(&window, &TMain::BatchFinished);
    const QString folder = QString::fromStdString(tree.Path("d"));
    WhenDialogOpens([&](TAddDir& dialog) {
      dialog.Tree()->SetPath(folder);
      dialog.MaskBox()->setText(QStringLiteral("[abc"));
    });
    window.AddDirectoriesAction()->trigger();
    QCOMPARE(answerer.Texts.last(), QStringLiteral("'[abc' is an invalid mask at (5)"));
    QCOMPARE(answerer.Titles.last(), QStringLiteral("Velto 1.1"));
    QVERIFY(window.FilesList().Entries.empty());
    // A mask that looks like markup is shown as typed, not rendered.
    WhenDialogOpens([&](TAddDir& dialog) { dialog.MaskBox()->setText(QStringLiteral("<b>[abc")); });
    window.AddDirectoriesAction()->trigger();
    QCOMPARE(answerer.Texts.last(), QStringLiteral("'<b>[abc' is an invalid mask at (8)"));
    QCOMPARE(answerer.Formats.last(), Qt::PlainText);
    WhenDialogOpens([&](TAddDir& dialog) { dialog.MaskBox()->setText(QStringLiteral("*")); });
    window.AddDirectoriesAction()->trigger();
    QTRY_COMPARE(batches.count(), 1);
    QCOMPARE(window.FilesList().Entries.size(), std::size_t{1});
  }

  void thePickerAddsOneFolderButNotTheRoot() {
    velto::test::TempTree tree;
    const QString folder = QString::fromStdString(tree.Folder("albums"));
    velto::test::MessageBoxAnswerer answerer(QMessageBox::Ok);
    TMain window;
    window.show();
    window.SetActiveTab(velto::ui::kFoldersTab);
    QSignalSpy batches(&window, &TMain::BatchFinished);
    WhenDialogOpens([](TAddDir& dialog) {
      QVERIFY(dialog.MaskBox()->isHidden());
      QVERIFY(dialog.SubdirectoriesBox()->isHidden());
      dialog.Tree()->SetPath(QStringLiteral("/"));
    });
    window.AddFilesAction()->trigger();
    QCOMPARE(answerer.Texts.last(), QStringLiteral("Error\n\nNot a valid directory."));
    QCOMPARE(batches.count(), 0);
    WhenDialogOpens([&](TAddDir& dialog) { dialog.Tree()->SetPath(folder); });
    window.AddFilesAction()->trigger();
    QTRY_COMPARE(batches.count(), 1);
    QCOMPARE(Paths(window.FoldersList()), QStringList{folder});
  }

 private:
  std::unique_ptr<velto::test::PrivateHome> m_home;
};

QTEST_MAIN(AddDirTest)
#include "adddir_test.moc"
