// SPDX-License-Identifier: GPL-3.0-or-later
// A write the system refuses at start or exit is reported and stops nothing else: the window
// still starts with the stored method, options and columns, and the exit still stores every
// other group of values, while the file that refused is left as it was.
#include <QComboBox>
#include <QDir>
#include <QtTest>

#include "platform/fs.h"
#include "settings/inistore.h"
#include "support/diskfull.h"
#include "ui/main/mainwindow.h"
#include "ui/main/methodpanel.h"
#include "uitestsupport.h"
#include "windowaccess.h"

using velto::ui::TMain;

namespace {

QStringList Captions(const velto::engine::EntryList& list) {
  QStringList captions;
  for (const auto& column : list.Columns) captions << QString::fromStdString(column.Caption);
  return captions;
}

}  // namespace

class RefusedWritesTest : public QObject {
  Q_OBJECT

 private slots:
  void init() { m_home = std::make_unique<velto::test::PrivateHome>(); }
  void cleanup() { m_home.reset(); }

  void anOlderFileStartsWithItsValuesWhenTheConversionCannotBeStored() {
    const std::string older =
        "[Velto]\nMethodIndex=2\n[Method-NewName]\nText=[filename]_[IncNr:1]\n"
        "[Method-Remove]\nStart=8\n[Main-Columns]\nColumn-0=Name\nColumn-1=Date\n";
    velto::platform::WriteFileAtomic(SettingsPath(), older);
    velto::test::MessageBoxAnswerer answerer(QMessageBox::Ok);
    {
      const velto::test::DiskFull full;
      TMain window;
      QCOMPARE(answerer.Texts.count(QStringLiteral("Unable to write to ") +
                                    QString::fromStdString(SettingsPath())),
               1);
      QVERIFY(velto::test::Methods(window)->Method() == velto::engine::MethodId::Remove);
      QCOMPARE(velto::test::Methods(window)->Options().Pattern, std::string("<name>_<IncNr:1>"));
      QCOMPARE(velto::test::Methods(window)->Options().RemoveStart, std::string("8"));
      QCOMPARE(Captions(velto::test::FilesList(window)),
               (QStringList{QStringLiteral("Name"), QStringLiteral("Date Created")}));
      QCOMPARE(Captions(velto::test::FoldersList(window)).size(), 6);
      QVERIFY(window.close());
    }
    QCOMPARE(velto::platform::ReadFile(SettingsPath()).value_or(""), older);
  }

  void eachGroupOfTheExitIsStoredWhateverAnotherOneRefused() {
    // The first-start flag cannot be stored: a folder stands where its file would be.
    QVERIFY(QDir().mkpath(m_home->DataDir() + QStringLiteral("/registry.ini")));
    velto::test::MessageBoxAnswerer answerer(QMessageBox::No);
    {
      TMain window;
      velto::test::Methods(window)->MethodList()->setCurrentIndex(4);
      QVERIFY(window.close());
    }
    QCOMPARE(answerer.Texts.last(), QStringLiteral("Unable to write to ") + m_home->DataDir() +
                                        QStringLiteral("/registry.ini"));
    const velto::settings::IniDocument ini = velto::settings::IniStore(SettingsPath()).Load();
    QCOMPARE(ini.ReadInteger("Velto", "MethodIndex", -1), 4);
    QVERIFY(ini.ValueExists("wndset-Main", "X"));
    QVERIFY(ini.ValueExists("Method-Remove", "Start"));
    QVERIFY(ini.SectionExists("Main-Columns-Folders"));
  }

  void anExitOnAFullDiskLeavesTheStoredFileWhole() {
    velto::test::MessageBoxAnswerer answerer(QMessageBox::No);
    {
      TMain window;
      QVERIFY(window.close());
    }
    const auto before = velto::platform::ReadFile(SettingsPath());
    QVERIFY(before && !before->empty());
    {
      TMain window;
      velto::test::Methods(window)->MethodList()->setCurrentIndex(5);
      const velto::test::DiskFull full;
      QVERIFY(window.close());
    }
    QCOMPARE(velto::platform::ReadFile(SettingsPath()), before);
    QCOMPARE(QDir(m_home->DataDir()).entryList(QDir::Files | QDir::Hidden),
             (QStringList{QStringLiteral("registry.ini"), QStringLiteral("settings.ini")}));
    QCOMPARE(answerer.Texts.count(QStringLiteral("Unable to write to ") +
                                  QString::fromStdString(SettingsPath())),
             1);
  }

 private:
  std::string SettingsPath() const {
    return (m_home->DataDir() + QStringLiteral("/settings.ini")).toStdString();
  }

  std::unique_ptr<velto::test::PrivateHome> m_home;
};

QTEST_MAIN(RefusedWritesTest)
#include "refusedwrites_test.moc"
