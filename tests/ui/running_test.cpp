// SPDX-License-Identifier: GPL-3.0-or-later
// Real runs from the window: Start Renaming with its summary and progress window, the re-adding
// of the chosen paths, Undo, and the attribute run.
#include <sys/stat.h>

#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTreeWidget>
#include <QtTest>
#include <cstdio>

#include "journal/runrecord.h"
#include "journal/undojournal.h"
#include "platform/fs.h"
#include "runanswerer.h"
#include "settings/dialogsettings.h"
#include "settings/settingsfile.h"
#include "support/temptree.h"
#include "ui/dialogs/adddir.h"
#include "ui/dialogs/prerenaming.h"
#include "ui/dialogs/progress.h"
#include "ui/main/mainwindow.h"
#include "ui/main/methodpanel.h"
#include "ui/support/settingsstores.h"
#include "ui/widgets/foldertree.h"
#include "uitestsupport.h"
#include "windowaccess.h"

using velto::engine::RenameSettings;
using velto::test::RunAnswerer;
using velto::ui::TMain;
using velto::ui::TProgress;

namespace {

// An MP3 body with an ID3v1 tag of that title.
std::string Mp3WithTitle(const std::string& title) {
  auto field = [](std::string text, std::size_t width) {
    text.resize(width, '\0');
    return text;
  };
  return std::string(256, '\x55') + "TAG" + field(title, 30) + field("", 30) + field("", 30) +
         "2000" + field("", 30) + '\xff';
}

std::vector<std::string> Paths(const velto::engine::EntryList& list) {
  std::vector<std::string> paths;
  for (const auto& entry : list.Entries) paths.push_back(entry.FullPath);
  return paths;
}

class Window {
 public:
  Window() : Main(std::make_unique<TMain>()) { Main->show(); }

  void Add(const std::vector<std::string>& paths) {
    QSignalSpy batch(Main.get(), &TMain::BatchFinished);
    velto::test::AddPaths(*Main, paths);
    QVERIFY(batch.wait(5000));
  }
  void Preview(const RenameSettings& options) {
    QSignalSpy previews(Main.get(), &TMain::PreviewFinished);
    velto::test::Methods(*Main)->LoadOptions(options);
    velto::test::Methods(*Main)->SetMethod(options.Method);
    QVERIFY(previews.wait(5000));
  }
  // Runs the command and waits until its run has ended.
  void Run(QAction* command) {
    QSignalSpy runs(Main.get(), &TMain::RunFinished);
    command->trigger();
    QVERIFY(runs.count() == 1 || runs.wait(5000));
  }
  // Closes the progress window with the choice and waits for the re-added paths.
  void CloseProgress(int choice) {
    QPointer<TProgress> progress = velto::test::Progress();
    QVERIFY(progress);
    // A run goes in slices: the window closes only once the run has ended.
    QTRY_VERIFY(progress->Done());
    velto::test::Child<QComboBox>(*progress, "AddFiles")->setCurrentIndex(choice);
    QSignalSpy batch(Main.get(), &TMain::BatchFinished);
    velto::test::Button(*progress, "OkButton")->click();
    if (choice != 0) QVERIFY(batch.wait(5000));
    QTRY_VERIFY(progress.isNull());
  }

  std::unique_ptr<TMain> Main;
};

}  // namespace

class RunningTest : public QObject {
  Q_OBJECT

 private slots:
  void init() { m_home = std::make_unique<velto::test::PrivateHome>(); }
  void cleanup() { m_home.reset(); }

