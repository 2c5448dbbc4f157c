// SPDX-License-Identifier: GPL-3.0-or-later
// The file info panel over real files: folders, pictures of Qt's and ImageMagick's formats,
// music files, and the Copy popup.
#include <QApplication>
#include <QClipboard>
#include <QColor>
#include <QContextMenuEvent>
#include <QImage>
#include <QMenu>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/entry.h"
#include "filelist/analysis.h"
#include "support/temptree.h"
#include "ui/support/qtext.h"
#include "ui/widgets/fileinfopanel.h"
#include "ui/widgets/picturebox.h"
#include "ui/widgets/valuelabel.h"

using velto::engine::FileEntry;
using velto::ui::FileInfoPanel;
using velto::ui::ValueLabel;

namespace {

bool Shell(const std::string& command) {
  return std::system((command + " >/dev/null 2>&1").c_str()) == 0;
}

bool HaveTool(const char* tool) {
  return Shell(std::string("command -v ") + tool);
}

}  // namespace

class FileInfoPanelTest : public QObject {
  Q_OBJECT

 private:
  velto::test::TempTree m_tree;

  FileEntry Analysed(const std::string& path, bool isFile = true) {
    velto::engine::EntryList list;
    list.IsFileList = isFile;
    list.Entries.push_back(velto::engine::MakeEntry(path, isFile, 0));
    velto::filelist::AnalyseList(list, {});
    return list.Entries.front();
  }

  // Shows the entry and waits until it is shown whole: a picture is decoded on a worker.
  static void Show(FileInfoPanel& panel, const FileEntry& entry) {
    QSignalSpy shown(&panel, &FileInfoPanel::EntryShown);
    panel.ShowFileInfo(&entry);
    QVERIFY(shown.count() == 1 || shown.wait(10000));
    QCOMPARE(shown.count(), 1);
  }

  static QString Value(FileInfoPanel& panel, const char* name) {
    auto* value = panel.findChild<ValueLabel*>(QString::fromLatin1(name));
    return value != nullptr ? value->Value() : QStringLiteral("<missing>");
  }
  static QString Title(FileInfoPanel& panel) {
    return panel.findChild<QLabel*>(QStringLiteral("FileInfoTitle"))->text();
  }
  static QString Page(FileInfoPanel& panel) {
    auto* pages = panel.findChild<QStackedWidget*>(QStringLiteral("FileInfoPages"));
    return pages->isHidden() ? QString() : pages->currentWidget()->objectName();
  }
  static QSize Drawn(FileInfoPanel& panel) {
    return panel.findChild<velto::ui::PictureBox*>(QStringLiteral("FileInfoPicture"))
        ->DrawnRect()
        .size();
  }

  // Writes a picture with ImageMagick; format names the output format when the extension
  // does not.
  std::string Picture(const std::string& name, const std::string& make,
                      const std::string& format = {}) {
    std::string path = m_tree.Path(name);
    std::size_t slash = name.rfind('/');
    if (slash != std::string::npos) m_tree.Folder(name.substr(0, slash));
    if (!Shell("convert-im6.q16 " + make + " '" + format + path + "'")) return {};
    return path;
  }

 private slots:
  void initTestCase() {
    if (!HaveTool("convert-im6.q16")) QSKIP("convert-im6.q16 is not installed");
  }

  void folderShowsItsCountsAndGreysWhatItHasNot() {
    FileInfoPanel panel;
    panel.resize(300, 260);
    panel.show();
    std::string empty = m_tree.Folder("empty");
    m_tree.File("full/a.txt", "a");
    m_tree.Folder("full/sub");
    for (auto [path, contains] : {std::pair{empty, "0 files, 0 folders"},
                                  std::pair{m_tree.Path("full"), "1 file, 1 folder"}}) {
      FileEntry folder = Analysed(path, false);
      Show(panel, folder);
      QCOMPARE(Title(panel), QStringLiteral("FileInfo - Folder"));
      QCOMPARE(Page(panel), QStringLiteral("Dir"));
      QCOMPARE(Value(panel, "FileInfoContains"), QString::fromLatin1(contains));
      QCOMPARE(Value(panel, "FileInfoSize"), QString());
      QVERIFY(!panel.findChild<ValueLabel*>(QStringLiteral("FileInfoSize"))->isEnabled());
      QVERIFY(!panel.findChild<ValueLabel*>(QStringLiteral("FileInfoDateModified"))->isEnabled());
      QCOMPARE(Value(panel, "FileInfoDirectory"), velto::ui::FromStd(m_tree.Root()));
      QVERIFY(!Value(panel, "FileInfoFiletype").isEmpty());
    }
  }

