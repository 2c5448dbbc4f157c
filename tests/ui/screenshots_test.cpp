// Saves pictures of the main window in its typical states, for a person to look at. Runs only
// when VELTO_SHOT_DIR names the folder to write them to.
#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include "ui/mainwindow.h"

using velto::ui::TMain;

class Screenshots : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    m_shots = qEnvironmentVariable("VELTO_SHOT_DIR");
    if (m_shots.isEmpty()) QSKIP("VELTO_SHOT_DIR is not set");
    QDir().mkpath(m_shots);
    qputenv("VELTO_DATA_DIR", m_home.filePath(QStringLiteral("data")).toUtf8());
    qputenv("HOME", m_home.path().toUtf8());
  }

  void firstStart() {
    TMain window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTest::qWait(50);
    Save(window, QStringLiteral("first-start"));
  }

  void methodPages() {
    TMain window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    for (int method = 0; method < 7; ++method) {
      window.Methods()->SetMethod(method);
      QTest::qWait(20);
      Save(window, QStringLiteral("method-%1").arg(method));
    }
  }

  void foldersTab() {
    TMain window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.SetActiveTab(velto::ui::kFoldersTab);
    QTest::qWait(20);
    Save(window, QStringLiteral("folders-tab"));
  }

 private:
  void Save(QWidget& widget, const QString& name) {
    QVERIFY(widget.grab().save(QDir(m_shots).filePath(name + QStringLiteral(".png"))));
  }

  QTemporaryDir m_home;
  QString m_shots;
};

QTEST_MAIN(Screenshots)
#include "screenshots_test.moc"