  void tenEntriesWithTwoFailuresAndAWarning() {
    velto::test::TempTree tree;
    std::vector<std::string> files;
    for (int i = 0; i < 9; ++i) {
      const std::string name = "f" + std::to_string(i);
      files.push_back(tree.File(name + ".mp3", Mp3WithTitle("T")));
    }
    files.push_back(tree.File("f9.mp3", "no tag"));  // the warning: no ID3 tag, still renamed
    tree.File("T_f0.mp3");                           // two names already taken
    tree.File("T_f1.mp3");
    RunAnswerer answerer;
    Window w;
    w.Add(files);
    RenameSettings options;
    options.Pattern = "<ID3 Title>_<Name>.<Ext>";
    w.Preview(options);
    QCOMPARE(velto::test::StatusText(*w.Main, 1), QStringLiteral("3 Errors"));

    w.Run(velto::test::Action(*w.Main, "StartRenaming"));
    QCOMPARE(answerer.Texts.size(), 1);  // the "Errors found" question
    TProgress* progress = velto::test::Progress();
    QVERIFY(progress != nullptr);
    QVERIFY(!w.Main->isEnabled());
    QCOMPARE(velto::test::LabelText(*progress, "Status0"), QStringLiteral("Total Files: 10"));
    QCOMPARE(velto::test::LabelText(*progress, "Status1"), QStringLiteral("Renamed Files: 8"));
    QCOMPARE(velto::test::LabelText(*progress, "Status2"), QStringLiteral("Total Errors: 3"));
    QCOMPARE(velto::test::Child<QTreeWidget>(*progress, "ErrorList")->topLevelItemCount(), 3);
    QCOMPARE(velto::test::Child<QTreeWidget>(*progress, "ErrorList")->topLevelItem(0)->text(2),
             QStringLiteral("105"));
    QCOMPARE(velto::test::Child<QTreeWidget>(*progress, "ErrorList")->topLevelItem(2)->text(2),
             QStringLiteral("112"));
    QVERIFY(velto::test::FilesList(*w.Main).Entries.empty());
    QVERIFY(velto::test::Action(*w.Main, "Undo")->isEnabled());

    w.CloseProgress(1);
    std::vector<std::string> renamed;
    for (int i = 2; i < 10; ++i) renamed.push_back(tree.Path("T_f" + std::to_string(i) + ".mp3"));
    renamed.back() = tree.Path("_f9.mp3");
    QCOMPARE(Paths(velto::test::FilesList(*w.Main)), renamed);
    QVERIFY(w.Main->isEnabled());
    QCOMPARE(velto::settings::ReadProgressAddFiles(velto::ui::SettledSettings().Load()), 1);
  }

  // The error and status panels follow the list: a run that leaves the list empty leaves no
  // errors counted, with Auto Refresh on or off, and so does clearing the list.
  void theErrorCountGoesWithTheEntries() {
    for (const bool autoRefresh : {true, false}) {
      velto::test::TempTree tree;
      const std::vector<std::string> files = {tree.File("f0.txt"), tree.File("f1.txt")};
      tree.File("X_f0.txt");  // a name already taken
      RunAnswerer answerer;
      Window w;
      velto::test::Action(*w.Main, "AutoRefresh")->setChecked(autoRefresh);
      w.Add(files);
      RenameSettings options;
      options.Pattern = "X_<Name>.<Ext>";
      w.Preview(options);
      QCOMPARE(velto::test::StatusText(*w.Main, 1), QStringLiteral("1 Errors"));
      w.Run(velto::test::Action(*w.Main, "StartRenaming"));
      w.CloseProgress(0);
      QVERIFY(velto::test::FilesList(*w.Main).Entries.empty());
      QTRY_COMPARE(velto::test::StatusText(*w.Main, 1), QStringLiteral("0 Errors"));
      QCOMPARE(velto::test::StatusText(*w.Main, 2), QStringLiteral("Status: OK"));

      w.Add({tree.Path("X_f1.txt"), tree.File("X_X_f1.txt")});
      w.Preview(options);
      QCOMPARE(velto::test::StatusText(*w.Main, 1), QStringLiteral("1 Errors"));
      velto::test::ListControllerOf(*w.Main, velto::ui::kFilesTab).SetConfirmClear(false);
      velto::test::Action(*w.Main, "ClearList")->trigger();
      QTRY_COMPARE(velto::test::StatusText(*w.Main, 1), QStringLiteral("0 Errors"));
    }
  }

