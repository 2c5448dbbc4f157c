// SPDX-License-Identifier: GPL-3.0-or-later
// The start-renaming summary: its rows per method and its two refusals.
#include <QPushButton>
#include <QScreen>
#include <QTreeWidget>
#include <QtTest>

#include "settings/inistore.h"
#include "ui/dialogs/prerenaming.h"
#include "uitestsupport.h"
#include "windowaccess.h"

using velto::engine::RenameSettings;
using velto::ui::SummaryRows;
using velto::ui::TPreRenaming;

namespace {

QStringList Flatten(const RenameSettings& settings, std::size_t files, int errors) {
  QStringList rows;
  for (const auto& row : SummaryRows(settings, files, errors))
    rows << (row.Label.isEmpty() && row.Value.isEmpty() ? QString() : row.Label + u' ' + row.Value);
  return rows;
}

}  // namespace

class PreRenamingTest : public QObject {
  Q_OBJECT

 private slots:
  void init() { m_home = std::make_unique<velto::test::PrivateHome>(); }
  void cleanup() { m_home.reset(); }

  void rowsPerMethod_data() {
    QTest::addColumn<int>("method");
    QTest::addColumn<int>("caseMode");
    QTest::addColumn<QStringList>("rows");
    const QString files = QStringLiteral("Files: 3");
    const QString errors = QStringLiteral("Errors: 1");
    QTest::newRow("List has no rows of its own and one empty row")
        << 3 << 0 << QStringList{QStringLiteral("Method: List"), QString(), files, errors};
    QTest::newRow("New Name shows the pattern")
        << 0 << 0
        << QStringList{QStringLiteral("Method: New Name"),
                       QString(),
                       QStringLiteral("Command: Prefix_<IncNr:1>.<Ext>"),
                       QString(),
                       files,
                       errors};
    QTest::newRow("Upper case has no separator row")
        << 1 << 1
        << QStringList{QStringLiteral("Method: New Case"),
                       QString(),
                       QStringLiteral("Command: Upper case"),
                       QStringLiteral("Apply To: Both"),
                       QString(),
                       files,
                       errors};
    QTest::newRow("a word option adds the separator before Apply To")
        << 1 << 5
        << QStringList{QStringLiteral("Method: New Case"),
                       QString(),
                       QStringLiteral("Command: Lower case first letter in every word"),
                       QStringLiteral("Word Seperator:  .,_-(|"),
                       QStringLiteral("Apply To: Both"),
                       QString(),
                       files,
                       errors};
    QTest::newRow("Remove") << 2 << 0
                            << QStringList{QStringLiteral("Method: Remove"),
                                           QString(),
                                           QStringLiteral("Start: 1"),
                                           QStringLiteral("Length: 1"),
                                           QStringLiteral("Ignore Extension: Yes"),
                                           QStringLiteral("Backwards: No"),
                                           QString(),
                                           files,
                                           errors};
    QTest::newRow("Attributes") << 6 << 0
                                << QStringList{QStringLiteral("Method: Attributes"),
                                               QString(),
                                               QStringLiteral("Archive: Set"),
                                               QStringLiteral("Read Only: UnSet"),
                                               QStringLiteral("Hidden: No Change"),
                                               QStringLiteral("System: No Change"),
                                               QString(),
                                               files,
                                               errors};
  }

  void rowsPerMethod() {
    QFETCH(int, method);
    QFETCH(int, caseMode);
    QFETCH(QStringList, rows);
    RenameSettings settings;
    settings.Method = velto::engine::MethodByStoredIndex(method)->Id;
    settings.CaseMode = caseMode;
    settings.ArchiveChoice = velto::engine::kAttribSet;
    settings.ReadOnlyChoice = velto::engine::kAttribUnset;
    QCOMPARE(Flatten(settings, 3, 1), rows);
  }

  void replaceAndAddRowsShowTheirOptions() {
    RenameSettings settings;
    settings.Method = velto::engine::MethodId::Replace;
    settings.FindText = "old";
    settings.ReplaceText = "new";
    settings.ReplaceCaseSensitive = true;
    QCOMPARE(Flatten(settings, 0, 0).mid(2, 4),
             (QStringList{
                 QStringLiteral("Text to be replaced: old"), QStringLiteral("Replace it with: new"),
                 QStringLiteral("Ignore Extension: No"), QStringLiteral("Case Sensitive: Yes")}));
    settings.Method = velto::engine::MethodId::Add;
    settings.AddText = "x";
    settings.AddPosition = "4";
    QCOMPARE(
        Flatten(settings, 0, 0).mid(2, 4),
        (QStringList{QStringLiteral("Add text: x"), QStringLiteral("Position: 4"),
                     QStringLiteral("Ignore Extension: Yes"), QStringLiteral("Backwards: No")}));
  }

