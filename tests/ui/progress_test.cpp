// SPDX-License-Identifier: GPL-3.0-or-later
// The progress window on its own: what a run writes into it, its error page, the re-add
// choice it remembers, and how rarely it repaints during a long run.
#include <QComboBox>
#include <QElapsedTimer>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTextDocument>
#include <QTreeWidget>
#include <QtTest>

#include "ui/dialogs/progress.h"
#include "uitestsupport.h"
#include "windowaccess.h"

using velto::engine::RunReport;
using velto::ui::TProgress;

namespace {

// Ten entries: eight renamed, two refused by the checks, one of the eight with a warning.
RunReport TenWithThreeErrors() {
  RunReport result;
  result.TotalFiles = 10;
  for (int i = 0; i < 10; ++i) result.AllPaths.push_back("/d/new" + std::to_string(i));
  for (int i = 0; i < 8; ++i) result.SucceededPaths.push_back("/d/new" + std::to_string(i));
  result.FailedPaths = {"/d/old8", "/d/old9"};
  result.Failures = {{"/d/old3", "new3", 112, "warning"},
                     {"/d/old8", "new8", 105, "File allready exists"},
                     {"/d/old9", "new9", 108, "Filename not specified"}};
  result.ErrorCount = 3;
  return result;
}

void Run(TProgress& window, const RunReport& result) {
  window.Begin(result.TotalFiles);
  int errors = 0;
  for (std::size_t i = 0; i < result.TotalFiles; ++i)
    window.Step(result.TotalFiles - i - 1, errors);
  window.Finish(result);
}

}  // namespace

class ProgressTest : public QObject {
  Q_OBJECT

 private slots:
  void init() { m_home = std::make_unique<velto::test::PrivateHome>(); }
  void cleanup() { m_home.reset(); }

  // A run with thousands of failures lists them all, in order, while the window goes on
  // answering: the rows come a slice at a time.
  void aLongFailureListFillsInOrder() {
    TProgress window(TProgress::RunKind::Rename, 0, nullptr);
    window.show();
    RunReport result;
    constexpr int kFailures = 2500;
    result.TotalFiles = kFailures;
    for (int i = 0; i < kFailures; ++i) {
      result.Failures.push_back({"/d/old" + std::to_string(i), "new", 105, "exists"});
    }
    result.ErrorCount = kFailures;
    window.Begin(result.TotalFiles);
    window.Finish(result);
    auto* list = velto::test::Child<QTreeWidget>(window, "ErrorList");
    QVERIFY(list->topLevelItemCount() > 0);
    QVERIFY(list->topLevelItemCount() < kFailures);
    QTRY_COMPARE(list->topLevelItemCount(), kFailures);
    for (int i : {0, 999, 1000, kFailures - 1}) {
      QCOMPARE(list->topLevelItem(i)->text(0), QStringLiteral("/d/old%1").arg(i));
    }
  }

  void aRunWithErrorsShowsTotalsAndTheErrorPage() {
    QPointer<TProgress> window = new TProgress(TProgress::RunKind::Rename, 0, nullptr);
    window->show();
    QCOMPARE(window->windowTitle(), QStringLiteral("Progress"));
    QVERIFY(!velto::test::Button(*window, "OkButton")->isEnabled());
    QVERIFY(!velto::test::Child<QComboBox>(*window, "AddFiles")->isVisible());
    QVERIFY(!velto::test::Button(*window, "SeeErrors")->isVisible());
    window->Begin(10);
    QCOMPARE(velto::test::LabelText(*window, "Status0"), QStringLiteral("Total Files: 10"));
    window->close();  // refused while the run goes
    QVERIFY(window && window->isVisible());

    Run(*window, TenWithThreeErrors());
    QCOMPARE(velto::test::LabelText(*window, "TopText"), QStringLiteral("Done... Errors found"));
    QCOMPARE(velto::test::LabelText(*window, "Remaining"), QStringLiteral("0"));
    QCOMPARE(velto::test::LabelText(*window, "Errors"), QStringLiteral("3"));
    QCOMPARE(velto::test::LabelText(*window, "Status1"), QStringLiteral("Renamed Files: 8"));
    QCOMPARE(velto::test::LabelText(*window, "Status2"), QStringLiteral("Total Errors: 3"));
    QCOMPARE(velto::test::LabelText(*window, "Outcome"), QStringLiteral("Renamed: 8, failed: 2"));
    QVERIFY(velto::test::Button(*window, "OkButton")->isEnabled());
    QVERIFY(velto::test::Child<QComboBox>(*window, "AddFiles")->isVisible());
    QCOMPARE(velto::test::Child<QComboBox>(*window, "AddFiles")->itemText(1),
             QStringLiteral("Files that could be renamed (8)"));
    QCOMPARE(velto::test::Child<QComboBox>(*window, "AddFiles")->itemText(2),
             QStringLiteral("Files that could not be renamed (2)"));
    QCOMPARE(velto::test::Child<QComboBox>(*window, "AddFiles")->itemText(3),
             QStringLiteral("All files (10)"));
    QVERIFY(velto::test::Button(*window, "SeeErrors")->isVisible());
    QCOMPARE(velto::test::Child<QTreeWidget>(*window, "ErrorList")->topLevelItemCount(), 3);
    QCOMPARE(velto::test::Child<QTreeWidget>(*window, "ErrorList")->topLevelItem(1)->text(2),
             QStringLiteral("105"));
    QCOMPARE(velto::test::Child<QTreeWidget>(*window, "ErrorList")->topLevelItem(1)->text(3),
             QStringLiteral("File allready exists"));

    velto::test::Button(*window, "SeeErrors")->click();
    QCOMPARE(velto::test::Child<QStackedWidget>(*window, "Pages")->currentIndex(), 1);
    QCOMPARE(window->size(), QSize(600, 400));
    window->close();
    QTRY_VERIFY(window.isNull());
  }

