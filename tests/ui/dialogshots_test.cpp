// SPDX-License-Identifier: GPL-3.0-or-later
// Saves pictures of the dialogs of adding and renaming, for a person to look at. Runs only when
// VELTO_SHOT_DIR names the folder to write them to.
#include <QDir>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include "engine/tagcatalogue.h"
#include "settings/columnsetstore.h"
#include "shotlanguage.h"
#include "ui/dialogs/adddir.h"
#include "ui/dialogs/customizecols.h"
#include "ui/dialogs/inserttagwnd.h"
#include "ui/dialogs/paterns.h"
#include "ui/dialogs/prerenaming.h"
#include "ui/dialogs/progress.h"
#include "ui/dialogs/progressadd.h"
#include "ui/dialogs/settingsdialog.h"
#include "windowaccess.h"

using velto::engine::RenameSettings;
using velto::ui::TProgress;

class DialogShots : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    m_shots = qEnvironmentVariable("VELTO_SHOT_DIR");
    if (m_shots.isEmpty()) QSKIP("VELTO_SHOT_DIR is not set");
    QDir().mkpath(m_shots);
    velto::test::InstallShotLanguage();
    qputenv("VELTO_DATA_DIR", m_home.filePath(QStringLiteral("data")).toUtf8());
    qputenv("HOME", m_home.path().toUtf8());
  }

  void summaries() {
    for (const velto::engine::MethodInfo& method : velto::engine::Methods()) {
      RenameSettings settings;
      settings.Method = method.Id;
      settings.CaseMode = velto::engine::kCaseUpperWords;
      settings.FindText = "IMG_";
      settings.ReplaceText = "Holiday ";
      settings.AddText = " (copy)";
      settings.ArchiveChoice = velto::engine::kAttribSet;
      velto::ui::TPreRenaming dialog(settings, 124,
                                     method.Id == velto::engine::MethodId::NewName ? 3 : 0);
      dialog.show();
      QVERIFY(QTest::qWaitForWindowExposed(&dialog));
      Save(dialog, QStringLiteral("summary-%1").arg(method.StoredIndex));
    }
  }

  void progressWindow() {
    TProgress window(TProgress::RunKind::Rename, 0, nullptr);
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.Begin(124);
    for (int i = 0; i < 47; ++i) {
      QTest::qWait(2);
      window.Step(static_cast<std::size_t>(124 - i - 1), i / 20);
    }
    QTest::qWait(60);
    window.Step(124 - 48, 2);
    Save(window, QStringLiteral("progress-running"));

    velto::engine::RunReport result;
    result.TotalFiles = 124;
    for (int i = 0; i < 121; ++i)
      result.SucceededPaths.push_back("/home/ann/x" + std::to_string(i));
    result.FailedPaths = {"/home/ann/Photos/IMG_4001.jpg", "/home/ann/Photos/IMG_4002.jpg"};
    result.AllPaths.resize(124);
    result.Failures = {
        {"/home/ann/Photos/IMG_4001.jpg", "Holiday 4001.jpg", 105, "File allready exists"},
        {"/home/ann/Photos/IMG_4002.jpg", "Holiday:4002.jpg", 102,
         "<>:\"/\\|* is not supported in filename"},
        {"/home/ann/Photos/IMG_4003.jpg", "Holiday 4003.jpg", 101, "Unknown Error",
         "Permission denied"},
        {"/home/ann/Photos/notes.txt", "Holiday notes.txt", 111, "Not valid image format"}};
    result.ErrorCount = 4;
    window.Finish(result);
    QTest::qWait(20);
    Save(window, QStringLiteral("progress-done-errors"));
    velto::test::Button(window, "SeeErrors")->click();
    QTest::qWait(20);
    Save(window, QStringLiteral("progress-error-page"));
  }

  void attributeProgressWindow() {
    TProgress window(TProgress::RunKind::Attributes, 0, nullptr);
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.Begin(12);
    velto::engine::RunReport result;
    result.TotalFiles = 12;
    result.SucceededPaths.resize(11);
    result.Failures = {{"/home/ann/notes/gone.txt", "-R--", 101, "Unknown Error"}};
    result.ErrorCount = 1;
    window.Finish(result);
    QTest::qWait(20);
    Save(window, QStringLiteral("progress-attributes"));
  }

  void pleaseWait() {
    velto::ui::TProgressAdd dialog(nullptr);
    dialog.ShowStage(QStringLiteral("Adding Files..."), 40);
    for (int i = 0; i < 17; ++i) dialog.Advance();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    Save(dialog, QStringLiteral("please-wait"));
  }

  void addDirectory() {
    for (bool picker : {false, true}) {
      velto::ui::TAddDir dialog(picker, {});
      dialog.show();
      QVERIFY(QTest::qWaitForWindowExposed(&dialog));
      QTest::qWait(20);
      Save(dialog,
           picker ? QStringLiteral("add-directory-picker") : QStringLiteral("add-directory"));
    }
  }

  void customizeColumns() {
    velto::settings::ColumnSetFiles store(true);
    store.SaveSet("Music", {"Name", "ID3 Artist", "ID3 Title", "ID3 Album"});
    store.SaveSet("photos", {"Name", "Dimensions", "Date Modified"});
    velto::ui::CustomizeCols dialog(
        true, {"Name", "Extension", "Directory", "Size", "Date Created", "NewName"}, store);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QTest::qWait(20);
    Save(dialog, QStringLiteral("customize-columns"));
  }

  void paterns() {
    velto::ui::TPatern dialog({"<Name>_<IncNr:001>.<Ext>", "IMG_<Year Created><Month Created>",
                               "<ID3 Artist> - <ID3 Title>.<Ext>"},
                              "Holiday <IncNr:1>.<Ext>");
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QTest::qWait(20);
    Save(dialog, QStringLiteral("paterns"));
  }

  void insertTag() {
    for (int category : {0, 4}) {
      velto::ui::InsertTagWnd window(velto::engine::TagCatalogue(), category);
      window.show();
      QVERIFY(QTest::qWaitForWindowExposed(&window));
      QTest::qWait(20);
      Save(window, QStringLiteral("insert-tag-%1").arg(category));
    }
  }

  void settingsDialog() {
    velto::ui::SettingsValues values;
    values.General.NaturalSort = true;
    velto::ui::TSettings dialog(values);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    Save(dialog, QStringLiteral("settings"));
  }

 private:
  void Save(QWidget& widget, const QString& name) {
    QVERIFY(widget.grab().save(QDir(m_shots).filePath(name + QStringLiteral(".png"))));
  }

  QTemporaryDir m_home;
  QString m_shots;
};

QTEST_MAIN(DialogShots)
#include "dialogshots_test.moc"