  void picturesShowTheirOwnSizeScaledToTheBox() {
    FileInfoPanel panel;
    panel.resize(300, 320);
    panel.show();
    struct Case {
      std::string Name;
      std::string Make;
      QString Dimensions;
      std::string Format = {};
    };
    const Case cases[] = {
        {"large.jpg", "-size 3000x2000 gradient:red-blue", QStringLiteral("3000x2000")},
        {"small.jpg", "-size 16x16 xc:red", QStringLiteral("16x16")},
        {"my.pictures/photo.jpg", "-size 40x30 xc:blue", QStringLiteral("40x30")},
        {"layers.psd", "-size 64x48 xc:red -size 8x8 xc:blue", QStringLiteral("64x48")},
        {"paint.pcx", "-size 33x21 gradient:red-blue", QStringLiteral("33x21")},
        {"irix.rgb", "-size 20x10 xc:green", QStringLiteral("20x10"), "SGI:"},
        {"web.webp", "-size 30x20 gradient:red-blue", QStringLiteral("30x20")},
        {"phone.heic", "-size 36x24 gradient:red-blue", QStringLiteral("36x24"), "HEIC:"},
        {"camera.HIF", "-size 36x24 xc:red", QStringLiteral("36x24"), "HEIC:"},
        {"photo.avif", "-size 24x16 gradient:red-blue", QStringLiteral("24x16")},
        {"cmyk.psd", "-size 20x10 xc:red -colorspace CMYK", QStringLiteral("20x10")},
    };
    for (const Case& c : cases) {
      std::string path = Picture(c.Name, c.Make, c.Format);
      QVERIFY2(!path.empty(), c.Name.c_str());
      FileEntry entry = Analysed(path);
      Show(panel, entry);
      QVERIFY2(Title(panel) == QStringLiteral("FileInfo - Image File"), c.Name.c_str());
      QCOMPARE(Page(panel), QStringLiteral("Img"));
      QCOMPARE(Value(panel, "FileInfoDimensions"), c.Dimensions);
      QSize box =
          panel.findChild<velto::ui::PictureBox*>(QStringLiteral("FileInfoPicture"))->size();
      QSize drawn = Drawn(panel);
      QVERIFY2(drawn.width() <= box.width() && drawn.height() <= box.height(), c.Name.c_str());
      if (c.Name == "small.jpg") QCOMPARE(drawn, QSize(16, 16));
      // libheif's pictures come out of ImageMagick as YCbCr, a Photoshop file may be CMYK: red
      // must still show as red.
      if (c.Name == "camera.HIF" || c.Name == "cmyk.psd") {
        const QImage& picture =
            panel.findChild<velto::ui::PictureBox*>(QStringLiteral("FileInfoPicture"))->Picture();
        const QColor centre = picture.pixelColor(picture.width() / 2, picture.height() / 2);
        QVERIFY2(centre.red() > 200 && centre.green() < 60 && centre.blue() < 60,
                 qPrintable(centre.name()));
      }
      if (c.Name == "large.jpg")
        QCOMPARE(drawn, QSize(3000, 2000).scaled(box, Qt::KeepAspectRatio));
    }
  }

  // The facts of a picture show at once and the picture when it has been decoded, off the
  // window's thread; a picture still decoding when the next entry is shown never lands.
  void thePictureFollowsTheFactsAndTheNextEntryCancelsIt() {
    FileInfoPanel panel;
    panel.resize(300, 320);
    panel.show();
    const std::string big = Picture("big.png", "-size 1600x1200 gradient:red-blue");
    const std::string small = Picture("small.png", "-size 20x10 xc:green");
    QVERIFY(!big.empty() && !small.empty());
    const FileEntry first = Analysed(big);
    const FileEntry second = Analysed(small);
    QSignalSpy shown(&panel, &FileInfoPanel::EntryShown);
    panel.ShowFileInfo(&first);
    QCOMPARE(Value(panel, "FileInfoFilename"), QStringLiteral("big.png"));
    QVERIFY(!Value(panel, "FileInfoSize").isEmpty());
    QVERIFY(panel.findChild<velto::ui::PictureBox*>()->Picture().isNull());
    QCOMPARE(shown.count(), 0);
    panel.ShowFileInfo(&second);
    QVERIFY(shown.wait(10000));
    QTest::qWait(300);  // time enough for the first picture to land, were it not dropped
    QCOMPARE(shown.count(), 1);
    QCOMPARE(Value(panel, "FileInfoFilename"), QStringLiteral("small.png"));
    QCOMPARE(Value(panel, "FileInfoDimensions"), QStringLiteral("20x10"));
    QCOMPARE(panel.findChild<velto::ui::PictureBox*>()->Picture().size(), QSize(20, 10));
    // Clearing the panel cancels a decode too.
    panel.ShowFileInfo(&first);
    panel.ShowFileInfo(nullptr);
    QTest::qWait(300);
    QCOMPARE(shown.count(), 1);
    QCOMPARE(Title(panel), QStringLiteral("FileInfo"));
    QVERIFY(panel.findChild<velto::ui::PictureBox*>()->Picture().isNull());
  }