  void aStoredSizeBeyondTheDesktopIsCutToIt() {
    velto::settings::IniStore((m_home->DataDir() + QStringLiteral("/settings.ini")).toStdString())
        .Edit([](velto::settings::IniDocument& ini) {
          ini.WriteInteger("wndset-PreRenaming", "W", 100000);
          ini.WriteInteger("wndset-PreRenaming", "H", 100000);
        });
    TPreRenaming dialog(RenameSettings{}, 2, 0);
    const QRect desktop = dialog.screen()->virtualGeometry();
    QVERIFY(dialog.width() <= desktop.width());
    QVERIFY(dialog.height() <= desktop.height());
  }

  void dialogListsTheRows() {
    TPreRenaming dialog(RenameSettings{}, 2, 0);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Start Renaming"));
    QVERIFY(velto::test::Child<QTreeWidget>(dialog, "SummaryList")->isHeaderHidden());
    QCOMPARE(velto::test::Child<QTreeWidget>(dialog, "SummaryList")->topLevelItemCount(), 6);
    QCOMPARE(velto::test::Child<QTreeWidget>(dialog, "SummaryList")->topLevelItem(4)->text(1),
             QStringLiteral("2"));
    QVERIFY(velto::test::Button(dialog, "RenameButton")->isDefault());
    QVERIFY(velto::test::Button(dialog, "RenameButton")->font().bold());
  }

  // A blank is the whole of one value and the end of another: both stay visible, the blank
  // inside a text stays a blank.
  void blanksAtTheEndsOfAValueAreShown() {
    RenameSettings settings;
    settings.Method = velto::engine::MethodId::Replace;
    settings.FindText = " ";
    settings.ReplaceText = "a b ";
    TPreRenaming dialog(settings, 1, 0);
    auto* list = velto::test::Child<QTreeWidget>(dialog, "SummaryList");
    QCOMPARE(list->topLevelItem(2)->text(1), QString(QChar(0x2423)));
    QCOMPARE(list->topLevelItem(3)->text(1), QStringLiteral("a b") + QChar(0x2423));
  }

  void renameWithoutErrorsClosesAtOnce() {
    velto::test::MessageBoxAnswerer answerer(QMessageBox::Ok);
    TPreRenaming dialog(RenameSettings{}, 3, 0);
    QTimer::singleShot(0, velto::test::Button(dialog, "RenameButton"), &QPushButton::click);
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    QVERIFY(answerer.Texts.isEmpty());
  }

  void anEmptyListIsRefusedAndTheDialogStays() {
    velto::test::MessageBoxAnswerer answerer(QMessageBox::Ok);
    TPreRenaming dialog(RenameSettings{}, 0, 0);
    dialog.show();
    velto::test::Button(dialog, "RenameButton")->click();
    QCOMPARE(answerer.Titles, QStringList{QStringLiteral("Error")});
    QCOMPARE(answerer.Texts.value(0),
             QStringLiteral("Error\n\nCannot start renaming because there are no files in the "
                            "list."));
    QVERIFY(dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
  }

  void errorsAskFirstAndCancelKeepsTheDialog() {
    {
      // The question is answered with its default button, which must be Cancel.
      QString text;
      QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
      QTimer poll;
      poll.setInterval(5);
      connect(&poll, &QTimer::timeout, this, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr || box->defaultButton() == nullptr) return;
        text = box->text();
        defaultButton = box->standardButton(box->defaultButton());
        box->defaultButton()->click();
      });
      poll.start();
      TPreRenaming dialog(RenameSettings{}, 3, 2);
      dialog.show();
      velto::test::Button(dialog, "RenameButton")->click();
      QCOMPARE(defaultButton, QMessageBox::Cancel);
      QVERIFY(text.startsWith(QStringLiteral("Errors found\n\n")));
      QVERIFY(text.endsWith(QStringLiteral("\n\nContinue renaming?")));
      QVERIFY(dialog.isVisible());
    }
    velto::test::MessageBoxAnswerer answerer(QMessageBox::Ok);
    TPreRenaming dialog(RenameSettings{}, 3, 2);
    QTimer::singleShot(0, velto::test::Button(dialog, "RenameButton"), &QPushButton::click);
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    QCOMPARE(answerer.Texts.size(), 1);
  }

 private:
  std::unique_ptr<velto::test::PrivateHome> m_home;
};

QTEST_MAIN(PreRenamingTest)
#include "prerenaming_test.moc"
