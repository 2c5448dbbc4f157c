// SPDX-License-Identifier: GPL-3.0-or-later
// Paths reaching the window from outside: command-line arguments and dropped files, each
// added, analysed and previewed; and the close request while entries are listed.
#include <QDropEvent>
#include <QMimeData>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QUrl>
#include <QWindow>
#include <QtTest>
#include <cstdlib>
#include <functional>

#include "support/temptree.h"
#include "ui/dialogs/progressadd.h"
#include "ui/main/mainwindow.h"
#include "ui/widgets/entrylistview.h"
#include "uitestsupport.h"
#include "windowaccess.h"

using velto::ui::TMain;

namespace {

QStringList Paths(const velto::engine::EntryList& list) {
  QStringList paths;
  for (const auto& entry : list.Entries) paths << QString::fromStdString(entry.FullPath);
  return paths;
}

QString CellOf(const velto::engine::EntryList& list, std::size_t row, const char* caption) {
  const int column = velto::engine::ColumnIndexOf(list.Columns, caption);
  if (column < 0) return QStringLiteral("<no column>");
  const auto& entry = list.Entries.at(row);
  const int cell = list.Columns[static_cast<std::size_t>(column)].CellIndex;
  if (cell < 0) return QString::fromStdString(std::string(entry.Caption));
  const auto i = static_cast<std::size_t>(cell);
  if (i >= entry.Cells.size()) return QStringLiteral("<no cell>");
  return QString::fromStdString(std::string(entry.Cells[i]));
}

// Drops the paths on the widget, the window itself or the list under the pointer.
void Drop(QWidget& target, const QStringList& paths) {
  QMimeData mime;
  QList<QUrl> urls;
  for (const QString& path : paths) urls << QUrl::fromLocalFile(path);
  mime.setUrls(urls);
  const QPoint centre = target.rect().center();
  QDragEnterEvent enter(centre, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&target, &enter);
  QVERIFY(enter.isAccepted());
  QDropEvent drop(QPointF(centre), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&target, &drop);
}

}  // namespace

class AddingTest : public QObject {
  Q_OBJECT

 private slots:
  void init() { m_home = std::make_unique<velto::test::PrivateHome>(); }
  void cleanup() { m_home.reset(); }

  void commandLineFilesAreAddedSortedAndPreviewed() {
    velto::test::TempTree tree;
    const std::string b = tree.File("b.txt", "b");
    const std::string a = tree.File("a.txt", "a");
    tree.File("folder/c.txt");
    tree.File("folder/noext");
    tree.File("folder/sub/d.txt");
    velto::test::MessageBoxAnswerer answerer(QMessageBox::No);
    TMain window({b, a, tree.Path("folder"), tree.Path("missing.txt")});
    velto::test::SetActiveTab(window, velto::ui::kFoldersTab);
    QSignalSpy batches(&window, &TMain::BatchFinished);
    window.show();
    QTRY_COMPARE(batches.count(), 2);
    QCOMPARE(velto::test::ActiveTab(window), velto::ui::kFilesTab);
    const QStringList expected = {QString::fromStdString(a), QString::fromStdString(b),
                                  QString::fromStdString(tree.Path("folder/c.txt")),
                                  QString::fromStdString(tree.Path("folder/noext"))};
    QCOMPARE(Paths(velto::test::FilesList(window)), expected);
    QTRY_COMPARE(velto::test::StatusText(window, 2), QStringLiteral("Status: OK"));
    QCOMPARE(velto::test::StatusText(window, 0), QStringLiteral("4 Items"));
    QCOMPARE(velto::test::StatusText(window, 1), QStringLiteral("0 Errors"));
    QCOMPARE(CellOf(velto::test::FilesList(window), 0, "NewName"), QStringLiteral("Prefix_1.txt"));
    QCOMPARE(CellOf(velto::test::FilesList(window), 2, "NewName"), QStringLiteral("Prefix_3.txt"));
    QCOMPARE(CellOf(velto::test::FilesList(window), 1, "ErrorCode"), QStringLiteral("100"));
    QCOMPARE(CellOf(velto::test::FilesList(window), 1, "Error Desc"), QStringLiteral("OK"));
    QCOMPARE(CellOf(velto::test::FilesList(window), 1, "Extension"), QStringLiteral("txt"));
  }

