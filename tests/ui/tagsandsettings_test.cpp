// SPDX-License-Identifier: GPL-3.0-or-later
// The tag pickers and the Settings dialog inside the main window: the New Name page's picker and
// its category across a restart, the Insert Tag window opened from a text box's menu and
// following the box being edited, and the Settings dialog with what OK and Cancel leave in the
// file, the folder menus and the window.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>
#include <functional>

#include "platform/foldermenu.h"
#include "settings/settingsfile.h"
#include "settings/userstore.h"
#include "support/temptree.h"
#include "ui/dialogs/inserttagwnd.h"
#include "ui/dialogs/settingsdialog.h"
#include "ui/main/mainwindow.h"
#include "ui/widgets/tagpicker.h"
#include "uitestsupport.h"
#include "windowaccess.h"

using velto::ui::InsertTagWnd;
using velto::ui::TagPicker;
using velto::ui::TMain;
using velto::ui::TSettings;

namespace {

const int kReplaceMethod = velto::engine::MethodRow(velto::engine::MethodId::Replace);

QLabel* Link(QWidget& owner, const QString& caption) {
  for (QLabel* label : owner.findChildren<QLabel*>()) {
    if (label->text() == caption && label->isVisible()) return label;
  }
  return nullptr;
}

bool ClickTag(QWidget& owner, const char* caption) {
  QLabel* link = Link(owner, QString::fromLatin1(caption));
  if (link == nullptr) return false;
  QTest::mouseClick(link, Qt::LeftButton);
  return true;
}

TagPicker* NewNameTags(const TMain& window) {
  return velto::test::Child<TagPicker>(window, "NewNameTags");
}

InsertTagWnd* OpenInsertTag() {
  return velto::test::TopLevel<InsertTagWnd>();
}

// Chooses "Insert &Tag" in the box's context menu, as a right click and a click on it would.
void InsertTagFrom(QLineEdit* box) {
  QTimer::singleShot(0, box, [] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (menu == nullptr) return;
    for (QAction* item : menu->actions()) {
      if (item->text() == QStringLiteral("Insert &Tag")) menu->setActiveAction(item);
    }
    QTest::keyClick(menu, Qt::Key_Return);
  });
  emit box->customContextMenuRequested(QPoint(2, 2));
}

// Runs act on the Settings dialog once it shows; the toolbar's "Settings" waits for it to close.
void WithSettings(TMain& window, const std::function<void(TSettings&)>& act) {
  bool seen = false;
  QTimer poll;
  poll.setInterval(5);
  QObject::connect(&poll, &QTimer::timeout, &window, [&] {
    auto* dialog = qobject_cast<TSettings*>(QApplication::activeModalWidget());
    if (dialog == nullptr || seen) return;
    seen = true;
    // Keys go where a user's would only once the dialog has the focus; before that the main
    // window's own F1 would answer.
    QVERIFY(QTest::qWaitForWindowActive(dialog));
    act(*dialog);
  });
  poll.start();
  velto::test::Action(window, "Settings")->trigger();
  QVERIFY(seen);
}

std::string IniValue(const char* section, const char* key) {
  return velto::settings::OpenSettings().Load().ReadString(section, key, "<none>");
}

// An MP3 file whose ID3v2 tag names the title "Second" and whose ID3v1 tag names it "One:Two".
std::string TaggedSong(velto::test::TempTree& tree) {
  const std::string title = "Second";
  std::string frame = "TIT2";
  const auto size = static_cast<char>(title.size() + 1);
  frame += std::string{'\0', '\0', '\0', size, '\0', '\0', '\0'} + title;
  std::string v2 = std::string("ID3\x03\x00\x00", 6) +
                   std::string{'\0', '\0', '\0', static_cast<char>(frame.size())} + frame;
  std::string v1 = "TAG" + std::string("One:Two").append(23, '\0');
  v1.append(94, '\0');
  v1 += '\xff';
  return tree.File("song.mp3", v2 + std::string(64, '\0') + v1);
}

}  // namespace

class TagsAndSettingsTest : public QObject {
  Q_OBJECT

