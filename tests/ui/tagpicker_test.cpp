// SPDX-License-Identifier: GPL-3.0-or-later
// The tag picker, the Insert Tag window and the Settings dialog, driven by clicks and keys.
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include "engine/tagcatalogue.h"
#include "ui/dialogs/inserttagwnd.h"
#include "ui/dialogs/settingsdialog.h"
#include "ui/widgets/tagpicker.h"
#include "uitestsupport.h"

using velto::ui::InsertTagWnd;
using velto::ui::TagPicker;
using velto::ui::TSettings;

namespace {

QLabel* Link(QWidget& owner, const char* caption) {
  for (QLabel* label : owner.findChildren<QLabel*>()) {
    if (label->text() == QString::fromLatin1(caption)) return label;
  }
  return nullptr;
}

void Click(QWidget& owner, const char* caption) {
  QLabel* link = Link(owner, caption);
  QVERIFY2(link != nullptr, caption);
  QVERIFY2(link->isVisible(), caption);
  QTest::mouseClick(link, Qt::LeftButton);
}

}  // namespace

class TagPickerTest : public QObject {
  Q_OBJECT

  velto::test::PrivateHome m_home;

 private slots:
  void clickInsertsInFrontOfTheSelection() {
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* box = new QLineEdit;
    auto* picker = new TagPicker(velto::engine::TagCatalogue());
    layout->addWidget(box);
    layout->addWidget(picker);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    box->setText(QStringLiteral("Photo_"));
    Click(*picker, "<IncNr> - Incrementing numbers");
    QCOMPARE(box->text(), QStringLiteral("Photo_"));  // no target yet

    picker->SetTarget(box);
    QSignalSpy typed(box, &QLineEdit::textChanged);
    Click(*picker, "<IncNr> - Incrementing numbers");
    QCOMPARE(box->text(), QStringLiteral("Photo_<IncNr:1>"));
    QCOMPARE(box->cursorPosition(), box->text().size());
    QVERIFY(box->hasFocus());
    QCOMPARE(typed.count(), 1);

    box->setText(QStringLiteral("abcdef"));
    box->setSelection(2, 2);
    picker->SetCategory(2);
    Click(*picker, "<IMG Width> Image Width");
    QCOMPARE(box->text(), QStringLiteral("ab<IMG Width>cdef"));
    QCOMPARE(box->cursorPosition(), 13);
    QVERIFY(!box->hasSelectedText());
  }

  void categoriesFollowTheDropDownList() {
    TagPicker picker(velto::engine::TagCatalogue());
    picker.show();
    auto* list = picker.findChild<QComboBox*>(QStringLiteral("TagCategory"));
    QCOMPARE(list->count(), 7);
    QCOMPARE(list->itemText(4), QStringLiteral("Date/Time Created Tags"));
    QCOMPARE(list->itemText(6), QStringLiteral("EXIF Tags"));
    QSignalSpy changed(&picker, &TagPicker::CategoryChanged);
    list->setCurrentIndex(4);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(picker.HelpTopic(), QStringLiteral("tags_datetimecreated"));
    QVERIFY(Link(picker, "<Min Created>")->isVisible());
    QVERIFY(!Link(picker, "<Ext> - Extenstion")->isVisible());
    picker.SetCategory(6);
    QCOMPARE(picker.HelpTopic(), QStringLiteral("tags_exif"));
    QVERIFY(Link(picker, "<EXIF Year> - Year the photo was taken")->isVisible());
    picker.SetCategory(99);
    QCOMPARE(picker.Category(), 0);
  }

