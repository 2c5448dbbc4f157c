// SPDX-License-Identifier: GPL-3.0-or-later
// The one step runner under the window's workers: when a job begins, when it stops, and that
// the events get their turn while it goes.
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <QTimer>

#include "ui/main/steprunner.h"

using velto::ui::StepRunner;

class StepRunnerTest : public QObject {
  Q_OBJECT

 private slots:
  void runsToItsEndAfterTheWaitingEvents() {
    int steps = 0;
    bool begun = false;
    StepRunner runner([&] {
      begun = true;
      return StepRunner::Step([&] { return ++steps < 5; });
    });
    QSignalSpy stepped(&runner, &StepRunner::Stepped);
    QSignalSpy ended(&runner, &StepRunner::Ended);
    runner.Start();
    QVERIFY(!begun);
    QVERIFY(runner.Active());
    QTRY_COMPARE(ended.count(), 1);
    QCOMPARE(ended.at(0).at(0).toBool(), false);
    QCOMPARE(steps, 5);
    QCOMPARE(stepped.count(), 4);
    QVERIFY(runner.Finished());
    QVERIFY(!runner.Active());
  }

  // A request retired before its turn never begins; one that has begun takes no further step,
  // even when it is the step itself that retires it; a job with nothing to do has finished.
  void retiredJobsTakeNoFurtherStep() {
    bool begun = false;
    StepRunner early([&] {
      begun = true;
      return StepRunner::Step([] { return false; });
    });
    QSignalSpy earlyEnded(&early, &StepRunner::Ended);
    early.Start();
    early.Retire();
    QTRY_COMPARE(earlyEnded.count(), 1);
    QCOMPARE(earlyEnded.at(0).at(0).toBool(), true);
    QVERIFY(!begun);
    QVERIFY(!early.Finished());

    int steps = 0;
    StepRunner* self = nullptr;
    StepRunner midway(StepRunner::Steps([&] {
      if (++steps == 3) self->Retire();
      return true;
    }));
    self = &midway;
    QSignalSpy midwayEnded(&midway, &StepRunner::Ended);
    midway.Start();
    QTRY_COMPARE(midwayEnded.count(), 1);
    QCOMPARE(steps, 3);
    QVERIFY(!midway.Running());
    QVERIFY(!midway.Finished());

    StepRunner empty([] { return StepRunner::Step(); });
    QSignalSpy emptyEnded(&empty, &StepRunner::Ended);
    empty.Start();
    QTRY_COMPARE(emptyEnded.count(), 1);
    QCOMPARE(emptyEnded.at(0).at(0).toBool(), false);
    QVERIFY(empty.Finished());
  }

  // A job of a second's steps lets a timer queued after it fire long before its end.
  void eventsRunBetweenSlices() {
    QElapsedTimer clock;
    clock.start();
    StepRunner runner(StepRunner::Steps([&] {
      QThread::usleep(500);
      return clock.elapsed() < 1000;
    }));
    QSignalSpy ended(&runner, &StepRunner::Ended);
    bool timerBeforeEnd = false;
    runner.Start();
    QTimer::singleShot(0, this, [&] { timerBeforeEnd = ended.isEmpty(); });
    QTRY_COMPARE_WITH_TIMEOUT(ended.count(), 1, 5000);
    QVERIFY(timerBeforeEnd);
  }
};

QTEST_MAIN(StepRunnerTest)
#include "steprunner_test.moc"