  // The window is disabled while it refreshes and while a run's progress window is open; the
  // box the user was typing in must have the keyboard focus again afterwards.
  void theFocusedControlGetsTheFocusBackAfterRefreshAndAfterARun() {
    velto::test::TempTree tree;
    RunAnswerer answerer;
    Window w;
    w.Add({tree.File("a.txt")});
    RenameSettings options;
    options.Method = velto::engine::MethodId::Replace;
    options.FindText = "a";
    options.ReplaceText = "b";
    w.Preview(options);
    w.Main->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w.Main.get()));
    auto* box = w.Main->findChild<QLineEdit*>(QStringLiteral("FindText"));
    box->setFocus();
    QCOMPARE(QApplication::focusWidget(), box);

    QSignalSpy analysed(w.Main.get(), &TMain::BatchFinished);
    QTest::keyClick(box, Qt::Key_F5);
    QVERIFY(analysed.count() == 1 || analysed.wait(5000));
    QTRY_COMPARE(QApplication::focusWidget(), box);

    w.Run(velto::test::Action(*w.Main, "StartRenaming"));
    w.CloseProgress(1);
    QCOMPARE(w.Main->focusWidget(), box);
  }

  // The whole job: a folder tree added through Add Directories, renamed with one name already
  // taken, the renamed files put back, and the run undone; the file in the way is never touched.
  void aFolderTreeIsRenamedPutBackAndUndone() {
    velto::test::TempTree tree;
    const std::string a = tree.File("docs/a.txt", "a");
    const std::string b = tree.File("docs/sub/b.txt", "b");
    const std::string c = tree.File("docs/sub/c.txt", "c");
    const std::string inTheWay = tree.File("docs/sub/c_v2.txt", "keep me");
    tree.File("docs/notes.md");
    RunAnswerer answerer;
    Window w;
    QSignalSpy batch(w.Main.get(), &TMain::BatchFinished);
    auto* fill = new QTimer;
    fill->setInterval(5);
    connect(fill, &QTimer::timeout, fill, [fill, &tree] {
      auto* dialog = qobject_cast<velto::ui::TAddDir*>(QApplication::activeModalWidget());
      if (dialog == nullptr) return;
      fill->deleteLater();
      fill->stop();
      velto::test::Child<velto::ui::FolderTree>(*dialog, "FolderTree")
          ->SetPath(QString::fromStdString(tree.Path("docs")));
      velto::test::Child<QLineEdit>(*dialog, "Mask")->setText(QStringLiteral("?.txt"));
      velto::test::Button(*dialog, "OkButton")->click();
    });
    fill->start();
    velto::test::Action(*w.Main, "AddDirectories")->trigger();
    QVERIFY(batch.count() == 1 || batch.wait(5000));
    QCOMPARE(Paths(velto::test::FilesList(*w.Main)), (std::vector<std::string>{a, b, c}));

    RenameSettings options;
    options.Pattern = "<Name>_v2.<Ext>";
    w.Preview(options);
    w.Run(velto::test::Action(*w.Main, "StartRenaming"));
    QCOMPARE(velto::test::LabelText(*velto::test::Progress(), "Status1"),
             QStringLiteral("Renamed Files: 2"));
    QCOMPARE(velto::test::Child<QTreeWidget>(*velto::test::Progress(), "ErrorList")
                 ->topLevelItem(0)
                 ->text(0),
             QString::fromStdString(c));
    w.CloseProgress(1);
    QCOMPARE(
        Paths(velto::test::FilesList(*w.Main)),
        (std::vector<std::string>{tree.Path("docs/a_v2.txt"), tree.Path("docs/sub/b_v2.txt")}));

    w.Run(velto::test::Action(*w.Main, "Undo"));
    w.CloseProgress(0);
    for (const std::string& path : {a, b, c}) QVERIFY(velto::platform::FileExists(path));
    QVERIFY(!velto::platform::FileExists(tree.Path("docs/a_v2.txt")));
    QCOMPARE(velto::platform::ReadFile(inTheWay).value_or(""), std::string("keep me"));
  }

  // a.txt renamed to b.txt, its progress window still open.
  static void RenameOneFile(Window& w, velto::test::TempTree& tree) {
    w.Add({tree.File("a.txt")});
    RenameSettings options;
    options.Pattern = "b.<Ext>";
    w.Preview(options);
    w.Run(velto::test::Action(*w.Main, "StartRenaming"));
  }

  void aProgressWindowLeftOpenAtExitKeepsItsChoice() {
    velto::test::TempTree tree;
    RunAnswerer answerer;
    Window w;
    RenameOneFile(w, tree);
    QPointer<TProgress> progress = velto::test::Progress();
    velto::test::Child<QComboBox>(*progress, "AddFiles")->setCurrentIndex(3);
    w.Main.reset();
    QVERIFY(progress.isNull());
    QCOMPARE(velto::settings::ReadProgressAddFiles(velto::ui::SettledSettings().Load()), 3);
  }

  // The choice is stored off the window's thread as the progress window closes; the exit
  // straight after it stores the window's own settings in the same file and keeps the choice.
  void anExitRightAfterTheProgressWindowClosesKeepsItsChoice() {
    velto::test::TempTree tree;
    RunAnswerer answerer;
    Window w;
    RenameOneFile(w, tree);
    TProgress* progress = velto::test::Progress();
    QTRY_VERIFY(progress->Done());
    // "Files that could not be renamed": there are none, so nothing is added before the exit.
    velto::test::Child<QComboBox>(*progress, "AddFiles")->setCurrentIndex(2);
    velto::test::Button(*progress, "OkButton")->click();
    QVERIFY(w.Main->close());
    const velto::settings::IniDocument ini = velto::ui::SettledSettings().Load();
    QCOMPARE(velto::settings::ReadProgressAddFiles(ini), 2);
    QVERIFY(ini.SectionExists("wndset-Main"));
  }

  void undoRestoresTheNamesAndASecondUndoRepeatsTheRun() {
    velto::test::TempTree tree;
    const std::string a = tree.File("a.txt");
    const std::string b = tree.File("b.txt");
    RunAnswerer answerer;
    Window w;
    w.Add({a, b});
    RenameSettings options;
    options.Pattern = "<Name>_x.<Ext>";
    w.Preview(options);
    w.Run(velto::test::Action(*w.Main, "StartRenaming"));
    w.CloseProgress(0);
    QVERIFY(velto::platform::FileExists(tree.Path("a_x.txt")));

    w.Run(velto::test::Action(*w.Main, "Undo"));
    QCOMPARE(answerer.Texts.value(0),
             QStringLiteral("You are about to undo your last renaming action.\n\nSure you want "
                            "to continue?"));
    QVERIFY(velto::platform::FileExists(a));
    QVERIFY(velto::platform::FileExists(b));
    QVERIFY(!velto::platform::FileExists(tree.Path("a_x.txt")));
    QCOMPARE(velto::test::LabelText(*velto::test::Progress(), "Status1"),
             QStringLiteral("Renamed Files: 2"));
    QVERIFY(velto::test::FilesList(*w.Main).Entries.empty());
    w.CloseProgress(0);

    w.Run(velto::test::Action(*w.Main, "Undo"));
    QVERIFY(velto::platform::FileExists(tree.Path("a_x.txt")));
    QVERIFY(velto::platform::FileExists(tree.Path("b_x.txt")));
    QVERIFY(!velto::platform::FileExists(a));
  }

  // A run on the Folders list undone from the Files tab: nothing there can take its paths, so
  // the Files list and the journal stay, the message names the list, and no preview text stays.
  void undoOnTheOtherTabKeepsTheListAndTheJournal() {
    velto::test::TempTree tree;
    const std::string folder = tree.Folder("old");
    const std::string file = tree.File("keep.txt");
    RunAnswerer answerer;
    Window w;
    w.Add({file});
    velto::test::SetActiveTab(*w.Main, velto::ui::kFoldersTab);
    w.Add({folder});
    RenameSettings options;
    options.Pattern = "new";
    w.Preview(options);
    w.Run(velto::test::Action(*w.Main, "StartRenaming"));
    w.CloseProgress(0);
    QVERIFY(velto::platform::DirExists(tree.Path("new")));

    velto::test::SetActiveTab(*w.Main, velto::ui::kFilesTab);
    QSignalSpy previews(w.Main.get(), &TMain::PreviewFinished);
    QVERIFY(previews.wait(5000));
    const QString status = velto::test::StatusText(*w.Main, 2);
    const qsizetype asked = answerer.Texts.size();
    velto::test::Action(*w.Main, "Undo")->trigger();
    QTRY_COMPARE(answerer.Texts.size(), asked + 2);
    QCOMPARE(answerer.Texts.last(),
             QStringLiteral("The last renaming was done on the Folders list.\n\nSwitch to the "
                            "Folders tab to undo it."));
    QTest::qWait(600);
    QCOMPARE(Paths(velto::test::FilesList(*w.Main)), std::vector<std::string>{file});
    QVERIFY(velto::journal::UndoFileExists());
    QVERIFY(velto::test::Progress() == nullptr);
    QCOMPARE(velto::test::StatusText(*w.Main, 2), status);

    velto::test::SetActiveTab(*w.Main, velto::ui::kFoldersTab);
    w.Run(velto::test::Action(*w.Main, "Undo"));
    QVERIFY(velto::platform::DirExists(folder));
    QCOMPARE(velto::test::StatusText(*w.Main, 2), status);
  }

  // A journal of more than a megabyte is read on a thread of its own. Closing the window during
  // the reading drops the undo: nothing is added or renamed afterwards.
  void closingTheWindowWhileALongJournalIsReadDropsTheUndo() {
    velto::test::TempTree tree;
    const std::string renamed = tree.File("b.txt");
    velto::journal::UndoJournal journal;
    journal.Record(tree.Path("a.txt"), renamed);
    const std::string longName(200, 'x');
    for (int i = 0; i < 3000; ++i) {
      journal.Record(tree.Path(longName + std::to_string(i)),
                     tree.Path(longName + "_" + std::to_string(i)));
    }
    RunAnswerer answerer;
    Window w;
    QCOMPARE(journal.Save(velto::journal::UndoFilePath()), 0);
    QVERIFY(QFileInfo(QString::fromStdString(velto::journal::UndoFilePath())).size() > 1 << 20);
    QSignalSpy batches(w.Main.get(), &TMain::BatchFinished);
    velto::test::Action(*w.Main, "Undo")->setEnabled(true);
    velto::test::Action(*w.Main, "Undo")->trigger();
    QVERIFY(w.Main->close());
    // Time for a reading left going to end and hand its undo over.
    QTest::qWait(200);
    QCOMPARE(batches.count(), 0);
    QVERIFY(velto::test::FilesList(*w.Main).Entries.empty());
    QVERIFY(velto::platform::FileExists(renamed));
    w.Main.reset();
  }

  // What a run killed after its first rename leaves: the record holds that rename and the
  // announcement of the next one, which never came. The next start offers to undo it.
  void aRunThatDidNotFinishIsOfferedForUndoAtStartUp() {
    velto::test::TempTree tree;
    const std::string a = tree.File("a.txt");
    const std::string b = tree.File("b.txt");
    {
      velto::journal::RunRecord record;
      QCOMPARE(record.Create(velto::journal::RunRecordPath(velto::journal::UndoFilePath())), 0);
      record.Announce(a, tree.Path("a2.txt"), false);
      QCOMPARE(rename(a.c_str(), tree.Path("a2.txt").c_str()), 0);
      record.Announce(b, tree.Path("b2.txt"), false);
    }
    RunAnswerer answerer;
    Window w;
    QTRY_VERIFY(velto::platform::FileExists(a));
    QCOMPARE(answerer.Texts.value(0),
             QStringLiteral("The last run was interrupted after 1 renames. Undo it?"));
    QVERIFY(!velto::platform::FileExists(tree.Path("a2.txt")));
    QVERIFY(velto::platform::FileExists(b));
    QTRY_VERIFY(velto::test::Progress() != nullptr);
    w.CloseProgress(0);
  }

  void undoWithoutAJournalSaysSo() {
    RunAnswerer answerer;
    Window w;
    velto::journal::DiscardUndoJournal();
    velto::test::Action(*w.Main, "Undo")->setEnabled(true);
    velto::test::Action(*w.Main, "Undo")->trigger();
    QCOMPARE(answerer.Texts.size(), 2);
    QCOMPARE(answerer.Texts.value(1), QStringLiteral("Error\n\nNo undo information found."));
    QVERIFY(velto::test::Progress() == nullptr);
  }

  void undoOfARunThatRenamedNothingLeavesTheListAlone() {
    velto::test::TempTree tree;
    const std::string a = tree.File("a.txt");
    RunAnswerer answerer;
    Window w;
    w.Add({a});
    RenameSettings options;
    options.Pattern = "a:b.<Ext>";  // refused by the checks
    w.Preview(options);
    w.Run(velto::test::Action(*w.Main, "StartRenaming"));
    w.CloseProgress(2);
    QVERIFY(velto::journal::UndoFileExists());
    QVERIFY(velto::test::Action(*w.Main, "Undo")->isEnabled());
    const qsizetype asked = answerer.Texts.size();
    velto::test::Action(*w.Main, "Undo")->trigger();
    QCOMPARE(answerer.Texts.size(), asked + 1);  // the question only
    QVERIFY(velto::test::Progress() == nullptr);
    QCOMPARE(Paths(velto::test::FilesList(*w.Main)), std::vector<std::string>{a});
  }

  void theAttributeRunChangesReadOnlyAndDiscardsTheJournal() {
    velto::test::TempTree tree;
    const std::string file = tree.File("a.txt");
    const std::string other = tree.File("b.txt");
    RunAnswerer answerer;
    Window w;
    w.Add({other});
    RenameSettings rename;
    rename.Pattern = "c.<Ext>";
    w.Preview(rename);
    w.Run(velto::test::Action(*w.Main, "StartRenaming"));
    w.CloseProgress(0);
    QVERIFY(velto::test::Action(*w.Main, "Undo")->isEnabled());

    w.Add({file});
    RenameSettings options;
    options.Method = velto::engine::MethodId::Attributes;
    options.ReadOnlyChoice = velto::engine::kAttribSet;
    w.Preview(options);
    QVERIFY(!velto::journal::UndoFileExists());
    QVERIFY(!velto::test::Action(*w.Main, "Undo")->isEnabled());
    w.Run(velto::test::Action(*w.Main, "StartRenaming"));
    struct stat facts {};
    QCOMPARE(stat(file.c_str(), &facts), 0);
    QCOMPARE(facts.st_mode & 0222, 0u);
    QCOMPARE(velto::test::LabelText(*velto::test::Progress(), "Status1"),
             QStringLiteral("Changed Files: 1"));
    QVERIFY(!velto::test::Child<QComboBox>(*velto::test::Progress(), "AddFiles")->isVisible());
    QVERIFY(!velto::test::Action(*w.Main, "Undo")->isEnabled());
    w.CloseProgress(0);
    chmod(file.c_str(), 0644);
  }

 private:
  std::unique_ptr<velto::test::PrivateHome> m_home;
};

QTEST_MAIN(RunningTest)
#include "running_test.moc"
