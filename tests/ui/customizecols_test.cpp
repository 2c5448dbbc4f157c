// SPDX-License-Identifier: GPL-3.0-or-later
// The Customize Columns dialog driven by keys and clicks over a real data folder: showing the
// present columns and the sets, the move buttons, the width box written at each key, Save with
// its name checks, Delete with its question, OK and Cancel.
#include <QClipboard>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "settings/columns.h"
#include "settings/columnsetstore.h"
#include "support/diskfull.h"
#include "ui/dialogs/customizecols.h"
#include "ui/widgets/headingband.h"
#include "uitestsupport.h"

using velto::test::ModalScript;
using velto::ui::CustomizeCols;

namespace {

const std::vector<std::string> kPresent = {"Name", "Extension", "Directory", "Size"};

QListWidget* Sets(CustomizeCols& d) {
  return d.findChild<QListWidget*>(QStringLiteral("ColumnSets"));
}
QListWidget* Columns(CustomizeCols& d) {
  return d.findChild<QListWidget*>(QStringLiteral("Columns"));
}
QLineEdit* Width(CustomizeCols& d) {
  return d.findChild<QLineEdit*>(QStringLiteral("ColumnsWidth"));
}
QPushButton* Button(CustomizeCols& d, const char* name) {
  return d.findChild<QPushButton*>(QString::fromLatin1(name));
}
void ClickRow(QListWidget* list, int row) {
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                    list->visualItemRect(list->item(row)).center());
}
QStringList Texts(QListWidget* list, bool tickedOnly = false) {
  QStringList texts;
  for (int i = 0; i < list->count(); ++i) {
    if (!tickedOnly || list->item(i)->checkState() == Qt::Checked)
      texts.append(list->item(i)->text());
  }
  return texts;
}
QString Current() {
  return QString::fromUtf8("\xC2\xAB current \xC2\xBB");
}

}  // namespace

class CustomizeColsTest : public QObject {
  Q_OBJECT

  std::unique_ptr<velto::test::PrivateHome> m_home;