  void insertTagWindowServesItsBoxAndKeepsItsCategory() {
    QLineEdit replace;
    replace.show();
    auto* window = new InsertTagWnd(velto::engine::TagCatalogue(), 0);
    window->SetTarget(&replace);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QCOMPARE(window->windowTitle(), QStringLiteral("Insert Tag"));
    // A tool window with only a close box, kept above the others.
    const Qt::WindowFlags flags = window->windowFlags();
    QCOMPARE(flags & Qt::WindowType_Mask, Qt::Tool);
    QVERIFY(flags & Qt::WindowStaysOnTopHint);
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(!(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    // A caption cut at the window's edge can be read whole in its tip.
    const QLabel* perDir = Link(*window, "<IncNrDir> - Incrementing numbers per dir");
    QVERIFY(perDir != nullptr && perDir->width() < perDir->sizeHint().width());
    QCOMPARE(perDir->toolTip(), perDir->text());
    QVERIFY(window->testAttribute(Qt::WA_AlwaysShowToolTips));  // also while another is active
    Click(*window, "<Name> - File name without extension");
    Click(*window, "<Ext> - Extenstion");
    QCOMPARE(replace.text(), QStringLiteral("<Name><Ext>"));

    window->Picker()->SetCategory(4);
    QSignalSpy help(window, &InsertTagWnd::HelpRequested);
    QTest::keyClick(window, Qt::Key_F1);
    QCOMPARE(help.count(), 1);
    QCOMPARE(help.at(0).at(0).toString(), QStringLiteral("tags_datetimecreated"));
    QSignalSpy closing(window, &InsertTagWnd::Closing);
    QPointer<InsertTagWnd> alive(window);
    QTest::keyClick(window, Qt::Key_Escape);
    QCOMPARE(closing.count(), 1);
    QCOMPARE(closing.at(0).at(0).toInt(), 4);
    QTRY_VERIFY(alive.isNull());

    InsertTagWnd again(velto::engine::TagCatalogue(), 4);
    again.show();
    QCOMPARE(again.findChild<QComboBox*>(QStringLiteral("TagCategory"))->currentText(),
             QStringLiteral("Date/Time Created Tags"));
  }

  void settingsMapTheId3OrderBothWays() {
    const struct {
      int First, Second;
      QString Shown;
    } stored[] = {
        {1, 2, QStringLiteral("ID3v1, ID3v2")}, {2, 1, QStringLiteral("ID3v2, ID3v1")},
        {1, 0, QStringLiteral("ID3v1")},        {2, 7, QStringLiteral("ID3v2")},
        {0, 0, QStringLiteral("ID3v1, ID3v2")},
    };
    for (const auto& row : stored) {
      velto::ui::SettingsValues values;
      values.General.ID3First = row.First;
      values.General.ID3Second = row.Second;
      TSettings dialog(values);
      QCOMPARE(dialog.findChild<QComboBox*>(QStringLiteral("ID3Sequence"))->currentText(),
               row.Shown);
    }
    velto::ui::SettingsValues values;
    values.General.ID3First = 1;
    values.General.ID3Second = 2;
    TSettings dialog(values);
    dialog.findChild<QComboBox*>(QStringLiteral("ID3Sequence"))->setCurrentIndex(3);
    QCOMPARE(dialog.Values().General.ID3First, 2);
    QCOMPARE(dialog.Values().General.ID3Second, 0);
  }

  void replacementBoxRefusesForbiddenCharacters() {
    TSettings dialog(velto::ui::SettingsValues{});
    dialog.show();
    auto* box = dialog.findChild<QLineEdit*>(QStringLiteral("ReplaceChar"));
    QCOMPARE(box->text(), QStringLiteral("_"));
    box->setFocus();
    box->end(false);
    QTest::keyClicks(box, QStringLiteral(":*<>|\"/\\"));
    QCOMPARE(box->text(), QStringLiteral("_"));
    QTest::keyClick(box, Qt::Key_Backspace);
    QCOMPARE(box->text(), QString());
    QTest::keyClicks(box, QStringLiteral("-+"));
    QCOMPARE(box->text(), QStringLiteral("-"));
    QTest::keyClick(box, Qt::Key_Backspace);
    QCOMPARE(dialog.Values().General.ReplaceChar, std::string());
    // Pasted control characters are refused like typed ones.
    for (const QString& control :
         {QStringLiteral("\t"), QStringLiteral("\n"), QString(QChar(0x7f)), QString(QChar(0x1b))}) {
      QApplication::clipboard()->setText(control);
      box->paste();
      QCOMPARE(box->text(), QString());
    }
    QApplication::clipboard()->setText(QStringLiteral("#"));
    box->paste();
    QCOMPARE(box->text(), QStringLiteral("#"));
  }

  // "Natural sort", "Resolve chains and swaps", "Leave entries with missing facts unchanged"
  // "New names may name folders" and "Names may hold any character but /": off in a first
  // start, shown as given, and handed back as ticked, each alone.
  void optionBoxesOfTheirOwn() {
    using General = velto::settings::GeneralSettings;
    const struct {
      const char* Name;
      bool General::*Field;
    } boxes[] = {{"NaturalSort", &General::NaturalSort},
                 {"ResolveChains", &General::ResolveChains},
                 {"SkipMissing", &General::SkipMissing},
                 {"MakeFolders", &General::MakeFolders},
                 {"AnyCharacter", &General::AnyCharacter}};
    for (const auto& b : boxes) {
      TSettings first(velto::ui::SettingsValues{});
      QVERIFY(!first.findChild<QCheckBox*>(QString::fromLatin1(b.Name))->isChecked());
      velto::ui::SettingsValues values;
      for (const auto& other : boxes) values.General.*other.Field = true;
      TSettings dialog(values);
      auto* box = dialog.findChild<QCheckBox*>(QString::fromLatin1(b.Name));
      QVERIFY(box->isChecked());
      box->setChecked(false);
      const General back = dialog.Values().General;
      for (const auto& other : boxes) QCOMPARE(back.*other.Field, &other == &b ? false : true);
    }
  }

  // "Default" resets the controls only after Yes; Cancel afterwards leaves the caller nothing
  // to write.
  void defaultsAskFirstAndCancelKeepsEverything() {
    velto::ui::SettingsValues values;
    values.General.ID3First = 1;
    values.General.ID3Second = 0;
    values.General.FileInfoShow = false;
    values.General.ReplaceChar = "-";
    values.FolderMenu = true;
    values.General.OtherMusicTags = true;
    for (auto answer : {QMessageBox::No, QMessageBox::Yes}) {
      TSettings dialog(values);
      dialog.show();
      velto::test::MessageBoxAnswerer answerer(answer);
      QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("Default")), Qt::LeftButton);
      QCOMPARE(answerer.Texts.size(), 1);
      QCOMPARE(
          answerer.Texts.front(),
          QStringLiteral("This will revert all your changes to default settings.\n\nDo you want to "
                         "continue?"));
      const velto::ui::SettingsValues shown = dialog.Values();
      const bool reset = answer == QMessageBox::Yes;
      QCOMPARE(shown.General.ID3First, reset ? 2 : 1);
      QCOMPARE(shown.General.ID3Second, reset ? 1 : 0);
      QCOMPARE(shown.General.FileInfoShow, reset);
      QCOMPARE(shown.General.ReplaceChar, std::string(reset ? "_" : "-"));
      QCOMPARE(shown.FolderMenu, !reset);
      QCOMPARE(shown.General.OtherMusicTags, !reset);
      QTest::keyClick(&dialog, Qt::Key_Escape);
      QCOMPARE(dialog.result(), int(QDialog::Rejected));
    }
  }
};

QTEST_MAIN(TagPickerTest)
#include "tagpicker_test.moc"
