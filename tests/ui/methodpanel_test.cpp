// SPDX-License-Identifier: GPL-3.0-or-later
// The method panel on its own: the New Case separator's visibility, the numeric boxes' key
// filters and arrows, and that loading values reports no change.
#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include "ui/main/methodpanel.h"
#include "ui/widgets/updownedit.h"

using velto::ui::MethodPanel;
using velto::ui::UpDownEdit;

class MethodPanelTest : public QObject {
  Q_OBJECT

 private slots:
  void separatorShowsOnlyForTheEveryWordOptions() {
    MethodPanel panel;
    panel.show();
    QList<QRadioButton*> options = panel.findChildren<QRadioButton*>();
    QCOMPARE(options.size(), 7);
    QVERIFY(options[0]->isChecked());
    QSignalSpy changes(&panel, &MethodPanel::OptionChanged);
    const bool shown[] = {false, false, false, false, true, true, false};
    for (int mode = 0; mode < 7; ++mode) {
      options[mode]->click();
      QCOMPARE(!panel.findChild<QLineEdit*>(QStringLiteral("WordSeparator"))->isHidden(),
               shown[mode]);
    }
    QCOMPARE(changes.count(), 7);
  }

  // "All letters", "Write letters as plain ASCII" and "Regular expression": clear at first, a click
  // is a change like any check box's, and the options carry them both ways.
  void optionBoxesOfTheirOwn() {
    MethodPanel panel;
    const struct {
      const char* Name;
      bool velto::engine::RenameSettings::*Field;
    } boxes[] = {{"AllLetters", &velto::engine::RenameSettings::CaseAllLetters},
                 {"Transliterate", &velto::engine::RenameSettings::CaseTransliterate},
                 {"RegularExpression", &velto::engine::RenameSettings::ReplaceRegex}};
    for (const auto& b : boxes) {
      auto* box = panel.findChild<QCheckBox*>(QString::fromLatin1(b.Name));
      QVERIFY(box != nullptr);
      QVERIFY(!box->isChecked());
      QVERIFY(!(panel.Options().*b.Field));
      QSignalSpy changes(&panel, &MethodPanel::OptionChanged);
      box->click();
      QCOMPARE(changes.count(), 1);
      QVERIFY(panel.Options().*b.Field);
      velto::engine::RenameSettings loaded;
      panel.LoadOptions(loaded);
      QVERIFY(!box->isChecked());
      loaded.*b.Field = true;
      panel.LoadOptions(loaded);
      QVERIFY(box->isChecked());
    }
  }

