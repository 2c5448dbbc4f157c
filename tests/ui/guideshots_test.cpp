// SPDX-License-Identifier: GPL-3.0-or-later
// Draws the pictures of the user guide from the program's own windows. Runs only when
// VELTO_GUIDE_SHOTS names the folder to write them to (scripts/guide-shots does that); the
// windows show a made-up user's files under /tmp/velto-guide, so the pictures come out the same
// on every machine.
#include <QDir>
#include <QHeaderView>
#include <QImageWriter>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTreeWidget>
#include <QtTest>
#include <algorithm>

#include "settings/inistore.h"
#include "shotlanguage.h"
#include "support/temptree.h"
#include "ui/dialogs/about.h"
#include "ui/dialogs/adddir.h"
#include "ui/dialogs/manual.h"
#include "ui/dialogs/prerenaming.h"
#include "ui/dialogs/progress.h"
#include "ui/dialogs/userguide.h"
#include "ui/main/mainwindow.h"
#include "ui/main/methodpanel.h"
#include "ui/widgets/entrylistview.h"
#include "uitestsupport.h"
#include "windowaccess.h"

using velto::engine::RenameSettings;
using velto::ui::TMain;

namespace {

// The lowest edge of the panel's visible controls, so a page is shown without the empty space
// below its last control.
int ContentBottom(const QWidget& panel) {
  int bottom = 0;
  for (const QWidget* w : panel.findChildren<QWidget*>()) {
    if (!w->isVisibleTo(&panel) || !w->findChildren<QWidget*>().isEmpty()) continue;
    bottom = std::max(bottom, w->mapTo(&panel, QPoint(0, w->height())).y());
  }
  return bottom;
}

const QString kRoot = QStringLiteral("/tmp/velto-guide");
const QString kHome = kRoot + QStringLiteral("/ann");
const QString kRome = kHome + QStringLiteral("/Pictures/Rome");

void Touch(const QString& path) {
  QDir().mkpath(QFileInfo(path).path());
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly));
}

}  // namespace