  void aRunWithoutErrorsOffersNoErrorPage() {
    QPointer<TProgress> window = new TProgress(TProgress::RunKind::Rename, 0, nullptr);
    RunReport result;
    result.TotalFiles = 1;
    result.SucceededPaths = result.AllPaths = {"/d/b"};
    Run(*window, result);
    QCOMPARE(velto::test::LabelText(*window, "TopText"), QStringLiteral("Done"));
    QVERIFY(velto::test::Button(*window, "SeeErrors")->isHidden());
    delete window;
  }

  void theChosenPathsAreHandedBackWithTheChoiceToKeep() {
    auto* window = new TProgress(TProgress::RunKind::Rename, 0, nullptr);
    QCOMPARE(window->AddFilesChoice(), 0);
    const RunReport result = TenWithThreeErrors();
    Run(*window, result);
    velto::test::Child<QComboBox>(*window, "AddFiles")->setCurrentIndex(1);
    QSignalSpy chosen(window, &TProgress::AddFilesChosen);
    std::vector<std::vector<std::string>> added;
    connect(window, &TProgress::AddPathsRequested, this,
            [window, &added] { added.push_back(window->TakeAddPaths()); });
    QSignalSpy closed(window, &TProgress::Closed);
    window->show();
    velto::test::Button(*window, "OkButton")->click();
    QCOMPARE(chosen.count(), 1);
    QCOMPARE(chosen.at(0).at(0).toInt(), 1);
    QCOMPARE(closed.count(), 1);
    QCOMPARE(added.size(), std::size_t{1});
    QCOMPARE(added[0], result.SucceededPaths);

    // The next window starts with the choice it is given; a hand-edited one out of range is None.
    QCOMPARE(TProgress(TProgress::RunKind::Rename, 9, nullptr).AddFilesChoice(), 0);
    QPointer<TProgress> next = new TProgress(TProgress::RunKind::Rename, 3, nullptr);
    QCOMPARE(next->AddFilesChoice(), 3);
    Run(*next, result);
    std::vector<std::string> all;
    connect(next.data(), &TProgress::AddPathsRequested, this,
            [&next, &all] { all = next->TakeAddPaths(); });
    next->show();
    next->close();
    QCOMPARE(all, result.AllPaths);
  }

  void anAttributeRunCountsChangedFilesAndOffersNoAdding() {
    auto window = std::make_unique<TProgress>(TProgress::RunKind::Attributes, 0, nullptr);
    window->show();
    QCOMPARE(velto::test::Child<QTreeWidget>(*window, "ErrorList")->headerItem()->text(1),
             QStringLiteral("New Attrib"));
    RunReport result;
    result.TotalFiles = 2;
    result.SucceededPaths = {"/d/a"};
    result.AllPaths = {"/d/a", "/d/b"};
    result.FailedPaths = {"/d/b"};
    result.Failures = {{"/d/b", "A---", 101, "Unknown Error"}};
    result.ErrorCount = 1;
    Run(*window, result);
    QCOMPARE(velto::test::LabelText(*window, "Status1"), QStringLiteral("Changed Files: 1"));
    QCOMPARE(velto::test::LabelText(*window, "Outcome"), QStringLiteral("Changed: 1, failed: 1"));
    QVERIFY(!velto::test::Child<QComboBox>(*window, "AddFiles")->isVisible());
    QCOMPARE(velto::test::Child<QTreeWidget>(*window, "ErrorList")->topLevelItem(0)->text(1),
             QStringLiteral("A---"));
  }

  // Shown as they stand and on one line, however narrow: no break at a blank or a hyphen.
  void theErrorListsToolTipsShowPathsThatLookLikeMarkup() {
    auto window = std::make_unique<TProgress>(TProgress::RunKind::Rename, 0, nullptr);
    RunReport result;
    result.TotalFiles = 1;
    result.AllPaths = result.FailedPaths = {"/d/<b>x</b> AC-DC.txt"};
    result.Failures = {{"/d/<b>x</b> AC-DC.txt", "<i>y.txt", 105, "File allready exists"}};
    result.ErrorCount = 1;
    Run(*window, result);
    const QTreeWidgetItem* row =
        velto::test::Child<QTreeWidget>(*window, "ErrorList")->topLevelItem(0);
    for (int column : {0, 1, 3}) {
      QTextDocument shown;
      shown.setHtml(row->toolTip(column));
      QCOMPARE(shown.toPlainText(), row->text(column));
      shown.setTextWidth(30);
      QCOMPARE(shown.lineCount(), 1);
    }
  }

  void aLongRunRepaintsAtMostEvery50Ms() {
    auto window = std::make_unique<TProgress>(TProgress::RunKind::Rename, 0, nullptr);
    window->show();
    QElapsedTimer clock;
    clock.start();
    constexpr std::size_t kEntries = 100000;
    window->Begin(kEntries);
    for (std::size_t i = 0; i < kEntries; ++i) window->Step(kEntries - i - 1, 0);
    const qint64 elapsed = clock.elapsed();
    QVERIFY2(
        window->Repaints() <= 2 + elapsed / 50,
        qPrintable(QStringLiteral("%1 repaints in %2 ms").arg(window->Repaints()).arg(elapsed)));
    const int before = window->Repaints();
    RunReport result;
    result.TotalFiles = kEntries;
    window->Finish(result);
    QCOMPARE(window->Repaints(), before + 1);
    QCOMPARE(velto::test::LabelText(*window, "Remaining"), QStringLiteral("0"));
  }

 private:
  std::unique_ptr<velto::test::PrivateHome> m_home;
};

QTEST_MAIN(ProgressTest)
#include "progress_test.moc"