  // The date and camera rows show only for a photo with those EXIF facts, and go again for the
  // next picture without them.
  void photosShowTheirExifDateAndCamera() {
    if (!HaveTool("exiftool")) QSKIP("exiftool is needed");
    FileInfoPanel panel;
    panel.resize(300, 320);
    panel.show();
    struct Case {
      const char* Name;
      const char* Tags;
      bool Taken;
      QString Camera;
    };
    const Case cases[] = {
        {"both.jpg", "-DateTimeOriginal='2024:07:15 14:30:05' -Make=Canon -Model='Canon EOS 5D'",
         true, QStringLiteral("Canon EOS 5D")},
        {"model.jpg", "-Model=X100", false, QStringLiteral("X100")},
        {"plain.jpg", "", false, QString()},
    };
    for (const Case& c : cases) {
      std::string path = Picture(c.Name, "-size 40x30 xc:blue");
      QVERIFY(!path.empty());
      if (*c.Tags != 0)
        QVERIFY(Shell(std::string("exiftool -overwrite_original ") + c.Tags + " '" + path + "'"));
      FileEntry entry = Analysed(path);
      Show(panel, entry);
      QCOMPARE(Page(panel), QStringLiteral("Img"));
      QCOMPARE(Value(panel, "FileInfoDimensions"), QStringLiteral("40x30"));
      auto* taken = panel.findChild<ValueLabel*>(QStringLiteral("FileInfoTaken"));
      auto* camera = panel.findChild<ValueLabel*>(QStringLiteral("FileInfoCamera"));
      QCOMPARE(taken->isVisible(), c.Taken);
      QCOMPARE(taken->Value(), c.Taken ? QStringLiteral("07/15/24 14:30:05") : QString());
      QCOMPARE(camera->isVisible(), !c.Camera.isEmpty());
      QCOMPARE(camera->Value(), c.Camera);
    }
  }

  // A picture the size reader refuses never reaches a decoder, and a file no library reads
  // (JPEG XL, whose size the list still shows) shows no page.
  void unreadablePicturesShowNoPage() {
    FileInfoPanel panel;
    panel.resize(300, 320);
    panel.show();
    std::string svg = m_tree.File(
        "script.pcx", "<svg xmlns='http://www.w3.org/2000/svg' width='10' height='10'/>");
    std::string text = m_tree.File("text.png", "not a picture");
    std::vector<std::string> paths = {svg, text};
    if (HaveTool("cjxl")) {
      const std::string png = Picture("source.png", "-size 12x8 xc:red");
      paths.push_back(m_tree.Path("photo.jxl"));
      QVERIFY(Shell("cjxl '" + png + "' '" + paths.back() + "'"));
      QCOMPARE(Analysed(paths.back()).ImgWidth, 12);
    }
    for (const std::string& path : paths) {
      FileEntry entry = Analysed(path);
      Show(panel, entry);
      QCOMPARE(Title(panel), QStringLiteral("FileInfo"));
      QCOMPARE(Page(panel), QString());
      QCOMPARE(Value(panel, "FileInfoDimensions"), QString());
    }
  }