  // The saved "Read tags of other music formats" and the EXIF columns of a stored layout reach
  // the window's own analysis and list.
  void otherMusicTagsAndExifColumnsReachTheList() {
    velto::test::TempTree tree;
    const std::string raw = tree.File("s.raw", std::string(4000, '\0'));
    const std::string song = tree.Path("song.flac");
    const std::string photo = tree.Path("photo.jpg");
    if (std::system(("flac --silent --force-raw-format --endian=little --sign=signed "
                     "--channels=1 --bps=16 --sample-rate=8000 '" +
                     raw + "' -o '" + song + "' && metaflac --set-tag=TITLE=Song '" + song +
                     "' && convert -size 4x4 xc:red '" + photo +
                     "' && exiftool -q -overwrite_original -Make=Canon '-Model=Canon EOS 5D' '" +
                     photo + "'")
                        .c_str()) != 0) {
      QSKIP("flac, ImageMagick or exiftool is missing");
    }
    QFile settings(m_home->DataDir() + QStringLiteral("/settings.ini"));
    QVERIFY(settings.open(QIODevice::WriteOnly));
    settings.write(
        "[Velto]\nOtherMusicTags=1\n[Method-NewName]\nText=<ID3 Title>.<Ext>\n"
        "[Main-Columns]\nColumn-0=Name\nColumn-1=EXIF Camera\nColumn-2=NewName\n"
        "Column-3=Error Desc\n");
    settings.close();
    velto::test::MessageBoxAnswerer answerer(QMessageBox::No);
    TMain window({song, photo});
    QSignalSpy batches(&window, &TMain::BatchFinished);
    window.show();
    QTRY_COMPARE(batches.count(), 1);
    QTRY_COMPARE(CellOf(velto::test::FilesList(window), 1, "NewName"), QStringLiteral("Song.flac"));
    QCOMPARE(CellOf(velto::test::FilesList(window), 0, "EXIF Camera"),
             QStringLiteral("Canon EOS 5D"));
    QCOMPARE(CellOf(velto::test::FilesList(window), 0, "Error Desc"),
             QStringLiteral("No ID3 TAG found"));
  }

  // The saved "New names may name folders" reaches the window's preview, whose NewName shows
  // the folders the file goes into.
  void makingFoldersReachesThePreview() {
    for (bool folders : {false, true}) {
      init();
      velto::test::TempTree tree;
      const std::string photo = tree.File("photo.jpg");
      QFile settings(m_home->DataDir() + QStringLiteral("/settings.ini"));
      QVERIFY(settings.open(QIODevice::WriteOnly));
      settings.write(folders ? "[Velto]\nMakeFolders=1\n" : "[Velto]\n");
      settings.write("[Method-NewName]\nText=sorted/<Name>.<Ext>\n");
      settings.close();
      velto::test::MessageBoxAnswerer answerer(QMessageBox::No);
      TMain window({photo});
      QSignalSpy batches(&window, &TMain::BatchFinished);
      window.show();
      QTRY_COMPARE(batches.count(), 1);
      QTRY_COMPARE(CellOf(velto::test::FilesList(window), 0, "NewName"),
                   folders ? QStringLiteral("sorted/photo.jpg") : QStringLiteral("photo.jpg"));
      QCOMPARE(CellOf(velto::test::FilesList(window), 0, "ErrorCode"),
               folders ? QStringLiteral("100") : QStringLiteral("102"));
    }
  }

  // The saved "Resolve chains and swaps" reaches the window's preview: 3.txt may take the name
  // 2.txt gives up.
  void resolvingChainsReachesThePreview() {
    for (bool resolve : {false, true}) {
      init();
      velto::test::TempTree tree;
      const std::string two = tree.File("2.txt");
      const std::string three = tree.File("3.txt");
      QFile settings(m_home->DataDir() + QStringLiteral("/settings.ini"));
      QVERIFY(settings.open(QIODevice::WriteOnly));
      settings.write(resolve ? "[Velto]\nResolveChains=1\n" : "[Velto]\n");
      settings.write("[Method-NewName]\nText=<IncNr:1>.txt\n");
      settings.close();
      velto::test::MessageBoxAnswerer answerer(QMessageBox::No);
      TMain window({two, three});
      QSignalSpy batches(&window, &TMain::BatchFinished);
      window.show();
      QTRY_COMPARE(batches.count(), 1);
      QTRY_COMPARE(CellOf(velto::test::FilesList(window), 1, "NewName"), QStringLiteral("2.txt"));
      QCOMPARE(CellOf(velto::test::FilesList(window), 1, "ErrorCode"),
               resolve ? QStringLiteral("100") : QStringLiteral("105"));
    }
  }

