// SPDX-License-Identifier: GPL-3.0-or-later
// Previews and runs over lists long enough to take many slices: a list change sends a going
// preview back to its start, and closing the window during a run ends it as a run ends.
#include <QSignalSpy>
#include <QtTest>
#include <filesystem>

#include "engine/renamepass.h"
#include "journal/runrecord.h"
#include "journal/undojournal.h"
#include "platform/fs.h"
#include "runanswerer.h"
#include "support/temptree.h"
#include "ui/main/mainwindow.h"
#include "uitestsupport.h"
#include "windowaccess.h"

using velto::ui::TMain;

namespace {

// Enough files that a preview or a run of them takes several slices of the event loop.
constexpr int kFiles = 20000;

std::vector<std::string> MakeFiles(const velto::test::TempTree& tree) {
  std::vector<std::string> files;
  for (int i = 0; i < kFiles; ++i) {
    files.push_back(tree.File("d" + std::to_string(i / 1000) + "/f" + std::to_string(i) + ".txt"));
  }
  return files;
}

void Add(TMain& window, const std::vector<std::string>& files) {
  QSignalSpy batch(&window, &TMain::BatchFinished);
  velto::test::AddPaths(window, files);
  QVERIFY(batch.wait(30000));
  QVERIFY(velto::test::WaitForPasses(window));
}

}  // namespace

class LongPassesTest : public QObject {
  Q_OBJECT

 private slots:
  void init() { m_home = std::make_unique<velto::test::PrivateHome>(); }
  void cleanup() { m_home.reset(); }

  void aListChangeSendsAGoingPreviewBackToItsStart() {
    velto::test::TempTree tree;
    velto::test::RunAnswerer answerer;
    TMain window;
    window.show();
    Add(window, MakeFiles(tree));
    velto::test::PatternBox(window)->setText(QStringLiteral("<Name>_<IncNr:1>.<Ext>"));
    QSignalSpy previews(&window, &TMain::PreviewFinished);
    velto::test::Passes(window)->Start(true);
    QVERIFY(QTest::qWaitFor([&] { return velto::test::Passes(window)->PreviewGoing(); }));
    if (!previews.isEmpty()) QSKIP("the preview ended within one slice");

    // Rows moved up keep the list's length, so only the change itself can tell the preview.
    std::vector<bool> block(kFiles, false);
    std::fill(block.begin() + 100, block.begin() + 200, true);
    velto::test::View(window, velto::ui::kFilesTab)->SelectRows(block);
    velto::test::ListControllerOf(window, velto::ui::kFilesTab).MoveSelected(true);
    // Some rows carry results of the list before the move; the status must not say the preview
    // is over.
    QCOMPARE(velto::test::StatusText(window, 2), QStringLiteral("Status: Testing filenames..."));
    QVERIFY(previews.wait(30000));
    QCOMPARE(previews.count(), 1);

    // Every row shows what one pass over the list as it is now gives.
    const velto::engine::EntryList& shown = velto::test::FilesList(window);
    QCOMPARE(shown.Entries.size(), std::size_t{kFiles});
    velto::engine::EntryList expected = shown;
    const velto::engine::RenameSettings options = velto::test::Methods(window)->Options();
    const velto::engine::ErrorTexts texts;
    velto::engine::RunRenamePass(expected, {.Settings = options, .Texts = texts});
    for (std::size_t i = 0; i < shown.Entries.size(); ++i) {
      QCOMPARE(shown.Entries[i].Cells, expected.Entries[i].Cells);
    }
    QCOMPARE(velto::test::StatusText(window, 2), QStringLiteral("Status: OK"));
  }

  void closingTheWindowDuringARunEndsItCleanly() {
    velto::test::TempTree tree;
    velto::test::RunAnswerer answerer;
    auto window = std::make_unique<TMain>();
    window->show();
    Add(*window, MakeFiles(tree));
    QSignalSpy previews(window.get(), &TMain::PreviewFinished);
    velto::test::PatternBox(*window)->setText(QStringLiteral("r<Name>.<Ext>"));
    QVERIFY(previews.wait(30000));
    QVERIFY(velto::test::WaitForPasses(*window));

    QSignalSpy runs(window.get(), &TMain::RunFinished);
    velto::test::Action(*window, "StartRenaming")->trigger();
    const auto* controller = window->findChild<velto::ui::RunController*>();
    QVERIFY(QTest::qWaitFor([&] { return controller->Running() || !runs.isEmpty(); }));
    QTest::qWait(30);
    if (!controller->Running()) QSKIP("the run ended before the window could be closed");
    window->close();
    QVERIFY(!controller->Running());
    window.reset();

    std::size_t renamed = 0;
    std::size_t files = 0;
    for (const auto& item : std::filesystem::recursive_directory_iterator(tree.Root())) {
      if (!item.is_regular_file()) continue;
      ++files;
      if (item.path().filename().string().starts_with('r')) ++renamed;
    }
    QCOMPARE(files, std::size_t{kFiles});
    QVERIFY(renamed > 0);
    QVERIFY(renamed < std::size_t{kFiles});
    // The run ended as a run does, not as one cut off: no record is left to offer at the next
    // start (the journal itself goes at exit).
    QVERIFY(!velto::platform::FileExists(
        velto::journal::RunRecordPath(velto::journal::UndoFilePath())));
  }

 private:
  std::unique_ptr<velto::test::PrivateHome> m_home;
};

QTEST_MAIN(LongPassesTest)
#include "longpasses_test.moc"