  QString DataFile(const char* name) const {
    return m_home->DataDir() + QLatin1Char('/') + QString::fromLatin1(name);
  }
  void Write(const char* name, const QByteArray& bytes) const {
    QFile file(DataFile(name));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
  }
  QByteArray Read(const char* name) const {
    QFile file(DataFile(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
  }
  // The dialog in its window, shown and active so that keys reach it.
  static void Open(CustomizeCols& dialog) {
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
  }

 private slots:
  void init() {
    m_home = std::make_unique<velto::test::PrivateHome>();
    Write("columnsets.ini",
          "[zeta]\r\nColumn-0=Size\r\n[Alpha]\r\nColumn-0=ID3 Title\r\nColumn-1=Bogus\r\n"
          "Column-2=Name\r\n[beta]\r\nColumn-0=Name\r\n");
    Write("settings.ini", "[Main-Columns-Set]\r\nSize=70,right\r\nDirectory=abc,left\r\n");
  }

  void showsThePresentColumnsThenASet() {
    velto::settings::ColumnSetFiles store(true);
    CustomizeCols dialog(true, kPresent, store);
    Open(dialog);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Customize Columns"));
    QCOMPARE(dialog.findChild<velto::ui::HeadingBand*>()->Text(),
             QStringLiteral("Velto - Customize Columns"));
    QCOMPARE(Texts(Sets(dialog)), (QStringList{Current(), QStringLiteral("Alpha"),
                                               QStringLiteral("beta"), QStringLiteral("zeta")}));
    QCOMPARE(Sets(dialog)->currentRow(), 0);
    QVERIFY(!Button(dialog, "Delete")->isEnabled());
    QStringList columns = Texts(Columns(dialog));
    QCOMPARE(columns.size(), qsizetype(velto::settings::AllColumnNames(true).size()));
    QCOMPARE(columns.mid(0, 6),
             (QStringList{QStringLiteral("Name"), QStringLiteral("Extension"),
                          QStringLiteral("Directory"), QStringLiteral("Size"),
                          QStringLiteral("Attrib"), QStringLiteral("Date Created")}));
    QCOMPARE(Texts(Columns(dialog), true), columns.mid(0, 4));
    QCOMPARE(Columns(dialog)->currentRow(), 0);

    // A set shows its captions in its order, passing over one the list does not have.
    ClickRow(Sets(dialog), 1);
    QCOMPARE(Texts(Columns(dialog), true),
             (QStringList{QStringLiteral("ID3 Title"), QStringLiteral("Name")}));
    QCOMPARE(Texts(Columns(dialog)).mid(2, 2),
             (QStringList{QStringLiteral("Attrib"), QStringLiteral("Date Created")}));
    QVERIFY(Button(dialog, "Delete")->isEnabled());
    // The arrow keys show the set they move to.
    QTest::keyClick(Sets(dialog), Qt::Key_Down);
    QCOMPARE(Texts(Columns(dialog), true), QStringList{QStringLiteral("Name")});
    ClickRow(Sets(dialog), 0);
    QCOMPARE(Texts(Columns(dialog), true), columns.mid(0, 4));
    QVERIFY(!Button(dialog, "Delete")->isEnabled());
  }

  // "Name" keeps the first place and its tick; the others move with their ticks.
  void movesKeepTheFirstPlaceForName() {
    velto::settings::ColumnSetFiles store(true);
    CustomizeCols dialog(true, kPresent, store);
    Open(dialog);
    QListWidget* columns = Columns(dialog);
    const int last = columns->count() - 1;
    const struct {
      int Place;
      bool TopUp;
      bool DownBottom;
    } enabling[] = {{0, false, false}, {1, false, true}, {2, true, true}, {last, true, false}};
    for (const auto& c : enabling) {
      columns->scrollToItem(columns->item(c.Place));
      ClickRow(columns, c.Place);
      QCOMPARE(Button(dialog, "Top")->isEnabled(), c.TopUp);
      QCOMPARE(Button(dialog, "Up")->isEnabled(), c.TopUp);
      QCOMPARE(Button(dialog, "Down")->isEnabled(), c.DownBottom);
      QCOMPARE(Button(dialog, "Bottom")->isEnabled(), c.DownBottom);
    }
    columns->scrollToTop();
    ClickRow(columns, 3);  // "Size", ticked
    QTest::mouseClick(Button(dialog, "Top"), Qt::LeftButton);
    QCOMPARE(columns->currentRow(), 1);
    QVERIFY(columns->hasFocus());
    QTest::mouseClick(Button(dialog, "Bottom"), Qt::LeftButton);
    QCOMPARE(columns->currentRow(), last);
    QCOMPARE(columns->item(last)->text(), QStringLiteral("Size"));
    QCOMPARE(columns->item(last)->checkState(), Qt::Checked);
    QTest::mouseClick(Button(dialog, "Up"), Qt::LeftButton);
    QTest::mouseClick(Button(dialog, "Down"), Qt::LeftButton);
    QCOMPARE(columns->currentRow(), last);
    // Space unticks an entry, but not "Name".
    columns->setCurrentRow(0);
    QTest::keyClick(columns, Qt::Key_Space);
    QCOMPARE(columns->item(0)->checkState(), Qt::Checked);
    columns->setCurrentRow(1);
    QTest::keyClick(columns, Qt::Key_Space);
    QCOMPARE(columns->item(1)->checkState(), Qt::Unchecked);
    QTest::keyClick(columns, Qt::Key_Return);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    std::vector<std::string> ticked;
    for (const auto& choice : dialog.Choices()) {
      if (choice.Ticked) ticked.push_back(choice.Caption);
    }
    QCOMPARE(ticked, (std::vector<std::string>{"Name", "Directory", "Size"}));
  }

  // Each key release stores the width at once, keeping the alignment; keys other than digits
  // and Backspace are refused, and a stored width that is not a number leaves the box alone.
  void widthBoxStoresEachKey() {
    velto::settings::ColumnSetFiles store(true);
    CustomizeCols dialog(true, kPresent, store);
    Open(dialog);
    QListWidget* columns = Columns(dialog);
    QLineEdit* width = Width(dialog);
    ClickRow(columns, 3);  // "Size"
    QCOMPARE(width->text(), QStringLiteral("70"));
    ClickRow(columns, 2);  // "Directory", stored as "abc,left"
    QCOMPARE(width->text(), QStringLiteral("70"));
    ClickRow(columns, 3);
    width->setFocus();
    width->selectAll();
    QGuiApplication::clipboard()->setText(QStringLiteral("5"));
    QTest::keyClick(width, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(width, Qt::Key_Insert, Qt::ShiftModifier);
    QTest::keyClicks(width, QStringLiteral("9a- 8"));
    QTest::keyClick(width, Qt::Key_Backspace);
    QTest::keyClicks(width, QStringLiteral("5"));
    QCOMPARE(width->text(), QStringLiteral("95"));
    QCOMPARE(Read("settings.ini"),
             QByteArray("[Main-Columns-Set]\r\nSize=95,right\r\nDirectory=abc,left\r\n"));
    QTest::keyClicks(width, QStringLiteral("07"));
    QCOMPARE(width->text(), QStringLiteral("950"));
    // A caption without a width counts as 100 pixels, left-aligned.
    ClickRow(columns, 4);  // "Attrib"
    QCOMPARE(width->text(), QStringLiteral("100"));
    width->setFocus();
    QTest::keyClick(width, Qt::Key_Backspace);
    QCOMPARE(Read("settings.ini"), QByteArray("[Main-Columns-Set]\r\nSize=950,right\r\n"
                                              "Directory=abc,left\r\nAttrib=10,left\r\n"));
    QCOMPARE(width->contextMenuPolicy(), Qt::NoContextMenu);
    // Cancel keeps what the box wrote.
    QTest::keyClick(width, Qt::Key_Escape);
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QVERIFY(Read("settings.ini").contains("Attrib=10,left\r\n"));
  }

  // The name is asked again, filled in with the refused one, until it is valid and new or its
  // set may be overwritten.
  void saveAsksUntilTheNameIsTaken() {
    velto::settings::ColumnSetFiles store(true);
    CustomizeCols dialog(true, kPresent, store);
    Open(dialog);
    ModalScript script;
    script.Type(QStringLiteral("my set"))
        .Press(QMessageBox::Ok)
        .Type(QStringLiteral("[x]"))
        .Press(QMessageBox::Ok)
        .Type(QStringLiteral("BETA"))
        .Press(QMessageBox::No)
        .Type(QStringLiteral("My_Set-2"));
    QTest::mouseClick(Button(dialog, "Save"), Qt::LeftButton);
    QVERIFY(script.Done());
    QCOMPARE(script.Boxes.size(), 7);
    QCOMPARE(script.Boxes[0].Title, QStringLiteral("Save Column Set"));
    QCOMPARE(script.Boxes[0].Text, QStringLiteral("Type a name for the columnset."));
    QCOMPARE(script.Boxes[0].Filled, QString());
    QCOMPARE(script.Boxes[1].Title, QStringLiteral("Invalid Name"));
    QCOMPARE(script.Boxes[1].Text,
             QStringLiteral("Error\n\nmy set is not a valid name\n\nA Column Set Name may only "
                            "contain letters, numbers,- and _."));
    QCOMPARE(script.Boxes[2].Filled, QStringLiteral("my set"));
    QCOMPARE(script.Boxes[3].Title, QStringLiteral("Invalid Name"));
    QCOMPARE(script.Boxes[5].Title, QStringLiteral("Set already exists"));
    QCOMPARE(script.Boxes[5].Text,
             QStringLiteral("Set already exists\n\nDo you want to overwrite the set called BETA?"));
    QCOMPARE(script.Boxes[6].Filled, QStringLiteral("BETA"));
    const QByteArray sets =
        "[zeta]\r\nColumn-0=Size\r\n[Alpha]\r\nColumn-0=ID3 Title\r\nColumn-1=Bogus\r\n"
        "Column-2=Name\r\n[beta]\r\nColumn-0=Name\r\n";
    QCOMPARE(Read("columnsets.ini"), sets +
                                         "[My_Set-2]\r\nColumn-0=Name\r\nColumn-1=Extension"
                                         "\r\nColumn-2=Directory\r\nColumn-3=Size\r\n");
    QCOMPARE(Sets(dialog)->currentItem()->text(), QStringLiteral("My_Set-2"));
    QVERIFY(Button(dialog, "Delete")->isEnabled());

    // The selected set's name is offered; overwriting stores only the ticked entries.
    ClickRow(Sets(dialog), 2);  // "beta"
    ModalScript overwrite;
    overwrite.Type(QStringLiteral("beta")).Press(QMessageBox::Yes);
    Columns(dialog)->setCurrentRow(1);  // "Attrib"
    QTest::keyClick(Columns(dialog), Qt::Key_Space);
    QTest::mouseClick(Button(dialog, "Save"), Qt::LeftButton);
    QVERIFY(overwrite.Done());
    QCOMPARE(overwrite.Boxes[0].Filled, QStringLiteral("beta"));
    QCOMPARE(Read("columnsets.ini"),
             "[zeta]\r\nColumn-0=Size\r\n[Alpha]\r\nColumn-0=ID3 Title\r\nColumn-1=Bogus\r\n"
             "Column-2=Name\r\n[My_Set-2]\r\nColumn-0=Name\r\nColumn-1=Extension\r\n"
             "Column-2=Directory\r\nColumn-3=Size\r\n[beta]\r\nColumn-0=Name\r\n"
             "Column-1=Attrib\r\n");

    // Cancel and an empty name store nothing.
    const QByteArray before = Read("columnsets.ini");
    for (bool cancel : {true, false}) {
      ModalScript none;
      if (cancel)
        none.CancelInput();
      else
        none.Type(QString());
      QTest::mouseClick(Button(dialog, "Save"), Qt::LeftButton);
      QVERIFY(none.Done());
      QCOMPARE(Read("columnsets.ini"), before);
    }
  }

  // A set the disk refuses is reported; the sets file and the list stay as they were.
  void aRefusedSaveIsReported() {
    velto::settings::ColumnSetFiles store(true);
    CustomizeCols dialog(true, kPresent, store);
    Open(dialog);
    const QByteArray before = Read("columnsets.ini");
    ModalScript script;
    script.Type(QStringLiteral("full")).Press(QMessageBox::Ok);
    {
      const velto::test::DiskFull full;
      QTest::mouseClick(Button(dialog, "Save"), Qt::LeftButton);
    }
    QVERIFY(script.Done());
    QCOMPARE(script.Boxes[1].Text,
             QStringLiteral("Unable to write to ") + DataFile("columnsets.ini"));
    QCOMPARE(Read("columnsets.ini"), before);
    QVERIFY(!Texts(Sets(dialog)).contains(QStringLiteral("full")));
  }

  void deleteAsksFirst() {
    velto::settings::ColumnSetFiles store(true);
    CustomizeCols dialog(true, kPresent, store);
    Open(dialog);
    const QByteArray before = Read("columnsets.ini");
    ClickRow(Sets(dialog), 1);  // "Alpha"
    ModalScript no;
    no.Press(QMessageBox::No);
    QTest::mouseClick(Button(dialog, "Delete"), Qt::LeftButton);
    QVERIFY(no.Done());
    QCOMPARE(no.Boxes[0].Title, QStringLiteral("Delete Column Set"));
    QCOMPARE(no.Boxes[0].Text,
             QStringLiteral("Delete Column Set\n\nSure you want to delete the set called Alpha"));
    QCOMPARE(Read("columnsets.ini"), before);
    ModalScript yes;
    yes.Press(QMessageBox::Yes);
    QTest::mouseClick(Button(dialog, "Delete"), Qt::LeftButton);
    QVERIFY(yes.Done());
    QCOMPARE(Read("columnsets.ini"),
             QByteArray("[zeta]\r\nColumn-0=Size\r\n[beta]\r\nColumn-0=Name\r\n"));
    QCOMPARE(Texts(Sets(dialog)),
             (QStringList{Current(), QStringLiteral("beta"), QStringLiteral("zeta")}));
    QVERIFY(Sets(dialog)->selectedItems().isEmpty());
    QVERIFY(!Button(dialog, "Delete")->isEnabled());
    // The entries of the deleted set stay shown, and Tab into the sets list shows no other.
    QCOMPARE(Texts(Columns(dialog), true),
             (QStringList{QStringLiteral("ID3 Title"), QStringLiteral("Name")}));
    Sets(dialog)->setFocus(Qt::TabFocusReason);
    QCOMPARE(Texts(Columns(dialog), true),
             (QStringList{QStringLiteral("ID3 Title"), QStringLiteral("Name")}));
  }

  // Each list has its own sets file.
  void folderSetsStayWithTheFoldersList() {
    {
      velto::settings::ColumnSetFiles store(false);
      CustomizeCols dialog(false, {"Name", "Directory"}, store);
      Open(dialog);
      QCOMPARE(Texts(Columns(dialog)).size(), 8);
      QCOMPARE(Texts(Sets(dialog)), QStringList{Current()});
      ModalScript script;
      script.Type(QStringLiteral("dirs"));
      QTest::mouseClick(Button(dialog, "Save"), Qt::LeftButton);
      QVERIFY(script.Done());
      QCOMPARE(Read("columnsets-folders.ini"),
               QByteArray("[dirs]\nColumn-0=Name\nColumn-1=Directory\n"));
    }
    velto::settings::ColumnSetFiles store(true);
    CustomizeCols dialog(true, kPresent, store);
    QVERIFY(!Texts(Sets(dialog)).contains(QStringLiteral("dirs")));
  }

  void tabFollowsTheLayoutAndMnemonicsDiffer() {
    velto::settings::ColumnSetFiles store(true);
    CustomizeCols dialog(true, kPresent, store);
    Open(dialog);
    ClickRow(Sets(dialog), 1);
    ClickRow(Columns(dialog), 2);
    QCOMPARE(velto::test::TabWalk(Sets(dialog)),
             (QStringList{QStringLiteral("ColumnSets"), QStringLiteral("Save"),
                          QStringLiteral("Delete"), QStringLiteral("Columns"),
                          QStringLiteral("Top"), QStringLiteral("Up"), QStringLiteral("Down"),
                          QStringLiteral("Bottom"), QStringLiteral("ColumnsWidth"),
                          QStringLiteral("OK"), QStringLiteral("Cancel")}));
    QStringList letters = velto::test::Mnemonics(dialog);
    letters.sort();
    QCOMPARE(letters.join(QString()), QStringLiteral("bcdstuw"));
  }

  void f1AsksForTheColumnsTopic() {
    velto::settings::ColumnSetFiles store(true);
    CustomizeCols dialog(true, kPresent, store);
    Open(dialog);
    QSignalSpy help(&dialog, &CustomizeCols::HelpRequested);
    QTest::keyClick(Columns(dialog), Qt::Key_F1);
    QCOMPARE(help.count(), 1);
    QCOMPARE(help.at(0).at(0).toString(), QStringLiteral("columns"));
  }
};

QTEST_MAIN(CustomizeColsTest)
#include "customizecols_test.moc"
