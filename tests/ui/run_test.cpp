// Real runs from the window: the summary, the progress window's totals and error rows, the
// renamed files put back into the list, undo and a second undo, and an attribute run.
#include <sys/stat.h>
#include <QComboBox>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QTreeWidget>
#include <QtTest>

#include "platform/fs.h"
#include "support/temptree.h"
#include "ui/dialogs/prerenaming.h"
#include "ui/dialogs/progress.h"
#include "ui/mainwindow.h"
#include "uitestsupport.h"

using velto::ui::TMain;

namespace {

// Confirms whatever the run asks: "Rename" in the summary, Yes or OK in a message box. The
// click is queued, so a question it opens is answered by the next tick of the timer.
class RunConfirmer : public QObject {
 public:
  RunConfirmer() {
    m_timer.setInterval(5);
    connect(&m_timer, &QTimer::timeout, this, [this] {
      QWidget* modal = QApplication::activeModalWidget();
      if (modal == nullptr || modal == m_answered) return;
      QAbstractButton* answer = nullptr;
      if (auto* summary = qobject_cast<velto::ui::TPreRenaming*>(modal)) {
        answer = summary->RenameButton();
      } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        Texts << box->text();
        answer = box->button(QMessageBox::Yes);
        if (answer == nullptr) answer = box->button(QMessageBox::Ok);
      }
      if (answer == nullptr) return;
      m_answered = modal;
      QMetaObject::invokeMethod(answer, &QAbstractButton::click, Qt::QueuedConnection);
    });
    m_timer.start();
  }
  QStringList Texts;

 private:
  QTimer m_timer;
  QPointer<QWidget> m_answered;
};

QStringList Paths(const velto::engine::EntryList& list) {
  QStringList paths;
  for (const auto& entry : list.Entries) paths << QString::fromStdString(entry.FullPath);
  return paths;
}

}  // namespace

class RunTest : public QObject {
  Q_OBJECT

 private slots:
  void init() { m_home = std::make_unique<velto::test::PrivateHome>(); }
  void cleanup() { m_home.reset(); }

  void aRunWithFailuresPutsTheRenamedFilesBackAndUndoRestoresThem() {
    velto::test::TempTree tree;
    const std::string png = tree.Path("seed.png");
    QProcess convert;
    convert.start(QStringLiteral("convert-im6.q16"),
                  {QStringLiteral("-size"), QStringLiteral("8x6"), QStringLiteral("xc:blue"),
                   QString::fromStdString(png)});
    QVERIFY(convert.waitForFinished());
    const std::string image = *velto::platform::ReadFile(png);
    std::vector<std::string> paths;
    for (int i = 0; i < 9; ++i)
      paths.push_back(tree.File("p/img" + std::to_string(i) + ".png", image));
    paths.push_back(tree.File("p/notes.txt", "x"));  // no pixel size: a warning

    RunConfirmer confirmer;
    TMain window(paths);
    QSignalSpy batches(&window, &TMain::BatchFinished);
    window.show();
    QTRY_COMPARE(batches.count(), 1);
    QSignalSpy previews(&window, &TMain::PreviewFinished);
    window.Methods()->PatternBox()->setText(QStringLiteral("w<IMG Width>_<IncNr:1>.<Ext>"));
    QTRY_COMPARE(previews.count(), 1);
    QCOMPARE(window.ErrorCount(), 1);
    // Two files vanish after the preview: the run cannot find them.
    QVERIFY(velto::platform::DeleteFile(paths[1]));
    QVERIFY(velto::platform::DeleteFile(paths[2]));

    window.StartRenamingAction()->trigger();
    QTRY_VERIFY(window.Progress() != nullptr && window.Progress()->Done());
    velto::ui::TProgress* progress = window.Progress();
    QVERIFY(!window.isEnabled());
    QCOMPARE(progress->StatusText(1), QStringLiteral("Renamed Files: 8"));
    QCOMPARE(progress->StatusText(2), QStringLiteral("Total Errors: 3"));
    QCOMPARE(progress->ErrorList()->topLevelItemCount(), 3);
    QVERIFY(window.FilesList().Entries.empty());
    QVERIFY(window.UndoAction()->isEnabled());
    QVERIFY(velto::platform::FileExists(tree.Path("p/w8_01.png")));
    QVERIFY(velto::platform::FileExists(tree.Path("p/w_10.txt")));

    progress->SetAddFilesChoice(1);
    progress->OkButton()->click();
    QTRY_COMPARE(batches.count(), 2);
    QVERIFY(window.isEnabled());
    QStringList renamed = Paths(window.FilesList());
    QCOMPARE(renamed.size(), 8);
    QVERIFY(renamed.contains(QString::fromStdString(tree.Path("p/w8_01.png"))));
    QVERIFY(renamed.contains(QString::fromStdString(tree.Path("p/w_10.txt"))));

    window.UndoAction()->trigger();
    QTRY_VERIFY(window.Progress() != nullptr && window.Progress()->Done());
    QCOMPARE(window.Progress()->AddFilesChoice(), 1);  // the last window's choice
    QVERIFY(velto::platform::FileExists(paths[0]));
    QVERIFY(velto::platform::FileExists(paths[9]));
    QVERIFY(!velto::platform::FileExists(tree.Path("p/w8_01.png")));
    window.Progress()->OkButton()->click();
    QTRY_COMPARE(batches.count(), 4);  // the undo's own adding, then the re-adding

    // The undo run was journaled in its turn: a second undo renames the files again.
    window.UndoAction()->trigger();
    QTRY_VERIFY(window.Progress() != nullptr && window.Progress()->Done());
    QVERIFY(velto::platform::FileExists(tree.Path("p/w8_01.png")));
    QVERIFY(!velto::platform::FileExists(paths[0]));
    window.Progress()->OkButton()->click();
  }

  void theSummaryRefusesAnEmptyList() {
    RunConfirmer confirmer;
    TMain window;
    window.show();
    QTimer::singleShot(300, &window, [] {
      if (auto* summary = qobject_cast<velto::ui::TPreRenaming*>(QApplication::activeModalWidget()))
        summary->reject();
    });
    window.StartRenamingAction()->trigger();
    QVERIFY(confirmer.Texts.contains(
        QStringLiteral("Error\n\nCannot start renaming because there are no files in the list.")));
    QVERIFY(window.Progress() == nullptr);
  }

  void anAttributeRunSetsTheReadOnlyBit() {
    velto::test::TempTree tree;
    const std::string file = tree.File("doc.txt", "x");
    RunConfirmer confirmer;
    TMain window({file});
    QSignalSpy batches(&window, &TMain::BatchFinished);
    window.show();
    QTRY_COMPARE(batches.count(), 1);
    window.Methods()->SetMethod(velto::engine::kMethodAttributes);
    auto* readOnly = window.Methods()->findChildren<QComboBox*>().at(3);  // Archive is first
    readOnly->setCurrentIndex(1);
    QCOMPARE(window.Methods()->Options().ReadOnlyChoice, 1);
    QTest::qWait(20);
    window.StartRenamingAction()->trigger();
    QTRY_VERIFY(window.Progress() != nullptr && window.Progress()->Done());
    struct stat facts {};
    QCOMPARE(::stat(file.c_str(), &facts), 0);
    QCOMPARE(facts.st_mode & 0222, 0u);
    QVERIFY(!window.UndoAction()->isEnabled());
    QVERIFY(window.FilesList().Entries.empty());
    window.Progress()->OkButton()->click();
  }

 private:
  std::unique_ptr<velto::test::PrivateHome> m_home;
};

QTEST_MAIN(RunTest)
#include "run_test.moc"
