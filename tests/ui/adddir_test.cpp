// SPDX-License-Identifier: GPL-3.0-or-later
// The Add Directory dialog and the two commands that use it: the folder's matching files in
// scan order, the invalid-mask message, the picker form's refusal of the root, and the choices
// kept for the next time.
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>
#include <functional>

#include "support/deepfolders.h"
#include "support/temptree.h"
#include "ui/dialogs/adddir.h"
#include "ui/main/mainwindow.h"
#include "ui/widgets/foldertree.h"
#include "uitestsupport.h"
#include "windowaccess.h"

using velto::ui::TAddDir;
using velto::ui::TMain;

namespace {

QPushButton* Ok(const TAddDir& dialog) {
  return velto::test::Button(dialog, "OkButton");
}
velto::ui::FolderTree* Tree(const TAddDir& dialog) {
  return velto::test::Child<velto::ui::FolderTree>(dialog, "FolderTree");
}
QCheckBox* Subdirs(const TAddDir& dialog) {
  return velto::test::Child<QCheckBox>(dialog, "IncludeSubdirectories");
}
QLineEdit* Mask(const TAddDir& dialog) {
  return velto::test::Child<QLineEdit>(dialog, "Mask");
}
QString ChosenPath(const TAddDir& dialog) {
  return QString::fromStdString(dialog.Choice().Path);
}

// Fills in the next Add Directory dialog that opens and confirms it, or cancels it.
void WhenDialogOpens(std::function<void(TAddDir&)> fill, bool confirm = true) {
  auto* timer = new QTimer;
  timer->setInterval(5);
  QObject::connect(timer, &QTimer::timeout, timer, [timer, fill, confirm] {
    auto* dialog = qobject_cast<TAddDir*>(QApplication::activeModalWidget());
    if (dialog == nullptr) return;
    timer->stop();
    timer->deleteLater();
    fill(*dialog);
    if (confirm)
      Ok(*dialog)->click();
    else
      dialog->reject();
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

  void okNeedsAnExistingFolder() {
    velto::test::TempTree tree;
    const QString folder = QString::fromStdString(tree.Folder("pics"));
    TAddDir dialog(false, {});
    QVERIFY(!Ok(dialog)->isEnabled());
    QVERIFY(Subdirs(dialog)->isChecked());
    QCOMPARE(Mask(dialog)->text(), QStringLiteral("*.*"));
    Tree(dialog)->SetPath(folder + QStringLiteral("/missing"));
    QVERIFY(!Ok(dialog)->isEnabled());
    Tree(dialog)->SetPath(folder);
    QVERIFY(Ok(dialog)->isEnabled());
    QCOMPARE(ChosenPath(dialog), folder + QLatin1Char('/'));
  }

  void theChoicesAreKeptForTheNextTimeEvenOnCancel() {
    velto::test::TempTree tree;
    const QString folder = QString::fromStdString(tree.Folder("pics"));
    velto::test::MessageBoxAnswerer answerer(QMessageBox::No);
    TMain window;
    window.show();
    WhenDialogOpens(
        [&](TAddDir& dialog) {
          Tree(dialog)->SetPath(folder);
          Subdirs(dialog)->setChecked(false);
          Mask(dialog)->setText(QStringLiteral("*.jpg"));
        },
        false);
    velto::test::Action(window, "AddDirectories")->trigger();
    bool seen = false;
    WhenDialogOpens(
        [&](TAddDir& dialog) {
          seen = true;
          QCOMPARE(ChosenPath(dialog), folder + QLatin1Char('/'));
          QVERIFY(Ok(dialog)->isEnabled());
          QVERIFY(!Subdirs(dialog)->isChecked());
          QCOMPARE(Mask(dialog)->text(), QStringLiteral("*.jpg"));
        },
        false);
    velto::test::Action(window, "AddDirectories")->trigger();
    QVERIFY(seen);
  }

  void theTreeHasTheKeysFromTheStart() {
    velto::test::TempTree tree;
    for (const char* name : {"d/a", "d/b", "d/c"}) tree.Folder(name);
    TAddDir dialog(false, {true, tree.Path("d/a"), "*.*"});
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QCOMPARE(ChosenPath(dialog), QString::fromStdString(tree.Path("d/b")) + QLatin1Char('/'));
  }

  void onlyFoldersWithSubfoldersShowAnExpandMark() {
    velto::test::TempTree tree;
    tree.Folder("d/deep/inner");
    tree.File("d/files/a.txt");
    TAddDir dialog(false, {});
    Tree(dialog)->SetPath(QString::fromStdString(tree.Path("d")));
    QTreeWidgetItem* folder = Tree(dialog)->currentItem();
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
      Tree(dialog)->SetPath(QString::fromStdString(tree.Path("d")));
      Subdirs(dialog)->setChecked(true);
      Mask(dialog)->setText(QStringLiteral("*.jpg;*.png"));
    });
    velto::test::Action(window, "AddDirectories")->trigger();
    QTRY_COMPARE(batches.count(), 1);
    const QStringList expected = {QString::fromStdString(tree.Path("d/A.jpg")),
                                  QString::fromStdString(tree.Path("d/b.png")),
                                  QString::fromStdString(tree.Path("d/sub/x.jpg"))};
    QCOMPARE(Paths(velto::test::FilesList(window)), expected);
  }

  // The scan opens each folder from the one above, so files whose paths are longer than
  // PATH_MAX join the list with the others, and no folder is reported unread.
  void addDirectoriesTakesFilesDeeperThanPathMax() {
    velto::test::TempTree tree;
    const std::string top = tree.File("d/a.txt");
    const std::string deep = velto::test::MakeDeepFolders(tree.Path("d"), 20, "deep");
    velto::test::MessageBoxAnswerer answerer(QMessageBox::No);
    TMain window;
    window.show();
    QSignalSpy batches(&window, &TMain::BatchFinished);
    WhenDialogOpens([&](TAddDir& dialog) {
      Tree(dialog)->SetPath(QString::fromStdString(tree.Path("d")));
      Subdirs(dialog)->setChecked(true);
      Mask(dialog)->setText(QStringLiteral("*"));
    });
    velto::test::Action(window, "AddDirectories")->trigger();
    QTRY_COMPARE(batches.count(), 1);
    QCOMPARE(Paths(velto::test::FilesList(window)),
             (QStringList{QString::fromStdString(top), QString::fromStdString(deep + "/f")}));
    for (const QString& text : answerer.Texts)
      QVERIFY(!text.contains(QStringLiteral("could not be read")));
    velto::test::RemoveTree(tree.Path("d"));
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
      Tree(dialog)->SetPath(folder);
      Mask(dialog)->setText(QStringLiteral("[abc"));
    });
    velto::test::Action(window, "AddDirectories")->trigger();
    QCOMPARE(answerer.Texts.last(), QStringLiteral("'[abc' is an invalid mask at (5)"));
    QCOMPARE(answerer.Titles.last(), QStringLiteral("Velto 1.1"));
    QVERIFY(velto::test::FilesList(window).Entries.empty());
    // A mask that looks like markup is shown as typed, not rendered.
    WhenDialogOpens([&](TAddDir& dialog) { Mask(dialog)->setText(QStringLiteral("<b>[abc")); });
    velto::test::Action(window, "AddDirectories")->trigger();
    QCOMPARE(answerer.Texts.last(), QStringLiteral("'<b>[abc' is an invalid mask at (8)"));
    QCOMPARE(answerer.Formats.last(), Qt::PlainText);
    WhenDialogOpens([&](TAddDir& dialog) { Mask(dialog)->setText(QStringLiteral("*")); });
    velto::test::Action(window, "AddDirectories")->trigger();
    QTRY_COMPARE(batches.count(), 1);
    QCOMPARE(velto::test::FilesList(window).Entries.size(), std::size_t{1});
  }

  void thePickerAddsOneFolderButNotTheRoot() {
    velto::test::TempTree tree;
    const QString folder = QString::fromStdString(tree.Folder("albums"));
    velto::test::MessageBoxAnswerer answerer(QMessageBox::Ok);
    TMain window;
    window.show();
    velto::test::SetActiveTab(window, velto::ui::kFoldersTab);
    QSignalSpy batches(&window, &TMain::BatchFinished);
    WhenDialogOpens([](TAddDir& dialog) {
      QVERIFY(Mask(dialog)->isHidden());
      QVERIFY(Subdirs(dialog)->isHidden());
      Tree(dialog)->SetPath(QStringLiteral("/"));
    });
    velto::test::Action(window, "AddFiles")->trigger();
    QCOMPARE(answerer.Texts.last(), QStringLiteral("Error\n\nNot a valid directory."));
    QCOMPARE(batches.count(), 0);
    WhenDialogOpens([&](TAddDir& dialog) { Tree(dialog)->SetPath(folder); });
    velto::test::Action(window, "AddFiles")->trigger();
    QTRY_COMPARE(batches.count(), 1);
    QCOMPARE(Paths(velto::test::FoldersList(window)), QStringList{folder});
  }

 private:
  std::unique_ptr<velto::test::PrivateHome> m_home;
};

QTEST_MAIN(AddDirTest)
#include "adddir_test.moc"