  void theTextBoxMenuEnablesWhatCanAct() {
    MethodPanel panel;
    panel.show();
    auto* box = panel.findChild<QLineEdit*>(QStringLiteral("PatternBox"));
    box->setText(QStringLiteral("abc"));
    box->deselect();
    QApplication::clipboard()->clear();
    const auto menuStates = [box] {
      QStringList states;
      QTimer::singleShot(20, box, [&states] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (menu == nullptr) return;
        for (QAction* action : menu->actions())
          if (!action->isSeparator())
            states << action->text() + (action->isEnabled() ? QString() : QStringLiteral("!"));
        menu->close();
      });
      emit box->customContextMenuRequested(QPoint(2, 2));
      return states;
    };
    QCOMPARE(menuStates(), (QStringList{QStringLiteral("Insert &Tag"), QStringLiteral("&Undo!"),
                                        QStringLiteral("Cu&t!"), QStringLiteral("&Copy!"),
                                        QStringLiteral("&Paste!"), QStringLiteral("Select &All")}));
    QTest::keyClicks(box, QStringLiteral("d"));
    box->selectAll();
    QApplication::clipboard()->setText(QStringLiteral("x"));
    QCOMPARE(menuStates(), (QStringList{QStringLiteral("Insert &Tag"), QStringLiteral("&Undo"),
                                        QStringLiteral("Cu&t"), QStringLiteral("&Copy"),
                                        QStringLiteral("&Paste"), QStringLiteral("Select &All!")}));
  }

  void numericBoxesFilterKeysAsDesigned() {
    struct Case {
      const char* name;
      bool digitsOnly;
      const char* typed;
      const char* expected;
    };
    const Case cases[] = {
        {"Start ignores letters and punctuation", true, "a1.b2-", "12"},
        {"Length takes any text", false, "a1.", "a1."},
        {"at most three characters", true, "12345", "123"},
    };
    for (const Case& c : cases) {
      UpDownEdit box(1, 255, c.digitsOnly);
      box.Edit()->clear();
      QTest::keyClicks(box.Edit(), QString::fromLatin1(c.typed));
      QCOMPARE(box.Text(), QString::fromLatin1(c.expected));
    }
    UpDownEdit start(1, 255, true);
    start.SetText(QStringLiteral("12"));
    QTest::keyClick(start.Edit(), Qt::Key_Backspace);
    QCOMPARE(start.Text(), QStringLiteral("1"));
  }

  // A number box that holds no number makes its method change nothing: every page's boxes say
  // so, tinted and with a tool tip, until they hold a number again.
  void aNumberBoxWithoutANumberShowsItIsInvalid() {
    velto::ui::MethodPanel panel;
    for (const char* name : {"RemoveStart", "RemoveLength", "AddPosition"}) {
      auto* box = panel.findChild<UpDownEdit*>(QLatin1String(name));
      QVERIFY2(box != nullptr, name);
      const QColor valid = box->Edit()->palette().color(QPalette::Base);
      QVERIFY2(box->IsValid() && box->Edit()->toolTip().isEmpty(), name);
      for (const char* text : {"", "x"}) {
        box->SetText(QString::fromLatin1(text));
        QCOMPARE(box->IsValid(), false);
        QVERIFY2(!box->Edit()->toolTip().isEmpty(), name);
        QVERIFY2(box->Edit()->palette().color(QPalette::Base) != valid, name);
      }
      box->SetText(QStringLiteral("7"));
      QVERIFY2(box->IsValid() && box->Edit()->toolTip().isEmpty(), name);
      QCOMPARE(box->Edit()->palette().color(QPalette::Base), valid);
    }
  }

  void arrowsStayInTheirRange() {
    UpDownEdit box(1, 255, false);
    box.SetText(QStringLiteral("255"));
    box.StepBy(1);
    QCOMPARE(box.Text(), QStringLiteral("255"));
    box.SetText(QStringLiteral("1"));
    box.StepBy(-1);
    QCOMPARE(box.Text(), QStringLiteral("1"));
    box.SetText(QStringLiteral("abc"));  // steps from the last number the arrows knew
    box.StepBy(1);
    QCOMPARE(box.Text(), QStringLiteral("2"));
  }

  void loadingValuesReportsNoChangeAndKeepsAnUnknownCase() {
    MethodPanel panel;
    QSignalSpy changes(&panel, &MethodPanel::OptionChanged);
    QSignalSpy edits(&panel, &MethodPanel::PatternEdited);
    velto::engine::RenameSettings options;
    options.Pattern = "<Name>_x";
    options.CaseMode = 9;
    options.WordSeparators = " -_";
    options.RemoveStart = "7";
    options.NameList = "a\nb";
    options.SystemChoice = 2;
    panel.LoadOptions(options);
    QCOMPARE(changes.count(), 0);
    QCOMPARE(edits.count(), 0);
    const velto::engine::RenameSettings read = panel.Options();
    QCOMPARE(read.Pattern, std::string("<Name>_x"));
    QCOMPARE(read.CaseMode, 0);
    QCOMPARE(read.WordSeparators, std::string(" -_"));
    QCOMPARE(read.RemoveStart, std::string("7"));
    QCOMPARE(read.NameList, std::string("a\nb"));
    QCOMPARE(read.SystemChoice, 2);
  }
};

QTEST_MAIN(MethodPanelTest)
#include "methodpanel_test.moc"
