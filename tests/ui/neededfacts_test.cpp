// SPDX-License-Identifier: GPL-3.0-or-later
// The window reads only the facts it uses: a list analysed for none, then a column shown, a
// pattern that uses tags, a sort by a tag column or a run started without a preview shows and
// renames exactly what a full analysis gives; the info panel describes an entry in full.
#include <QFile>
#include <QHeaderView>
#include <QMenu>
#include <QSignalSpy>
#include <QtTest>
#include <filesystem>

#include "engine/renamepass.h"
#include "filelist/adding.h"
#include "filelist/analysis.h"
#include "filelist/celltext.h"
#include "filelist/listops.h"
#include "metadata/id3fixtures.h"
#include "metadata/mp3tools.h"
#include "platform/localeformats.h"
#include "runanswerer.h"
#include "support/temptree.h"
#include "ui/dialogs/progressadd.h"
#include "ui/main/mainwindow.h"
#include "ui/widgets/fileinfopanel.h"
#include "ui/widgets/valuelabel.h"
#include "uitestsupport.h"
#include "windowaccess.h"

using velto::ui::TMain;

namespace {

// Opens the header popup and chooses the item of that caption.
void ChooseInPopup(TMain& window, const QString& caption) {
  QTimer::singleShot(50, &window, [caption] {
    auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (popup == nullptr) return;
    for (QAction* action : popup->actions()) {
      if (action->text() != caption) continue;
      popup->setActiveAction(action);
      QTest::keyClick(popup, Qt::Key_Return);
      return;
    }
    popup->close();
  });
  QHeaderView* header = velto::test::View(window, velto::test::ActiveTab(window))->header();
  emit header->customContextMenuRequested(QPoint(5, 5));
}

// Every cell of every row, column by column, and each row's path: what the list shows.
QStringList Shown(const velto::engine::EntryList& list) {
  QStringList rows;
  for (const auto& entry : list.Entries) {
    QString row = QString::fromStdString(entry.FullPath) + QStringLiteral(": ");
    for (const auto& column : list.Columns) {
      const auto cell = static_cast<std::size_t>(column.CellIndex);
      row += QString::fromStdString(column.CellIndex < 0 ? std::string(entry.Caption)
                                                         : std::string(entry.Cells.at(cell))) +
             QStringLiteral(" | ");
    }
    rows << row;
  }
  return rows;
}

QString Value(const QObject& window, const char* name) {
  return velto::test::Child<velto::ui::ValueLabel>(window, name)->Value();
}

}  // namespace

class NeededFactsTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<velto::test::PrivateHome> m_home;
  std::unique_ptr<velto::test::TempTree> m_tree;
  std::vector<std::string> m_files;

  // The list as a full analysis, the window's columns and a pass of the window's method give
  // it, in the window's order.
  velto::engine::EntryList FullyAnalysed(const TMain& window) const {
    const velto::engine::EntryList& shown = velto::test::FilesList(window);
    velto::engine::EntryList full;
    for (const auto& entry : shown.Entries) velto::filelist::AddOnePath(full, entry.FullPath);
    full.Columns = shown.Columns;
    velto::filelist::AnalyseList(full, {});
    const velto::engine::ErrorTexts texts;
    velto::filelist::CellContext cells;
    cells.Formats = velto::platform::ReadLocaleFormats();
    cells.Errors = &texts;
    velto::filelist::FillCells(full, cells);
    velto::engine::RunRenamePass(
        full, {.Settings = velto::test::Methods(window)->Options(), .Texts = texts});
    return full;
  }

 private slots:
  void init() {
    using velto::metadata::fixture::Tag;
    using velto::metadata::fixture::Text;
    using velto::metadata::tools::Quote;
    m_home = std::make_unique<velto::test::PrivateHome>();
    m_tree = std::make_unique<velto::test::TempTree>();
    const std::string photo = m_tree->Path("d/photo.jpg");
    m_tree->Folder("d");
    if (!velto::metadata::tools::Have("exiftool") ||
        !velto::metadata::tools::Run(
            "convert -size 6x4 xc:red " + Quote(photo) +
            " && exiftool -q -overwrite_original '-DateTimeOriginal=2004:05:06 07:08:09' "
            "-Make=Canon '-Model=Canon EOS 5D' " +
            Quote(photo) + " && convert -size 7x5 xc:blue " + Quote(m_tree->Path("d/pic.png"))))
      QSKIP("ImageMagick or exiftool is missing");
    m_files = {m_tree->File("d/song.mp3",
                            Tag(3, Text(3, "TIT2", "AC/DC: Live")) + std::string(256, '\x55')),
               photo, m_tree->Path("d/pic.png"), m_tree->File("d/notes.txt", "abc")};
    m_tree->File("d/sub/inner.txt");
    QFile settings(m_home->DataDir() + QStringLiteral("/settings.ini"));
    QVERIFY(settings.open(QIODevice::WriteOnly));
    settings.write("[Method-NewName]\nText=<Name>_<IncNr:1>.<Ext>\n");
  }

  void cleanup() {
    m_tree.reset();
    m_home.reset();
  }

  // Both the few entries that are read at once and the long list read in steps.
  void aColumnAPatternAndASortGetTheFactsTheyUse_data() {
    QTest::addColumn<int>("more");
    QTest::newRow("4 entries") << 0;
    QTest::newRow("12 entries, in steps") << 8;
  }
  void aColumnAPatternAndASortGetTheFactsTheyUse() {
    QFETCH(int, more);
    std::vector<std::string> files = m_files;
    for (int i = 0; i < more; ++i)
      files.push_back(m_tree->File("d/more " + std::to_string(i) + ".txt"));
    velto::test::MessageBoxAnswerer answerer(QMessageBox::No);
    TMain window;
    QSignalSpy batches(&window, &TMain::BatchFinished);
    QSignalSpy previews(&window, &TMain::PreviewFinished);
    window.show();
    velto::test::AddPaths(window, files);
    QTRY_COMPARE(batches.count(), 1);
    QTRY_VERIFY(previews.count() > 0);
    const velto::engine::EntryList& list = velto::test::FilesList(window);
    // The start-up preview counts too: the batch's preview may still be going, hence the waits
    // for the rows below. Nothing the window shows used the tag: it was not read.
    QVERIFY(!list.Entries.at(0).HasID3);
    QTRY_COMPARE(Shown(list), Shown(FullyAnalysed(window)));

    for (const char* caption : {"ID3 Title", "Dimensions", "EXIF Camera"})
      ChooseInPopup(window, QString::fromLatin1(caption));
    QCOMPARE(list.Columns.size(), std::size_t{11});
    QTRY_COMPARE(Shown(list), Shown(FullyAnalysed(window)));
    QVERIFY(window.isEnabled());

    const qsizetype before = previews.count();
    velto::test::PatternBox(window)->setText(
        QStringLiteral("<ID3 Title> <IMG Width> <EXIF Model> <NumFiles> <Year Modified>"));
    QTRY_VERIFY(previews.count() > before);
    QTRY_COMPARE(Shown(list), Shown(FullyAnalysed(window)));

    // By the tag's title, the song comes last.
    const int title = velto::engine::ColumnIndexOf(list.Columns, "ID3 Title");
    emit velto::test::View(window, velto::ui::kFilesTab)->header()->sectionClicked(title);
    velto::engine::EntryList full = FullyAnalysed(window);
    velto::filelist::SortState state;
    velto::filelist::SortByColumn(full, state, title);
    QCOMPARE(list.Entries.back().FullPath, m_files[0]);
    QTRY_COMPARE(Shown(list), Shown(full));
  }

  // A name put in by <Name> can finish a tag, which is expanded in its turn: the facts it reads
  // are read once the analysis has seen the name.
  void aNameThatHoldsATagGetsTheFactsItReads() {
    const std::string bracketed = m_tree->Path("d/<img width>.png");
    std::filesystem::copy_file(m_files[2], bracketed);
    velto::test::MessageBoxAnswerer answerer(QMessageBox::No);
    TMain window;
    QSignalSpy batches(&window, &TMain::BatchFinished);
    QSignalSpy previews(&window, &TMain::PreviewFinished);
    window.show();
    velto::test::PatternBox(window)->setText(QStringLiteral("<Name>"));
    velto::test::AddPaths(window, {m_files[0], bracketed});
    QTRY_COMPARE(batches.count(), 1);
    const velto::engine::EntryList& list = velto::test::FilesList(window);
    QTRY_COMPARE(Shown(list), Shown(FullyAnalysed(window)));
    QCOMPARE(QString::fromStdString(list.Entries.at(1).NewName), QStringLiteral("7"));
  }

  // Cancel in Please Wait while a column's facts are read keeps every entry; the facts are read
  // again once they are wanted next.
  void aCancelledReadingKeepsTheEntries() {
    std::vector<std::string> files = m_files;
    for (int i = 0; i < 8; ++i)
      files.push_back(m_tree->File("d/more " + std::to_string(i) + ".txt"));
    velto::test::MessageBoxAnswerer answerer(QMessageBox::No);
    TMain window;
    QSignalSpy batches(&window, &TMain::BatchFinished);
    QSignalSpy previews(&window, &TMain::PreviewFinished);
    window.show();
    velto::test::AddPaths(window, files);
    QTRY_COMPARE(batches.count(), 1);
    QTRY_VERIFY(previews.count() > 0);
    ChooseInPopup(window, QStringLiteral("ID3 Title"));
    auto* wait = velto::test::TopLevel<velto::ui::TProgressAdd>();
    QVERIFY(wait != nullptr && wait->isVisible());
    QCOMPARE(velto::test::LabelText(*wait, "StageLabel"), QStringLiteral("Analyzing Files..."));
    QVERIFY(!window.isEnabled());
    velto::test::Button(*wait, "CancelButton")->click();
    QTRY_VERIFY(window.isEnabled());
    const velto::engine::EntryList& list = velto::test::FilesList(window);
    QCOMPARE(list.Entries.size(), files.size());
    QVERIFY(!list.Entries.at(0).HasID3);

    const qsizetype before = previews.count();
    velto::test::PatternBox(window)->setText(QStringLiteral("<ID3 Title>.<Ext>"));
    QTRY_VERIFY(previews.count() > before);
    QTRY_COMPARE(Shown(list), Shown(FullyAnalysed(window)));
  }

  // Start Renaming with Auto Refresh off and no preview since the pattern changed.
  void aRunWithoutAPreviewReadsTheFactsItsNamesUse() {
    QFile settings(m_home->DataDir() + QStringLiteral("/settings.ini"));
    QVERIFY(settings.open(QIODevice::Append));
    settings.write("[Velto]\nAutoRefresh=0\n");
    settings.close();
    velto::test::RunAnswerer answerer;
    TMain window;
    QSignalSpy batches(&window, &TMain::BatchFinished);
    QSignalSpy runs(&window, &TMain::RunFinished);
    window.show();
    velto::test::AddPaths(window, {m_files[0], m_files[1]});
    QTRY_COMPARE(batches.count(), 1);
    velto::test::PatternBox(window)->setText(QStringLiteral("<ID3 Title>_<EXIF Make>.<Ext>"));
    velto::test::Action(window, "StartRenaming")->trigger();
    QTRY_COMPARE(runs.count(), 1);
    QVERIFY(std::filesystem::exists(m_tree->Path("d/AC_DC_ Live_.mp3")));
    QVERIFY(std::filesystem::exists(m_tree->Path("d/_Canon.jpg")));
  }

  // The panel reads what the list did not: the tag, the photo's facts, a folder's counts.
  void theInfoPanelDescribesAnEntryInFull() {
    velto::test::MessageBoxAnswerer answerer(QMessageBox::No);
    TMain window;
    QSignalSpy batches(&window, &TMain::BatchFinished);
    window.resize(900, 700);
    window.show();
    velto::test::AddPaths(window, m_files);
    QTRY_COMPARE(batches.count(), 1);
    velto::test::SetActiveTab(window, velto::ui::kFoldersTab);
    velto::test::AddPaths(window, {m_tree->Path("d")});
    QTRY_COMPARE(batches.count(), 2);
    QCOMPARE(velto::test::FoldersList(window).Entries.at(0).NumFiles, 0);
    auto* panel = velto::test::Child<velto::ui::FileInfoPanel>(window, "FileInfoPanel");
    QSignalSpy shown(panel, &velto::ui::FileInfoPanel::EntryShown);
    velto::test::View(window, velto::ui::kFoldersTab)->SelectRows({true});
    QTRY_COMPARE(shown.count(), 1);
    QCOMPARE(Value(*panel, "FileInfoContains"), QStringLiteral("4 files, 1 folder"));

    velto::test::SetActiveTab(window, velto::ui::kFilesTab);
    velto::ui::EntryListView* files = velto::test::View(window, velto::ui::kFilesTab);
    files->SelectRows({true, false, false, false});
    QTRY_COMPARE(shown.count(), 2);
    QCOMPARE(Value(*panel, "FileInfoTitleValue"), QStringLiteral("AC_DC_ Live"));
    files->SelectRows({false, true, false, false});
    QTRY_COMPARE(shown.count(), 3);
    QCOMPARE(Value(*panel, "FileInfoCamera"), QStringLiteral("Canon EOS 5D"));
    QCOMPARE(Value(*panel, "FileInfoTaken"), QStringLiteral("05/06/04 07:08:09"));
    // The list itself still holds only what it read.
    QVERIFY(!velto::test::FilesList(window).Entries.at(0).HasID3);
  }
};

QTEST_MAIN(NeededFactsTest)
#include "neededfacts_test.moc"