 private slots:
  // Not a first start, so no question comes before the window.
  void init() {
    m_home = std::make_unique<velto::test::PrivateHome>();
    velto::settings::IniStore store = velto::settings::OpenUserStore();
    velto::settings::MarkNotFirstTime(store);
  }
  void cleanup() { m_home.reset(); }

  // A tag goes in at the caret, or in front of a selection, which keeps its text; the caret
  // ends after the tag, the box has the focus, and the preview waits for the delay as after
  // typing.
  void newNamePickerInsertsIntoThePattern() {
    TMain window;
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QLineEdit* pattern = velto::test::PatternBox(window);
    TagPicker* tags = NewNameTags(window);
    QCOMPARE(tags->Target(), pattern);
    QVERIFY(tags->isVisible());
    QSignalSpy edited(velto::test::Methods(window), &velto::ui::MethodPanel::PatternEdited);

    pattern->setText(QStringLiteral("Photo_"));
    pattern->setCursorPosition(6);
    QVERIFY(ClickTag(*tags, "<IncNr> - Incrementing numbers"));
    QCOMPARE(pattern->text(), QStringLiteral("Photo_<IncNr:1>"));
    QCOMPARE(pattern->cursorPosition(), 15);
    QVERIFY(pattern->hasFocus());
    QVERIFY(edited.count() >= 1);

    pattern->setSelection(0, 5);
    tags->SetCategory(2);
    QVERIFY(ClickTag(*tags, "<IMG Width> Image Width"));
    QCOMPARE(pattern->text(), QStringLiteral("<IMG Width>Photo_<IncNr:1>"));
    QCOMPARE(pattern->cursorPosition(), 11);
    QVERIFY(!pattern->hasSelectedText());

    QSignalSpy help(&window, &TMain::HelpRequested);
    emit tags->HelpRequested(tags->HelpTopic());
    QCOMPARE(help.count(), 1);
    QCOMPARE(help.at(0).at(0).toString(), QStringLiteral("tags_image"));
  }

  void newNameCategoryIsKeptAcrossRestarts() {
    {
      TMain window;
      QCOMPARE(NewNameTags(window)->Category(), 0);
      NewNameTags(window)->SetCategory(3);
      window.close();
    }
    QCOMPARE(IniValue("Method-NewName", "TagPageIndex"), std::string("3"));
    TMain again;
    QCOMPARE(NewNameTags(again)->Category(), 3);
  }

  // Opened from "Replace it with:", the window serves that box for click after click, moves to
  // the box the user edits next, and stays the only one; the pattern box becomes its target
  // through its own menu only.
  void insertTagWindowFollowsTheEditedBox() {
    TMain window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    velto::test::Methods(window)->MethodList()->setCurrentIndex(kReplaceMethod);
    auto* find = velto::test::Child<QLineEdit>(window, "FindText");
    auto* replace = velto::test::Child<QLineEdit>(window, "ReplaceText");

    InsertTagFrom(replace);
    QTRY_VERIFY(OpenInsertTag() != nullptr);
    InsertTagWnd* tagWindow = OpenInsertTag();
    QVERIFY(QTest::qWaitForWindowExposed(tagWindow));
    QVERIFY(ClickTag(*tagWindow, "<Name> - File name without extension"));
    QVERIFY(ClickTag(*tagWindow, "<IncNr> - Incrementing numbers"));
    QCOMPARE(replace->text(), QStringLiteral("<Name><IncNr:1>"));

    find->setText(QStringLiteral("x"));
    QVERIFY(ClickTag(*tagWindow, "<Ext> - Extenstion"));
    QCOMPARE(find->text(), QStringLiteral("x<Ext>"));

    // The pattern keeps no claim on the window by being edited.
    velto::test::PatternBox(window)->setText(QStringLiteral("p"));
    QCOMPARE(tagWindow->Picker()->Target(), find);

    InsertTagFrom(replace);
    QTRY_COMPARE(tagWindow->Picker()->Target(), replace);
    int windows = 0;
    for (QWidget* top : QApplication::topLevelWidgets())
      windows += qobject_cast<InsertTagWnd*>(top) != nullptr && top->isVisible() ? 1 : 0;
    QCOMPARE(windows, 1);

    QPointer<InsertTagWnd> alive(tagWindow);
    velto::test::Methods(window)->MethodList()->setCurrentIndex(0);
    QTRY_VERIFY(alive.isNull());
  }

