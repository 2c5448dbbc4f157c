// SPDX-License-Identifier: GPL-3.0-or-later
// Saves pictures of the main window in its typical states, for a person to look at. Runs only
// when VELTO_SHOT_DIR names the folder to write them to.
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QProcess>
#include <QSignalSpy>
#include <QSplitter>
#include <QToolBar>
#include <QToolButton>
#include <QToolTip>
#include <QtTest>
#include <algorithm>
#include <cstdlib>

#include "runanswerer.h"
#include "shotlanguage.h"
#include "support/temptree.h"
#include "ui/main/mainwindow.h"
#include "ui/main/methodpanel.h"
#include "ui/widgets/entrylistview.h"
#include "uitestsupport.h"
#include "windowaccess.h"

using velto::ui::TMain;

class Screenshots : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    m_shots = qEnvironmentVariable("VELTO_SHOT_DIR");
    if (m_shots.isEmpty()) QSKIP("VELTO_SHOT_DIR is not set");
    QDir().mkpath(m_shots);
    velto::test::InstallShotLanguage();
    m_home = std::make_unique<velto::test::PrivateHome>();
    m_answerer = std::make_unique<velto::test::MessageBoxAnswerer>(QMessageBox::No);
  }

  void firstStart() {
    TMain window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTest::qWait(50);
    Save(window, QStringLiteral("first-start"));
    window.resize(window.minimumSize());
    QTest::qWait(200);
    Save(window, QStringLiteral("smallest"));
    auto* more = velto::test::ToolBar(window)->findChild<QToolButton*>(
        QStringLiteral("qt_toolbar_ext_button"));
    QVERIFY(more != nullptr);
    if (more->isVisible()) {
      more->click();
      QTest::qWait(1000);  // the toolbar opens out with an animation
      Save(window, QStringLiteral("smallest-overflow"));
    }
  }

  void methodPages() {
    TMain window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    for (const velto::engine::MethodInfo& method : velto::engine::Methods()) {
      velto::test::Methods(window)->SetMethod(method.Id);
      QTest::qWait(20);
      Save(window, QStringLiteral("method-%1").arg(method.StoredIndex));
    }
    window.resize(window.minimumSize());
    velto::engine::RenameSettings everyWord;
    everyWord.Method = velto::engine::MethodId::NewCase;
    everyWord.CaseMode = velto::engine::kCaseUpperWords;
    velto::test::Methods(window)->LoadOptions(everyWord);
    velto::test::Methods(window)->SetMethod(everyWord.Method);
    QTest::qWait(200);
    Save(window, QStringLiteral("method-1-smallest"));
  }

  void twentyFilesPreviewed() {
    velto::test::TempTree tree;
    std::vector<std::string> paths;
    for (int i = 1; i <= 20; ++i)
      paths.push_back(tree.File("holiday/IMG_" + std::to_string(4000 + i) + ".txt", "x"));
    TMain window(paths);
    QSignalSpy batches(&window, &TMain::BatchFinished);
    window.show();
    QTRY_COMPARE(batches.count(), 1);
    QTest::qWait(50);
    Save(window, QStringLiteral("twenty-files"));
    window.resize(1100, 560);
    QTest::qWait(50);
    Save(window, QStringLiteral("twenty-files-wide"));
  }

  // The status panel's tool tip names the name the regular expression gave up on; the tip is a
  // window of its own, drawn over the window's picture where it shows.
  void costlyExpressionTip() {
    velto::test::TempTree tree;
    TMain window({tree.File(std::string(40, 'x')), tree.File("ax1.txt")});
    QSignalSpy batches(&window, &TMain::BatchFinished);
    window.resize(1000, 560);
    window.show();
    QTRY_COMPARE(batches.count(), 1);
    velto::test::Methods(window)->MethodList()->setCurrentIndex(4);
    window.findChild<QCheckBox*>(QStringLiteral("RegularExpression"))->click();
    window.findChild<QLineEdit*>(QStringLiteral("FindText"))->setText(QStringLiteral("(x+)+\\d"));
    auto* panel = window.findChild<QLabel*>(QStringLiteral("StatusPanel"));
    QTRY_VERIFY_WITH_TIMEOUT(!panel->toolTip().isEmpty(), 10000);
    QToolTip::showText(panel->mapToGlobal(QPoint(4, 4)), panel->toolTip(), panel);
    QTest::qWait(300);
    QPixmap shot = window.grab();
    for (QWidget* top : QApplication::topLevelWidgets()) {
      if (!top->inherits("QTipLabel") || !top->isVisible()) continue;
      QPainter painter(&shot);
      const QPoint at = top->pos() - window.geometry().topLeft();
      painter.drawPixmap(QPoint(std::clamp(at.x(), 0, std::max(0, shot.width() - top->width())),
                                std::clamp(at.y(), 0, std::max(0, shot.height() - top->height()))),
                         top->grab());
    }
    QVERIFY(shot.save(QDir(m_shots).filePath(QStringLiteral("costly-expression-tip.png"))));
  }

  void rowColours() {
    velto::test::TempTree tree;
    const std::string image = tree.File("a/photo.png");
    QProcess convert;
    convert.start(QStringLiteral("convert-im6.q16"),
                  {QStringLiteral("-size"), QStringLiteral("64x48"), QStringLiteral("xc:red"),
                   QString::fromStdString(image)});
    QVERIFY(convert.waitForFinished());
    std::vector<std::string> paths = {image, tree.File("a/notes.txt"), tree.File("a/todo.txt")};
    TMain window(paths);
    QSignalSpy batches(&window, &TMain::BatchFinished);
    window.show();
    QTRY_COMPARE(batches.count(), 1);
    window.resize(1200, 480);
    velto::test::PatternBox(window)->setText(QStringLiteral("<IMG Width>.<Ext>"));
    QSignalSpy previews(&window, &TMain::PreviewFinished);
    QTRY_COMPARE(previews.count(), 1);
    QTest::qWait(50);
    Save(window, QStringLiteral("row-colours"));
  }

  // The main window behind an open progress window: every toolbar item drawn disabled.
  void runFinished() {
    velto::test::TempTree tree;
    std::vector<std::string> paths;
    for (int i = 1; i <= 5; ++i) paths.push_back(tree.File("r/IMG_" + std::to_string(i) + ".txt"));
    TMain window(paths);
    QSignalSpy batches(&window, &TMain::BatchFinished);
    window.show();
    QTRY_COMPARE(batches.count(), 1);
    window.resize(1000, 480);
    velto::test::RunAnswerer answerer;
    QSignalSpy runs(&window, &TMain::RunFinished);
    velto::test::Action(window, "StartRenaming")->trigger();
    QTRY_COMPARE(runs.count(), 1);
    QTest::qWait(100);
    Save(window, QStringLiteral("run-finished"));
  }

  void foldersTab() {
    TMain window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    velto::test::SetActiveTab(window, velto::ui::kFoldersTab);
    velto::test::TempTree tree;
    QSignalSpy batches(&window, &TMain::BatchFinished);
    velto::test::AddPaths(
        window, {tree.Folder("Holiday 2025"), tree.Folder("Family.Album"), tree.Folder("scans")});
    QTRY_COMPARE(batches.count(), 1);
    window.resize(1000, 480);
    QTest::qWait(50);
    Save(window, QStringLiteral("folders-tab"));
  }

  // The info panel for a folder, a photo, a tagged song and nothing selected.
  void infoPanel() {
    velto::test::TempTree tree;
    const std::string photo = tree.Path("Holiday 2025/IMG_4012.jpg");
    const std::string song = tree.Path("Holiday 2025/Summer Evening.mp3");
    tree.Folder("Holiday 2025");
    tree.File("Holiday 2025/notes.txt", "x");
    QVERIFY(Shell("convert-im6.q16 -size 1200x800 gradient:skyblue-seagreen '" + photo + "'"));
    Shell(
        "exiftool -overwrite_original -DateTimeOriginal='2025:08:02 18:41:07' -Make=Canon "
        "-Model='Canon EOS R6' '" +
        photo + "'");
    QVERIFY(Shell("head -c 17640 /dev/zero | lame -r -s 44.1 --bitwidth 16 -m m - '" + song + "'"));
    QVERIFY(
        Shell("id3v2 -2 -t 'Summer Evening' -a 'The Harbour Lights' -A 'Coastlines' -T 7 "
              "-y 2019 --TCON Folk '" +
              song + "'"));
    TMain window({photo, song});
    QSignalSpy batches(&window, &TMain::BatchFinished);
    window.show();
    QTRY_COMPARE(batches.count(), 1);
    auto* panel = velto::test::Child(window, "FileInfoPanel");
    velto::ui::EntryListView* files = velto::test::View(window, velto::ui::kFilesTab);
    const std::pair<std::vector<bool>, const char*> shots[] = {{{true, false}, "info-image"},
                                                               {{false, true}, "info-music"},
                                                               {{false, false}, "info-none"}};
    // At the first start's size the panel scrolls its rows; the tall window shows them all.
    for (const char* size : {"", "-tall"}) {
      if (*size != 0) {
        window.resize(900, 760);
        QTest::qWait(50);
        auto* side = velto::test::Child<QSplitter>(window, "SideSplitter");
        side->setSizes({side->height() - 420, 420});
      }
      for (const auto& [rows, name] : shots) {
        files->SelectRows(rows);
        if (rows == std::vector<bool>{false, false})
          QTest::mouseClick(files->viewport(), Qt::LeftButton, {},
                            QPoint(10, files->viewport()->height() - 5));
        QTest::qWait(300);
        Save(window, QString::fromLatin1(name) + QString::fromLatin1(size));
        Save(*panel,
             QString::fromLatin1(name) + QString::fromLatin1(size) + QStringLiteral("-panel"));
      }
    }
    velto::test::SetActiveTab(window, velto::ui::kFoldersTab);
    velto::test::AddPaths(window, {tree.Path("Holiday 2025")});
    QTRY_COMPARE(batches.count(), 2);
    velto::test::View(window, velto::ui::kFoldersTab)->SelectRows({true});
    QTest::qWait(300);
    Save(window, QStringLiteral("info-folder-tall"));
    Save(*panel, QStringLiteral("info-folder-tall-panel"));
  }

 private:
  static bool Shell(const std::string& command) {
    return std::system((command + " >/dev/null 2>&1").c_str()) == 0;
  }

  void Save(QWidget& widget, const QString& name) {
    QVERIFY(widget.grab().save(QDir(m_shots).filePath(name + QStringLiteral(".png"))));
  }

  std::unique_ptr<velto::test::PrivateHome> m_home;
  std::unique_ptr<velto::test::MessageBoxAnswerer> m_answerer;
  QString m_shots;
};

QTEST_MAIN(Screenshots)
#include "screenshots_test.moc"