  void musicShowsItsTagAndAPictureWinsOverATag() {
    if (!HaveTool("lame") || !HaveTool("id3v2")) QSKIP("lame and id3v2 are needed");
    FileInfoPanel panel;
    panel.resize(300, 320);
    panel.show();
    std::string raw = m_tree.File("silence.raw", std::string(8000, '\0'));
    std::string mp3 = m_tree.Path("song.mp3");
    QVERIFY(Shell("lame --silent -r -s 8 --bitwidth 16 -m m -b 8 '" + raw + "' '" + mp3 + "'"));
    QVERIFY(Shell("id3v2 -1 -t 'Song' -a 'Band' -A 'Record' -y 1999 -T 0 '" + mp3 + "'"));
    FileEntry song = Analysed(mp3);
    QVERIFY(song.HasID3);
    Show(panel, song);
    QCOMPARE(Title(panel), QStringLiteral("FileInfo - Music File"));
    QCOMPARE(Page(panel), QStringLiteral("ID3"));
    QCOMPARE(Value(panel, "FileInfoTitleValue"), QStringLiteral("Song"));
    QCOMPARE(Value(panel, "FileInfoArtist"), QStringLiteral("Band"));
    QCOMPARE(Value(panel, "FileInfoTrack"), QString());

    std::string tagged = Picture("tagged.jpg", "-size 12x9 xc:red");
    QVERIFY(Shell("id3v2 -1 -t 'Hidden' '" + tagged + "'"));
    FileEntry picture = Analysed(tagged);
    QVERIFY(picture.HasID3);
    Show(panel, picture);
    QCOMPARE(Title(panel), QStringLiteral("FileInfo - Image File"));
    QCOMPARE(Page(panel), QStringLiteral("Img"));
  }

  void nothingSelectedClearsAndGreysEverything() {
    FileInfoPanel panel;
    panel.show();
    FileEntry file = Analysed(m_tree.File("note.txt", "hello"));
    Show(panel, file);
    QCOMPARE(Value(panel, "FileInfoFilename"), QStringLiteral("note.txt"));
    panel.ShowFileInfo(nullptr);
    QCOMPARE(Title(panel), QStringLiteral("FileInfo"));
    QCOMPARE(Page(panel), QString());
    for (ValueLabel* value : panel.findChildren<ValueLabel*>()) {
      QCOMPARE(value->Value(), QString());
      if (value->objectName() == QStringLiteral("FileInfoFilename")) QVERIFY(!value->isEnabled());
    }
    QVERIFY(panel.ShownPath().empty());
  }

  // The popup copies the whole value, not the shortened text on screen, and is greyed on an
  // empty value.
  void copyTakesTheWholeValue() {
    FileInfoPanel panel;
    panel.resize(120, 200);
    panel.show();
    std::string deep = m_tree.File(
        "a folder with a long name/another folder with a long name/file with a long name.txt", "x");
    FileEntry file = Analysed(deep);
    Show(panel, file);
    auto* directory = panel.findChild<ValueLabel*>(QStringLiteral("FileInfoDirectory"));
    auto* empty = panel.findChild<ValueLabel*>(QStringLiteral("FileInfoDimensions"));
    auto popup = [](ValueLabel* value, bool click) {
      bool enabled = false;
      QTimer::singleShot(0, value, [&enabled, click] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (menu == nullptr) return;
        QAction* copy = menu->findChild<QAction*>(QStringLiteral("FileInfoCopy"));
        enabled = copy != nullptr && copy->isEnabled();
        if (click && enabled) copy->trigger();
        menu->close();
      });
      QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(2, 2),
                              value->mapToGlobal(QPoint(2, 2)));
      QApplication::sendEvent(value, &event);
      return enabled;
    };
    QApplication::clipboard()->clear();
    QVERIFY(popup(directory, true));
    QCOMPARE(QApplication::clipboard()->text(),
             velto::ui::FromStd(deep.substr(0, deep.rfind('/'))));
    QVERIFY(!popup(empty, false));
  }

  // Selection changes restart the delay, so that moving through a list loads the panel once.
  void theDelayShowsTheLastSelection() {
    FileInfoPanel panel;
    panel.show();
    FileEntry first = Analysed(m_tree.File("first.txt", "1"));
    FileEntry last = Analysed(m_tree.File("last.txt", "2"));
    const FileEntry* current = &first;
    int asked = 0;
    panel.SetEntrySource([&] {
      ++asked;
      return current;
    });
    for (int i = 0; i < 5; ++i) {
      current = i % 2 == 0 ? &first : &last;
      panel.SelectionChanged(current->FullPath);
      QTest::qWait(20);
    }
    QTRY_COMPARE(asked, 1);
    QCOMPARE(velto::ui::FromStd(panel.ShownPath()), velto::ui::FromStd(first.FullPath));
    panel.SelectionChanged(first.FullPath);
    QTest::qWait(150);
    QCOMPARE(asked, 1);
    panel.hide();
    panel.SelectionChanged(last.FullPath);
    QTest::qWait(150);
    QCOMPARE(asked, 1);
  }
};

QTEST_MAIN(FileInfoPanelTest)
#include "fileinfopanel_test.moc"