  void everyTextMethodShowsItsNewNameInTheList() {
    velto::test::TempTree tree;
    const std::string file = tree.File("Holiday Photo.JPG");
    velto::test::MessageBoxAnswerer answerer(QMessageBox::No);
    TMain window({file});
    QSignalSpy batches(&window, &TMain::BatchFinished);
    window.show();
    QTRY_COMPARE(batches.count(), 1);
    struct Case {
      velto::engine::MethodId method;
      std::function<void(velto::engine::RenameSettings&)> set;
      const char* expected;
    };
    const Case cases[] = {
        {velto::engine::MethodId::NewName, [](auto& s) { s.Pattern = "<Name>_x.<Ext>"; },
         "Holiday Photo_x.JPG"},
        {velto::engine::MethodId::NewCase, [](auto& s) { s.CaseMode = 1; }, "HOLIDAY PHOTO.JPG"},
        {velto::engine::MethodId::Remove,
         [](auto& s) {
           s.RemoveStart = "1";
           s.RemoveLength = "8";
         },
         "Photo.JPG"},
        {velto::engine::MethodId::List, [](auto& s) { s.NameList = "First.txt\nSecond.txt"; },
         "First.txt"},
        {velto::engine::MethodId::Replace,
         [](auto& s) {
           s.FindText = "photo";
           s.ReplaceText = "Pic";
         },
         "Holiday Pic.JPG"},
        {velto::engine::MethodId::Add,
         [](auto& s) {
           s.AddPosition = "1";
           s.AddText = "New ";
         },
         "New Holiday Photo.JPG"},
    };
    for (const Case& c : cases) {
      velto::engine::RenameSettings options;
      c.set(options);
      velto::test::Methods(window)->LoadOptions(options);
      QSignalSpy previews(&window, &TMain::PreviewFinished);
      velto::test::Methods(window)->SetMethod(c.method);
      QTRY_COMPARE(previews.count(), 1);
      QCOMPARE(CellOf(velto::test::FilesList(window), 0, "NewName"), QString::fromUtf8(c.expected));
      QCOMPARE(CellOf(velto::test::FilesList(window), 0, "ErrorCode"), QStringLiteral("100"));
      QCOMPARE(velto::test::StatusText(window, 1), QStringLiteral("0 Errors"));
    }
  }

  void droppedPathsJoinTheActiveListByKind() {
    velto::test::TempTree tree;
    const QString file = QString::fromStdString(tree.File("x.jpg"));
    const QString folder = QString::fromStdString(tree.Folder("photos"));
    velto::test::MessageBoxAnswerer answerer(QMessageBox::No);
    TMain window;
    window.show();
    QSignalSpy batches(&window, &TMain::BatchFinished);
    Drop(window, {file, folder});
    QTRY_COMPARE(batches.count(), 1);
    QCOMPARE(Paths(velto::test::FilesList(window)), QStringList{file});

    velto::test::SetActiveTab(window, velto::ui::kFoldersTab);
    Drop(*velto::test::View(window, velto::ui::kFoldersTab)->viewport(),
         {file, folder + QLatin1Char('/')});
    QTRY_COMPARE(batches.count(), 2);
    QCOMPARE(Paths(velto::test::FoldersList(window)), QStringList{folder});
    QTRY_COMPARE(CellOf(velto::test::FoldersList(window), 0, "NewName"),
                 QStringLiteral("Prefix_1"));
  }