  // The category chosen in the window, and its place, are there when it opens again, also
  // after a restart; F1 asks the guide for the category's topic.
  void insertTagWindowKeepsItsCategory() {
    {
      TMain window;
      window.show();
      QVERIFY(QTest::qWaitForWindowExposed(&window));
      velto::test::Methods(window)->MethodList()->setCurrentIndex(kReplaceMethod);
      auto* replace = velto::test::Child<QLineEdit>(window, "ReplaceText");
      InsertTagFrom(replace);
      QTRY_VERIFY(OpenInsertTag() != nullptr);
      InsertTagWnd* tagWindow = OpenInsertTag();
      QVERIFY(QTest::qWaitForWindowExposed(tagWindow));
      tagWindow->findChild<QComboBox*>(QStringLiteral("TagCategory"))->setCurrentIndex(4);
      tagWindow->move(120, 90);
      QSignalSpy help(&window, &TMain::HelpRequested);
      QTest::keyClick(tagWindow, Qt::Key_F1);
      QCOMPARE(help.count(), 1);
      QCOMPARE(help.at(0).at(0).toString(), QStringLiteral("tags_datetimecreated"));
      QPointer<InsertTagWnd> alive(tagWindow);
      QTest::mouseClick(tagWindow->findChild<QPushButton*>(QStringLiteral("Close")),
                        Qt::LeftButton);
      QTRY_VERIFY(alive.isNull());
      QCOMPARE(IniValue("wndset-InsertTagWnd", "TagPageIndex"), std::string("4"));

      InsertTagFrom(replace);
      QTRY_VERIFY(OpenInsertTag() != nullptr);
      QCOMPARE(OpenInsertTag()->findChild<QComboBox*>(QStringLiteral("TagCategory"))->currentText(),
               QStringLiteral("Date/Time Created Tags"));
      OpenInsertTag()->Picker()->SetCategory(5);
      window.close();
    }
    // Closing the main window closes the Insert Tag window the proper way.
    QCOMPARE(IniValue("wndset-InsertTagWnd", "TagPageIndex"), std::string("5"));
    QCOMPARE(IniValue("wndset-InsertTagWnd", "X"), std::string("120"));
    // Its frame is fixed: the section keeps no size.
    QCOMPARE(IniValue("wndset-InsertTagWnd", "W"), std::string("<none>"));
  }

