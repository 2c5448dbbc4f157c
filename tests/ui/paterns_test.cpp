// SPDX-License-Identifier: GPL-3.0-or-later
// The Paterns dialog driven by keys and clicks: adding, editing, the Delete key's selection
// rule, the default button, OK and Cancel.
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "ui/dialogs/paterns.h"
#include "ui/main/mainwindow.h"
#include "uitestsupport.h"
#include "windowaccess.h"

using velto::ui::TPatern;

class PaternsTest : public QObject {
  Q_OBJECT

  velto::test::PrivateHome m_home;

  static QLineEdit* Field(TPatern& d) {
    return d.findChild<QLineEdit*>(QStringLiteral("SelectedPatern"));
  }
  static QListWidget* List(TPatern& d) {
    return d.findChild<QListWidget*>(QStringLiteral("AvaiviblePaterns"));
  }
  static QPushButton* Button(TPatern& d, const char* name) {
    return d.findChild<QPushButton*>(QString::fromLatin1(name));
  }
  static void ClickRow(TPatern& d, int row) {
    QListWidget* list = List(d);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->item(row)).center());
  }

 private slots:
  void opensWithThePatternAndNoRowSelected() {
    TPatern dialog({"A_<IncNr:1>", "B"}, "Prefix_<IncNr:1>.<Ext>");
    dialog.show();
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Paterns"));
    QCOMPARE(Field(dialog)->text(), QStringLiteral("Prefix_<IncNr:1>.<Ext>"));
    QCOMPARE(Button(dialog, "Add")->text(), QStringLiteral("&Add"));
    QTest::keyClick(&dialog, Qt::Key_Return);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(dialog.Patterns(), (std::vector<std::string>{"A_<IncNr:1>", "B"}));
    QVERIFY(!dialog.Picked().has_value());
  }

  // Enter in the field adds (the add button is the default there); the list then has the
  // focus, and Enter again closes with OK and takes the new pattern.
  void enterAddsThenEnterTakesIt() {
    TPatern dialog({"P1"}, "");
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    Field(dialog)->setFocus();
    QTest::keyClicks(Field(dialog), QStringLiteral("<Name>_x"));
    QVERIFY(Button(dialog, "Add")->isDefault());
    QTest::keyClick(Field(dialog), Qt::Key_Return);
    QCOMPARE(dialog.Patterns(), (std::vector<std::string>{"P1", "<Name>_x"}));
    QCOMPARE(List(dialog)->currentRow(), 1);
    QVERIFY(List(dialog)->hasFocus());
    QVERIFY(Button(dialog, "OK")->isDefault());
    QCOMPARE(Button(dialog, "Add")->text(), QStringLiteral("Edit"));
    QTest::keyClick(List(dialog), Qt::Key_Return);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(dialog.Picked().value_or(""), std::string("<Name>_x"));
  }

  void editReplacesTheRowAndNewStartsAgain() {
    TPatern dialog({"P1", "P2"}, "");
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    ClickRow(dialog, 1);
    QCOMPARE(Field(dialog)->text(), QStringLiteral("P2"));
    QCOMPARE(Button(dialog, "Add")->text(), QStringLiteral("Edit"));
    Field(dialog)->setText(QStringLiteral("P2 changed"));
    QTest::mouseClick(Button(dialog, "Add"), Qt::LeftButton);
    QCOMPARE(dialog.Patterns(), (std::vector<std::string>{"P1", "P2 changed"}));
    QTest::mouseClick(Button(dialog, "New"), Qt::LeftButton);
    QCOMPARE(Field(dialog)->text(), QString());
    QCOMPARE(Button(dialog, "Add")->text(), QStringLiteral("Add"));
    QVERIFY(List(dialog)->selectedItems().isEmpty());
    // An empty pattern is stored as it is.
    QTest::mouseClick(Button(dialog, "Add"), Qt::LeftButton);
    QCOMPARE(dialog.Patterns(), (std::vector<std::string>{"P1", "P2 changed", ""}));
    QTest::mouseClick(Button(dialog, "Cancel"), Qt::LeftButton);
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
  }

  // A row chosen with the keys fills the field and the caption as a click does, so Edit then
  // stores into that row and not into the last one clicked.
  void keysChooseARowAsAClickDoes() {
    TPatern dialog({"P1", "P2", "P3", "P4", "P5"}, "typed");
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    ClickRow(dialog, 0);
    const struct {
      Qt::Key Key;
      QString Then;
    } steps[] = {{Qt::Key_Down, QStringLiteral("P2")},     {Qt::Key_End, QStringLiteral("P5")},
                 {Qt::Key_Up, QStringLiteral("P4")},       {Qt::Key_Home, QStringLiteral("P1")},
                 {Qt::Key_PageDown, QStringLiteral("P5")}, {Qt::Key_PageUp, QStringLiteral("P1")}};
    for (const auto& step : steps) {
      QTest::keyClick(List(dialog), step.Key);
      QCOMPARE(Field(dialog)->text(), step.Then);
      QCOMPARE(Button(dialog, "Add")->text(), QStringLiteral("Edit"));
    }
    QTest::keyClick(List(dialog), Qt::Key_Down);
    Field(dialog)->setText(QStringLiteral("P2 by keys"));
    QTest::mouseClick(Button(dialog, "Add"), Qt::LeftButton);
    QCOMPARE(dialog.Patterns(), (std::vector<std::string>{"P1", "P2 by keys", "P3", "P4", "P5"}));
  }

  void deleteKeySelectsByTheRule() {
    const struct {
      int Selected;
      std::vector<std::string> Left;
      QString Then;  // empty: nothing selected
    } cases[] = {
        {1, {"P1", "P3", "P4"}, QStringLiteral("P1")},
        {2, {"P1", "P2", "P4"}, QStringLiteral("P4")},
        {3, {"P1", "P2", "P3"}, QString()},
    };
    for (const auto& c : cases) {
      TPatern dialog({"P1", "P2", "P3", "P4"}, "");
      dialog.show();
      QVERIFY(QTest::qWaitForWindowExposed(&dialog));
      ClickRow(dialog, c.Selected);
      QTest::keyClick(List(dialog), Qt::Key_Delete);
      QCOMPARE(dialog.Patterns(), c.Left);
      const QList<QListWidgetItem*> selected = List(dialog)->selectedItems();
      QCOMPARE(selected.isEmpty() ? QString() : selected.front()->text(), c.Then);
      QCOMPARE(Button(dialog, "Add")->text(),
               c.Then.isEmpty() ? QStringLiteral("Add") : QStringLiteral("Edit"));
    }
  }

  void doubleClickTakesTheRow() {
    TPatern dialog({"P1", "P2"}, "other");
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QListWidget* list = List(dialog);
    const QPoint at = list->visualItemRect(list->item(0)).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(dialog.Picked().value_or(""), std::string("P1"));
  }

  void tabFollowsTheLayoutAndMnemonicsDiffer() {
    TPatern dialog({"P1"}, "");
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    QCOMPARE(velto::test::TabWalk(Field(dialog)),
             (QStringList{QStringLiteral("SelectedPatern"), QStringLiteral("Add"),
                          QStringLiteral("New"), QStringLiteral("AvaiviblePaterns"),
                          QStringLiteral("OK"), QStringLiteral("Cancel")}));
    QStringList letters = velto::test::Mnemonics(dialog);
    letters.sort();
    QCOMPARE(letters.join(QString()), QStringLiteral("anps"));
  }

  // The "..." button beside the New Name field: OK writes the whole list back with CR LF and
  // sets the field only when a row was picked; Cancel writes nothing.
  void theButtonBesideThePatternOpensTheList() {
    const QString path = m_home.DataDir() + QStringLiteral("/paternlist.dat");
    const auto write = [&](const QByteArray& bytes) {
      QFile file(path);
      QVERIFY(file.open(QIODevice::WriteOnly));
      file.write(bytes);
    };
    const auto read = [&] {
      QFile file(path);
      return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    write("P1\nP2\n");
    velto::test::MessageBoxAnswerer answerer(QMessageBox::No);
    velto::ui::TMain window;
    window.show();
    QLineEdit* pattern = velto::test::PatternBox(window);
    pattern->setText(QStringLiteral("Prefix_<IncNr:1>.<Ext>"));
    auto* button = velto::test::Child<QAbstractButton>(window, "PatternListButton");

    QString shown;
    QSignalSpy help(&window, &velto::ui::TMain::HelpRequested);
    velto::test::WhenModal<TPatern>(&window, [&](TPatern& d) {
      shown = Field(d)->text();
      QTest::keyClick(&d, Qt::Key_F1);
      List(d)->setFocus();
      QTest::keyClick(List(d), Qt::Key_Return);
    });
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(shown, QStringLiteral("Prefix_<IncNr:1>.<Ext>"));
    QCOMPARE(help.count(), 1);
    QCOMPARE(help.at(0).at(0).toString(), QStringLiteral("method_newname"));
    QCOMPARE(read(), QByteArray("P1\r\nP2\r\n"));
    QCOMPARE(pattern->text(), QStringLiteral("Prefix_<IncNr:1>.<Ext>"));

    velto::test::WhenModal<TPatern>(&window, [&](TPatern& d) {
      Field(d)->setText(QStringLiteral("P3"));
      QTest::mouseClick(Button(d, "Add"), Qt::LeftButton);
      QTest::mouseClick(Button(d, "Cancel"), Qt::LeftButton);
    });
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(read(), QByteArray("P1\r\nP2\r\n"));

    velto::test::WhenModal<TPatern>(&window, [&](TPatern& d) {
      QListWidget* list = List(d);
      const QPoint at = list->visualItemRect(list->item(1)).center();
      QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
      QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
    });
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(pattern->text(), QStringLiteral("P2"));
  }

  void f1AsksForTheNewNameTopic() {
    TPatern dialog({}, "");
    dialog.show();
    QSignalSpy help(&dialog, &TPatern::HelpRequested);
    QTest::keyClick(&dialog, Qt::Key_F1);
    QCOMPARE(help.count(), 1);
    QCOMPARE(help.at(0).at(0).toString(), QStringLiteral("method_newname"));
  }
};

QTEST_MAIN(PaternsTest)
#include "paterns_test.moc"