  void longBatchesShowPleaseWaitAndCancelKeepsTheEarlierEntries() {
    velto::test::TempTree tree;
    const std::string earlier = tree.File("keep.txt");
    std::vector<std::string> ten, eleven;
    for (int i = 0; i < 11; ++i) {
      const std::string name = "f" + std::to_string(10 + i) + ".txt";
      eleven.push_back(tree.File("b/" + name));
      if (i < 10) ten.push_back(tree.File("a/" + name));
    }
    velto::test::MessageBoxAnswerer answerer(QMessageBox::No);
    TMain window({earlier});
    QSignalSpy batches(&window, &TMain::BatchFinished);
    window.show();
    QTRY_COMPARE(batches.count(), 1);
    velto::ui::TProgressAdd* wait = velto::test::TopLevel<velto::ui::TProgressAdd>();

    velto::test::AddPaths(window, ten);
    QVERIFY(!wait->isVisible());
    QTRY_COMPARE(batches.count(), 2);
    QCOMPARE(velto::test::FilesList(window).Entries.size(), std::size_t{11});
    velto::test::AddPaths(window, ten);  // all known already: nothing changes
    QTRY_COMPARE(batches.count(), 3);
    QCOMPARE(velto::test::FilesList(window).Entries.size(), std::size_t{11});
    // Nor do other spellings of listed files.
    velto::test::AddPaths(window, {tree.Path("a/./f10.txt"), tree.Path("a/../a//f11.txt")});
    QTRY_COMPARE(batches.count(), 4);
    QCOMPARE(velto::test::FilesList(window).Entries.size(), std::size_t{11});

    QStringList stages;
    bool disabledWhileAdding = false;
    auto* bar = wait->findChild<QProgressBar*>();
    connect(bar, &QProgressBar::valueChanged, this, [&](int value) {
      if (!stages.contains(velto::test::LabelText(*wait, "StageLabel")))
        stages << velto::test::LabelText(*wait, "StageLabel");
      if (value == 3 &&
          velto::test::LabelText(*wait, "StageLabel") == QStringLiteral("Adding Files...")) {
        disabledWhileAdding = !window.isEnabled();
        velto::test::Button(*wait, "CancelButton")->click();
      }
    });
    velto::test::AddPaths(window, eleven);
    QVERIFY(wait->isVisible());
    // A dialog of the window to the window manager: a click on the disabled window must not
    // bury it, and with it the only way to cancel.
    QCOMPARE(wait->windowHandle()->transientParent(), window.windowHandle());
    QCOMPARE(velto::test::LabelText(*wait, "StageLabel"), QStringLiteral("Adding Files..."));
    QTRY_COMPARE(batches.count(), 5);
    QVERIFY(disabledWhileAdding);
    QVERIFY(window.isEnabled());
    QVERIFY(!wait->isVisible());
    QCOMPARE(velto::test::FilesList(window).Entries.size(), std::size_t{11});
    QCOMPARE(velto::test::FilesList(window).Entries.front().FullPath, earlier);
    // The entries left after the cancel were analysed again, behind the dialog.
    QCOMPARE(stages, (QStringList{QStringLiteral("Adding Files..."),
                                  QStringLiteral("Analyzing Files...")}));
  }

  void pleaseWaitCountsEveryStepAndFillsTheBarAtTheEnd() {
    velto::ui::TProgressAdd wait(nullptr);
    auto* bar = wait.findChild<QProgressBar*>();
    for (const int steps : {11, 100000}) {
      wait.ShowStage(QStringLiteral("Adding Files..."), steps);
      for (int i = 1; i < steps; ++i) wait.Advance();
      QCOMPARE(wait.Position(), steps - 1);
      QVERIFY(bar->value() > (steps - 1) - steps / 1000 - 1);
      wait.Advance();
      QCOMPARE(bar->value(), steps);
      QCOMPARE(wait.Position(), steps);
    }
    wait.ShowStage(QStringLiteral("Analyzing Files..."), 5);
    QCOMPARE(wait.Position(), 0);
    QCOMPARE(bar->value(), 0);
  }

  void closingWithEntriesAsksFirst() {
    velto::test::TempTree tree;
    const std::string file = tree.File("x.txt");
    velto::test::MessageBoxAnswerer cancel(QMessageBox::Cancel);
    TMain window({file});
    QSignalSpy batches(&window, &TMain::BatchFinished);
    window.show();
    QTRY_COMPARE(batches.count(), 1);
    const auto asked = cancel.Texts.size();
    QVERIFY(!window.close());
    QCOMPARE(cancel.Texts.size(), asked + 1);
    QCOMPARE(cancel.Titles.last(), QStringLiteral("Exit Velto"));
    QCOMPARE(cancel.Texts.last(),
             QStringLiteral("There are still files in the list\n\nSure you want to quit?"));
    QVERIFY(window.isVisible());
  }

  void closingWithEmptyListsDoesNotAsk() {
    velto::test::MessageBoxAnswerer cancel(QMessageBox::Cancel);
    TMain window;
    window.show();
    const auto asked = cancel.Texts.size();
    QVERIFY(window.close());
    QCOMPARE(cancel.Texts.size(), asked);
  }

 private:
  std::unique_ptr<velto::test::PrivateHome> m_home;
};

QTEST_MAIN(AddingTest)
#include "adding_test.moc"
