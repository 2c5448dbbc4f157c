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

  void aRunWithErrorsShowsTotalsAndTheErrorPage() {
    QPointer<TProgress> window = new TProgress(TProgress::RunKind::Rename, nullptr);
    window->show();
    QCOMPARE(window->windowTitle(), QStringLiteral("Progress"));
    QVERIFY(!window->OkButton()->isEnabled());
    QVERIFY(!window->AddFilesBox()->isVisible());
    QVERIFY(!window->SeeErrorsButton()->isVisible());
    window->Begin(10);
    QCOMPARE(window->StatusText(0), QStringLiteral("Total Files: 10"));
    window->close();  // refused while the run goes
    QVERIFY(window && window->isVisible());

    Run(*window, TenWithThreeErrors());
    QCOMPARE(window->TopText(), QStringLiteral("Done... Errors found"));
    QCOMPARE(window->RemainingText(), QStringLiteral("0"));
    QCOMPARE(window->ErrorsText(), QStringLiteral("3"));
    QCOMPARE(window->StatusText(1), QStringLiteral("Renamed Files: 8"));
    QCOMPARE(window->StatusText(2), QStringLiteral("Total Errors: 3"));
    QVERIFY(window->OkButton()->isEnabled());
    QVERIFY(window->AddFilesBox()->isVisible());
    QCOMPARE(window->AddFilesBox()->itemText(1), QStringLiteral("Files that could be renamed (8)"));
    QCOMPARE(window->AddFilesBox()->itemText(2),
             QStringLiteral("Files that could not be renamed (2)"));
    QCOMPARE(window->AddFilesBox()->itemText(3), QStringLiteral("All files (10)"));
    QVERIFY(window->SeeErrorsButton()->isVisible());
    QCOMPARE(window->ErrorList()->topLevelItemCount(), 3);
    QCOMPARE(window->ErrorList()->topLevelItem(1)->text(2), QStringLiteral("105"));
    QCOMPARE(window->ErrorList()->topLevelItem(1)->text(3), QStringLiteral("File allready exists"));

    window->SeeErrorsButton()->click();
    QCOMPARE(window->Pages()->currentIndex(), 1);
    QCOMPARE(window->size(), QSize(600, 400));
    window->close();
    QTRY_VERIFY(window.isNull());
  }

  void aRunWithoutErrorsOffersNoErrorPage() {
    QPointer<TProgress> window = new TProgress(TProgress::RunKind::Rename, nullptr);
    RunReport result;
    result.TotalFiles = 1;
    result.SucceededPaths = result.AllPaths = {"/d/b"};
    Run(*window, result);
    QCOMPARE(window->TopText(), QStringLiteral("Done"));
    QVERIFY(window->SeeErrorsButton()->isHidden());
    delete window;
  }

  void theChosenPathsAreHandedBackAndTheChoiceIsRemembered() {
    auto* window = new TProgress(TProgress::RunKind::Rename, nullptr);
    QCOMPARE(window->AddFilesChoice(), 0);
    const RunReport result = TenWithThreeErrors();
    Run(*window, result);
    window->SetAddFilesChoice(1);
    QSignalSpy added(window, &TProgress::AddPathsRequested);
    QSignalSpy closed(window, &TProgress::Closed);
    window->show();
    window->OkButton()->click();
    QCOMPARE(closed.count(), 1);
    QCOMPARE(added.count(), 1);
    QCOMPARE(added.at(0).at(0).value<std::vector<std::string>>(), result.SucceededPaths);

    QPointer<TProgress> next = new TProgress(TProgress::RunKind::Rename, nullptr);
    QCOMPARE(next->AddFilesChoice(), 1);
    next->SetAddFilesChoice(3);
    Run(*next, result);
    QSignalSpy all(next.data(), &TProgress::AddPathsRequested);
    next->show();
    next->close();
    QCOMPARE(all.at(0).at(0).value<std::vector<std::string>>(), result.AllPaths);
  }

  void anAttributeRunCountsChangedFilesAndOffersNoAdding() {
    auto window = std::make_unique<TProgress>(TProgress::RunKind::Attributes, nullptr);
    window->show();
    QCOMPARE(window->ErrorList()->headerItem()->text(1), QStringLiteral("New Attrib"));
    RunReport result;
    result.TotalFiles = 2;
    result.SucceededPaths = {"/d/a"};
    result.AllPaths = {"/d/a", "/d/b"};
    result.FailedPaths = {"/d/b"};
    result.Failures = {{"/d/b", "A---", 101, "Unknown Error"}};
    result.ErrorCount = 1;
    Run(*window, result);
    QCOMPARE(window->StatusText(1), QStringLiteral("Changed Files: 1"));
    QVERIFY(!window->AddFilesBox()->isVisible());
    QCOMPARE(window->ErrorList()->topLevelItem(0)->text(1), QStringLiteral("A---"));
  }

  void theErrorListsToolTipsShowPathsThatLookLikeMarkup() {
    auto window = std::make_unique<TProgress>(TProgress::RunKind::Rename, nullptr);
    RunReport result;
    result.TotalFiles = 1;
    result.AllPaths = result.FailedPaths = {"/d/<b>x</b>.txt"};
    result.Failures = {{"/d/<b>x</b>.txt", "<i>y.txt", 105, "File allready exists"}};
    result.ErrorCount = 1;
    Run(*window, result);
    const QTreeWidgetItem* row = window->ErrorList()->topLevelItem(0);
    for (int column : {0, 1, 3}) {
      QTextDocument shown;
      shown.setHtml(row->toolTip(column));
      QCOMPARE(shown.toPlainText(), row->text(column));
    }
  }

  void aLongRunRepaintsAtMostEvery50Ms() {
    auto window = std::make_unique<TProgress>(TProgress::RunKind::Rename, nullptr);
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
    QCOMPARE(window->RemainingText(), QStringLiteral("0"));
  }

 private:
  std::unique_ptr<velto::test::PrivateHome> m_home;
};

QTEST_MAIN(ProgressTest)
#include "progress_test.moc"