  // Ticking "Names may hold any character but /" checks the listed names again at once.
  void anyCharacterRechecksTheList() {
    velto::test::TempTree tree;
    QFile ini(m_home->DataDir() + QStringLiteral("/settings.ini"));
    QVERIFY(ini.open(QIODevice::WriteOnly));
    ini.write("[Method-NewName]\nText=12:30 <Name>.<Ext>\n");
    ini.close();
    TMain window({tree.File("call.txt")});
    QSignalSpy batches(&window, &TMain::BatchFinished);
    window.show();
    QTRY_COMPARE(batches.count(), 1);
    QTRY_COMPARE(velto::test::FilesList(window).Entries.front().ErrorCode, 102);
    WithSettings(window, [](TSettings& dialog) {
      dialog.findChild<QCheckBox*>(QStringLiteral("AnyCharacter"))->setChecked(true);
      QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("OK")), Qt::LeftButton);
    });
    QCOMPARE(IniValue("Velto", "AnyCharacter"), std::string("1"));
    QTRY_COMPARE(velto::test::FilesList(window).Entries.front().ErrorCode, 100);
    QCOMPARE(velto::test::FilesList(window).Entries.front().NewName, std::string("12:30 call.txt"));
  }

  // OK writes the general settings and the folder menus, and the window takes them at once:
  // the info panel, the ID3 order and the replacement character of the next analysis.
  void settingsOkReachTheFileAndTheWindow() {
    velto::test::TempTree tree;
    const std::string song = TaggedSong(tree);
    QFile ini(m_home->DataDir() + QStringLiteral("/settings.ini"));
    QVERIFY(ini.open(QIODevice::WriteOnly));
    ini.write("[Velto]\nID3-1st=1\nID3-2nd=2\n[Method-NewName]\nText=<ID3 Title>.<Ext>\n");
    ini.close();
    TMain window({song});
    QSignalSpy batches(&window, &TMain::BatchFinished);
    window.show();
    QTRY_COMPARE(batches.count(), 1);
    QTRY_COMPARE(velto::test::FilesList(window).Entries.front().NewName,
                 std::string("One_Two.mp3"));
    auto* infoPanel = velto::test::Child<QWidget>(window, "FileInfoPanel");
    QVERIFY(infoPanel->isVisible());

    WithSettings(window, [](TSettings& dialog) {
      auto* id3 = dialog.findChild<QComboBox*>(QStringLiteral("ID3Sequence"));
      QCOMPARE(id3->currentText(), QStringLiteral("ID3v1, ID3v2"));
      QVERIFY(!dialog.findChild<QCheckBox*>(QStringLiteral("DirectoryContextMenu"))->isChecked());
      id3->setCurrentIndex(2);  // "ID3v1"
      dialog.findChild<QCheckBox*>(QStringLiteral("ShowFileInfo"))->setChecked(false);
      auto* replaceChar = dialog.findChild<QLineEdit*>(QStringLiteral("ReplaceChar"));
      replaceChar->selectAll();
      QTest::keyClicks(replaceChar, QStringLiteral("*+"));
      QCOMPARE(replaceChar->text(), QStringLiteral("+"));
      dialog.findChild<QCheckBox*>(QStringLiteral("DirectoryContextMenu"))->setChecked(true);
      QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("OK")), Qt::LeftButton);
    });
    QCOMPARE(IniValue("Velto", "ID3-1st"), std::string("1"));
    QCOMPARE(IniValue("Velto", "ID3-2nd"), std::string("0"));
    QCOMPARE(IniValue("Velto", "ReplaceChar"), std::string("+"));
    QCOMPARE(IniValue("wndset-Main", "FileInfo-Show"), std::string("0"));
    QVERIFY(!infoPanel->isVisible());
    QVERIFY(velto::platform::FolderMenuInstalled());
    const velto::platform::FolderMenuFiles menus = velto::platform::FolderMenuPaths();
    QVERIFY(menus.Kde.rfind(m_home->Path().toStdString(), 0) == 0);
    QFile nemo(QString::fromStdString(menus.Nemo));
    QVERIFY(nemo.open(QIODevice::ReadOnly));
    QVERIFY(nemo.readAll().contains(QCoreApplication::applicationFilePath().toUtf8()));

    // With Auto Refresh on, OK reads the tags again with the new order and character.
    QTRY_COMPARE(batches.count(), 2);
    QTRY_COMPARE(velto::test::FilesList(window).Entries.front().NewName,
                 std::string("One+Two.mp3"));

    // The tick is read back from the file managers' folders; clearing it takes the menus out.
    WithSettings(window, [](TSettings& dialog) {
      auto* menu = dialog.findChild<QCheckBox*>(QStringLiteral("DirectoryContextMenu"));
      QVERIFY(menu->isChecked());
      QCOMPARE(dialog.findChild<QComboBox*>(QStringLiteral("ID3Sequence"))->currentText(),
               QStringLiteral("ID3v1"));
      menu->setChecked(false);
      dialog.findChild<QComboBox*>(QStringLiteral("ID3Sequence"))->setCurrentIndex(3);  // ID3v2
      QTest::keyClick(dialog.findChild<QLineEdit*>(QStringLiteral("ReplaceChar")),
                      Qt::Key_Backspace);
      dialog.findChild<QCheckBox*>(QStringLiteral("ShowFileInfo"))->setChecked(true);
      QTest::keyClick(&dialog, Qt::Key_Return);
    });
    QVERIFY(!velto::platform::FolderMenuInstalled());
    QVERIFY(!QFile::exists(QString::fromStdString(menus.Nemo)));
    QCOMPARE(IniValue("Velto", "ID3-1st"), std::string("2"));
    QCOMPARE(IniValue("Velto", "ID3-2nd"), std::string("0"));
    QCOMPARE(IniValue("Velto", "ReplaceChar"), std::string());
    QVERIFY(infoPanel->isVisible());
    QTRY_COMPARE(batches.count(), 3);
    QTRY_COMPARE(velto::test::FilesList(window).Entries.front().NewName, std::string("Second.mp3"));
  }

  // Cancel writes nothing, even after "Default" reset every control; the settings are read
  // again all the same, so a change made to the file meanwhile reaches the window.
  // A setting the passes read shows in the codes as soon as OK is pressed, with Auto Refresh on.
  void settingsOkPreviewsAgain() {
    velto::test::TempTree tree;
    const std::string a = tree.File("a.txt");
    const std::string b = tree.File("b.txt");
    TMain window({a, b});
    QSignalSpy batches(&window, &TMain::BatchFinished);
    window.show();
    QTRY_COMPARE(batches.count(), 1);
    velto::engine::RenameSettings swap;
    swap.Method = velto::engine::MethodId::List;
    swap.NameList = "b.txt\na.txt";
    velto::test::Methods(window)->LoadOptions(swap);
    velto::test::Methods(window)->SetMethod(swap.Method);
    const auto codes = [&window] {
      std::vector<int> found;
      for (const auto& entry : velto::test::FilesList(window).Entries)
        found.push_back(entry.ErrorCode);
      return found;
    };
    QTRY_VERIFY(codes() != (std::vector<int>{100, 100}));
    WithSettings(window, [](TSettings& dialog) {
      dialog.findChild<QCheckBox*>(QStringLiteral("ResolveChains"))->setChecked(true);
      QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("OK")), Qt::LeftButton);
    });
    QTRY_COMPARE(codes(), (std::vector<int>{100, 100}));
    QCOMPARE(velto::test::StatusText(window, 1), QStringLiteral("0 Errors"));
  }

  void settingsCancelWritesNothingButReadsAgain() {
    QFile ini(m_home->DataDir() + QStringLiteral("/settings.ini"));
    QVERIFY(ini.open(QIODevice::WriteOnly));
    ini.write("[Velto]\nID3-1st=1\nID3-2nd=0\nReplaceChar=-\n");
    ini.close();
    velto::platform::InstallFolderMenu("/usr/bin/velto");
    TMain window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto* infoPanel = velto::test::Child<QWidget>(window, "FileInfoPanel");
    QVERIFY(infoPanel->isVisible());

    QSignalSpy help(&window, &TMain::HelpRequested);
    WithSettings(window, [this](TSettings& dialog) {
      QTest::keyClick(&dialog, Qt::Key_F1);
      velto::test::MessageBoxAnswerer yes(QMessageBox::Yes);
      QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("Default")), Qt::LeftButton);
      QCOMPARE(yes.Texts.size(), 1);
      QCOMPARE(dialog.findChild<QComboBox*>(QStringLiteral("ID3Sequence"))->currentText(),
               QStringLiteral("ID3v2, ID3v1"));
      QVERIFY(!dialog.findChild<QCheckBox*>(QStringLiteral("DirectoryContextMenu"))->isChecked());
      // Meanwhile another instance hides the info panel.
      QFile file(m_home->DataDir() + QStringLiteral("/settings.ini"));
      QVERIFY(file.open(QIODevice::Append));
      file.write("[wndset-Main]\nFileInfo-Show=0\n");
      file.close();
      QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("Cancel")), Qt::LeftButton);
    });
    QCOMPARE(help.count(), 1);
    QCOMPARE(help.at(0).at(0).toString(), QStringLiteral("settings"));
    QCOMPARE(IniValue("Velto", "ID3-1st"), std::string("1"));
    QCOMPARE(IniValue("Velto", "ID3-2nd"), std::string("0"));
    QCOMPARE(IniValue("Velto", "ReplaceChar"), std::string("-"));
    QVERIFY(velto::platform::FolderMenuInstalled());
    QVERIFY(!infoPanel->isVisible());
  }

 private:
  std::unique_ptr<velto::test::PrivateHome> m_home;
};

QTEST_MAIN(TagsAndSettingsTest)
#include "tagsandsettings_test.moc"