class GuideShots : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    m_shots = qEnvironmentVariable("VELTO_GUIDE_SHOTS");
    if (m_shots.isEmpty()) QSKIP("VELTO_GUIDE_SHOTS is not set");
    QDir().mkpath(m_shots);
    velto::test::InstallShotLanguage();
    QDir(kRoot).removeRecursively();
    QDir().mkpath(kHome);
    qputenv("HOME", kHome.toUtf8());
    qputenv("XDG_CONFIG_HOME", (kRoot + QStringLiteral("/config")).toUtf8());
    qputenv("VELTO_DATA_DIR", (kRoot + QStringLiteral("/data")).toUtf8());
    QDir().mkpath(kRoot + QStringLiteral("/data"));
    // Not the first start: no question over the pictures.
    velto::settings::IniStore((kRoot + QStringLiteral("/data/registry.ini")).toStdString())
        .Edit([](velto::settings::IniDocument& store) {
          store.WriteString("Velto", "firsttime", "0");
        });
    for (int i = 12; i <= 23; ++i) Touch(kRome + QStringLiteral("/IMG_04%1.JPG").arg(i));
    Touch(kRome + QStringLiteral("/Rome_03.JPG"));
  }
  void cleanupTestCase() { QDir(kRoot).removeRecursively(); }

  void mainWindowAndMethodPages() {
    std::vector<std::string> paths;
    for (int i = 12; i <= 23; ++i)
      paths.push_back((kRome + QStringLiteral("/IMG_04%1.JPG").arg(i)).toStdString());
    TMain window(paths);
    QSignalSpy batches(&window, &TMain::BatchFinished);
    window.resize(670, 420);
    window.show();
    QTRY_COMPARE(batches.count(), 1);
    QSignalSpy previews(&window, &TMain::PreviewFinished);
    velto::test::PatternBox(window)->setText(QStringLiteral("Rome_<IncNr:1>.<Ext>"));
    QTRY_VERIFY(previews.count() >= 1);
    // The guide's page is narrower than the window's usual size: the columns that matter here
    // stay, the others step aside.
    QHeaderView* header = velto::test::View(window, velto::ui::kFilesTab)->header();
    for (int column = 0; column < header->count(); ++column) {
      const QString caption = header->model()->headerData(column, Qt::Horizontal).toString();
      header->setSectionHidden(column, caption == QStringLiteral("Extension") ||
                                           caption == QStringLiteral("Directory") ||
                                           caption == QStringLiteral("Size") ||
                                           caption == QStringLiteral("Date Created"));
    }
    QTest::qWait(50);
    Save(window, QStringLiteral("main-window"));

    RenameSettings examples;
    examples.Pattern = "Rome_<IncNr:1>.<Ext>";
    examples.CaseMode = velto::engine::kCaseUpperWords;
    examples.RemoveStart = "1";
    examples.RemoveLength = "4";
    examples.NameList = "Colosseum.jpg\nForum.jpg\nPantheon.jpg";
    examples.FindText = "IMG_";
    examples.ReplaceText = "Rome ";
    examples.AddText = "2004-";
    examples.ReadOnlyChoice = velto::engine::kAttribUnset;
    examples.HiddenChoice = velto::engine::kAttribUnset;
    velto::test::Methods(window)->LoadOptions(examples);
    for (const velto::engine::MethodInfo& method : velto::engine::Methods()) {
      velto::test::Methods(window)->SetMethod(method.Id);
      QTest::qWait(50);
      QWidget* panel = velto::test::Methods(window);
      // The guide's pictures are named after the method's page: "method_newcase" shows
      // "method-newcase.png".
      Save(*panel, QString::fromUtf8(method.HelpTopic).replace(QLatin1Char('_'), QLatin1Char('-')),
           QSize(panel->width(), std::min(ContentBottom(*panel) + 8, 330)));
    }
  }

  void addDirectory() {
    velto::settings::AddDirSettings start;
    start.Path = (kHome + QStringLiteral("/Pictures")).toStdString();
    start.Mask = "*.jpg;*.png";
    velto::ui::TAddDir dialog(false, start);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // The drives of the machine that draws the picture are no part of it.
    auto* tree = dialog.findChild<QTreeWidget*>();
    QVERIFY(tree != nullptr);
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
      QTreeWidgetItem* node = tree->topLevelItem(i);
      node->setHidden(node->text(0) != QStringLiteral("/") &&
                      node->text(0) != QStringLiteral("ann"));
    }
    QTest::qWait(50);
    Save(dialog, QStringLiteral("add-directory"));
  }

  void startRenamingAndProgress() {
    RenameSettings settings;
    settings.Pattern = "Rome_<IncNr:1>.<Ext>";
    velto::ui::TPreRenaming summary(settings, 12, 1);
    summary.show();
    QVERIFY(QTest::qWaitForWindowExposed(&summary));
    QTest::qWait(20);
    Save(summary, QStringLiteral("start-renaming"));

    velto::ui::TProgress progress(velto::ui::TProgress::RunKind::Rename, 0, nullptr);
    progress.setAttribute(Qt::WA_DeleteOnClose, false);
    progress.show();
    QVERIFY(QTest::qWaitForWindowExposed(&progress));
    progress.Begin(12);
    velto::engine::RunReport result;
    result.TotalFiles = 12;
    const std::string rome = kRome.toStdString();
    for (int i = 1; i <= 12; ++i)
      if (i != 3)
        result.SucceededPaths.push_back(rome + "/Rome_" + (i < 10 ? "0" : "") + std::to_string(i) +
                                        ".JPG");
    result.FailedPaths = {rome + "/IMG_0414.JPG"};
    result.AllPaths.resize(12);
    result.Failures = {{rome + "/IMG_0414.JPG", "Rome_03.JPG", 105, "File allready exists"}};
    result.ErrorCount = 1;
    progress.Finish(result);
    velto::test::Button(progress, "SeeErrors")->click();
    QTest::qWait(50);
    Save(progress, QStringLiteral("progress"));
  }

  // The guide on its New Name page, and the About box. With VELTO_SHOT_DIR set, more pages
  // go there for a person to look at.
  void guideAndAbout() {
    const QString help = kRoot + QStringLiteral("/help");
    QVERIFY(QProcess::execute(
                QStringLiteral("cp"),
                {QStringLiteral("-r"), QStringLiteral(VELTO_HELP_SOURCE_DIR), help}) == 0);
    const velto::ui::GuideFiles files{help, help + QStringLiteral("/menu.ini")};
    velto::ui::TManual* guide = velto::ui::ShowUserGuide(QStringLiteral("method_newname"), files);
    QVERIFY(guide != nullptr);
    guide->resize(960, 640);
    QVERIFY(QTest::qWaitForWindowExposed(guide));
    QTest::qWait(50);
    Save(*guide, QStringLiteral("user-guide"));
    const QString review = qEnvironmentVariable("VELTO_SHOT_DIR");
    if (!review.isEmpty()) {
      for (const QString& topic :
           {QStringLiteral("tags_default"), QStringLiteral("codes"), QStringLiteral("about"),
            QStringLiteral("method_newcase"), QStringLiteral("renaming")}) {
        velto::ui::ShowUserGuide(topic, files);
        QTest::qWait(200);
        SaveAsShown(*guide, review + QStringLiteral("/guide-") + topic + QStringLiteral(".png"));
      }
    }
    guide->close();

    velto::ui::TAbout about;
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    QTest::qWait(500);
    Save(about, QStringLiteral("about"));
    if (!review.isEmpty()) SaveAsShown(about, review + QStringLiteral("/about-box.png"));
  }

 private:
  // The window as the screen shows it, with the window manager's frame where there is one.
  static void SaveAsShown(QWidget& window, const QString& path) {
    const QRect frame = window.frameGeometry();
    QVERIFY(window.screen()
                ->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height())
                .save(path));
  }

  // Pictures of windows have few colours: a palette of 256 keeps them small and sharp.
  void Save(QWidget& widget, const QString& name, QSize size = {}) {
    QImage image = widget.grab(QRect(QPoint(), size.isValid() ? size : QSize(-1, -1))).toImage();
    image = image.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither | Qt::AvoidDither);
    QImageWriter writer(QDir(m_shots).filePath(name + QStringLiteral(".png")));
    writer.setQuality(0);
    QVERIFY2(writer.write(image), qPrintable(writer.errorString()));
  }

  QString m_shots;
};

QTEST_MAIN(GuideShots)
#include "guideshots_test.moc"
