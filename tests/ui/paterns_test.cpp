// The Paterns dialog driven by keys and clicks: adding, editing, the Delete key's selection
// rule, the default button, OK and Cancel.
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "ui/dialogs/paterns.h"
#include "uitestsupport.h"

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
