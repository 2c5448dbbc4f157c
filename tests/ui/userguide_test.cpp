// SPDX-License-Identifier: GPL-3.0-or-later
// The user guide window, F1 help and the About box.
#include <QFile>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTextBrowser>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QtTest>

#include "platform/fs.h"
#include "support/temptree.h"
#include "ui/dialogs/about.h"
#include "ui/dialogs/manual.h"
#include "ui/dialogs/userguide.h"
#include "ui/widgets/headingband.h"
#include "uitestsupport.h"

using velto::ui::GuideFiles;
using velto::ui::TManual;

namespace {

QString Q(const std::string& text) {
  return QString::fromStdString(text);
}

// A small guide: two top-level topics, the second a group of two pages, and a page that links
// to a topic and to a page outside the contents.
class GuideFixture {
 public:
  GuideFixture() {
    m_tree.File("help/menu.ini",
                "[about]\ntitle=About Velto\nfilename=about.html\n"
                "[tags]\ntitle=Tags\n"
                "[tags_id3]\ntitle=ID3 tags\nfilename=id3.html\nparent=tags\n"
                "[tags_default]\ntitle=Default tags\nfilename=default.html\nparent=Tags\n"
                "[gone]\ntitle=Missing page\nfilename=gone.html\nparent=about\n");
    m_tree.File("help/doc/about.html",
                "<p><a href=\"id3.html\">ID3</a> <a href=\"extra.html\">extra</a></p>");
    m_tree.File("help/doc/id3.html", "<p>id3 page</p>");
    m_tree.File("help/doc/default.html", "<p>default page</p>");
    m_tree.File("help/doc/extra.html", "<p>extra page</p>");
  }
  GuideFiles Files() const { return {Q(m_tree.Path("help")), Q(m_tree.Path("help/menu.ini"))}; }
  QString Doc(const char* name) const { return Q(m_tree.Path(std::string("help/doc/") + name)); }
  std::string Path(const char* relative) const { return m_tree.Path(relative); }

 private:
  velto::test::TempTree m_tree;
};

QString Shown(const TManual& guide) {
  return guide.findChild<QTextBrowser*>(QStringLiteral("guideView"))->source().toLocalFile();
}

TManual* OpenGuideWindow() {
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (auto* guide = qobject_cast<TManual*>(widget)) return guide;
  }
  return nullptr;
}

QString Heading(const TManual& guide) {
  return guide.findChild<velto::ui::HeadingBand*>()->Text();
}

QTreeWidget* Contents(const TManual& guide) {
  return guide.findChild<QTreeWidget*>(QStringLiteral("guideContents"));
}

QTreeWidgetItem* Item(const TManual& guide, const QString& title) {
  const auto found = Contents(guide)->findItems(title, Qt::MatchExactly | Qt::MatchRecursive);
  return found.value(0);
}

// Takes the files the desktop would be asked to open.
// Puts an xdg-open of its own first on PATH: it notes each file it is asked to open and ends
// with the given status, as the desktop's would when it has no program for the file.
class FakeOpener {
 public:
  explicit FakeOpener(int status) : m_path(qgetenv("PATH")) {
    m_tree.File("bin/xdg-open", "#!/bin/sh\necho \"$1\" >> " + m_tree.Path("opened") + "\nexit " +
                                    std::to_string(status) + "\n");
    QFile::setPermissions(Q(m_tree.Path("bin/xdg-open")),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("PATH", Q(m_tree.Path("bin")).toUtf8() + ':' + m_path);
  }
  ~FakeOpener() { qputenv("PATH", m_path); }
  FakeOpener(const FakeOpener&) = delete;
  FakeOpener& operator=(const FakeOpener&) = delete;
  QStringList Opened() const {
    QFile file(Q(m_tree.Path("opened")));
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  }

 private:
  velto::test::TempTree m_tree;
  QByteArray m_path;
};

}  // namespace

class UserGuideTest : public QObject {
  Q_OBJECT

 private slots:
  void init() { m_home = std::make_unique<velto::test::PrivateHome>(); }
  void cleanup() {
    for (QWidget* w : QApplication::topLevelWidgets()) delete w;
    m_home.reset();
  }

  void topicRequests_data() {
    QTest::addColumn<QString>("topic");
    QTest::addColumn<QString>("document");
    QTest::addColumn<QString>("heading");
    QTest::newRow("a topic by its name") << "tags_id3"
                                         << "id3.html"
                                         << "ID3 tags";
    QTest::newRow("letter case is ignored") << "About"
                                            << "about.html"
                                            << "About Velto";
    QTest::newRow("an unknown topic opens the first") << "nonesuch"
                                                      << "about.html"
                                                      << "About Velto";
    QTest::newRow("an empty name opens the first") << ""
                                                   << "about.html"
                                                   << "About Velto";
  }
  void topicRequests() {
    QFETCH(QString, topic);
    QFETCH(QString, document);
    QFETCH(QString, heading);
    GuideFixture fixture;
    TManual* guide = velto::ui::ShowUserGuide(topic, fixture.Files());
    QVERIFY(guide != nullptr);
    QCOMPARE(Shown(*guide), fixture.Doc(document.toUtf8().constData()));
    QCOMPARE(Heading(*guide), QStringLiteral("Velto - User Guide : ") + heading);
    QCOMPARE(Contents(*guide)->currentItem()->text(0), heading);
  }

  void oneWindowFollowsEveryRequestAndLink() {
    GuideFixture fixture;
    TManual* guide = velto::ui::ShowUserGuide(QStringLiteral("about"), fixture.Files());
    QCOMPARE(velto::ui::ShowUserGuide(QStringLiteral("tags_default"), fixture.Files()), guide);
    QCOMPARE(Shown(*guide), fixture.Doc("default.html"));
    // A group without a document and a topic whose document is missing leave the page alone.
    guide->OpenTopic(QStringLiteral("tags"));
    guide->OpenTopic(QStringLiteral("gone"));
    QCOMPARE(Shown(*guide), fixture.Doc("default.html"));

    auto* view = guide->findChild<QTextBrowser*>(QStringLiteral("guideView"));
    guide->OpenTopic(QStringLiteral("about"));
    view->setSource(QUrl::fromLocalFile(fixture.Doc("id3.html")));  // as a link click does
    QCOMPARE(Contents(*guide)->currentItem()->text(0), QStringLiteral("ID3 tags"));
    QCOMPARE(Heading(*guide), QStringLiteral("Velto - User Guide : ID3 tags"));
    view->setSource(QUrl::fromLocalFile(fixture.Doc("extra.html")));
    QCOMPARE(Shown(*guide), fixture.Doc("extra.html"));
    // A page outside the contents changes neither the heading nor the selection.
    QCOMPARE(Heading(*guide), QStringLiteral("Velto - User Guide : ID3 tags"));
    // Going back leads through the links followed to the topic they started from, and no
    // further: the topics opened before it by request are not in the history.
    view->backward();
    QCOMPARE(Shown(*guide), fixture.Doc("id3.html"));
    view->backward();
    QCOMPARE(Shown(*guide), fixture.Doc("about.html"));
    QVERIFY(!view->isBackwardAvailable());

    // Back on the page outside the contents, a click on the selected topic leads back to it.
    view->setSource(QUrl::fromLocalFile(fixture.Doc("extra.html")));
    QTreeWidgetItem* selected = Contents(*guide)->currentItem();
    QTest::mouseClick(Contents(*guide)->viewport(), Qt::LeftButton, {},
                      Contents(*guide)->visualItemRect(selected).center());
    QCOMPARE(Shown(*guide), fixture.Doc("about.html"));

    Contents(*guide)->setCurrentItem(Item(*guide, QStringLiteral("Default tags")));
    QCOMPARE(Shown(*guide), fixture.Doc("default.html"));
  }

  void childrenBeforeTheirParentGoUnderTheFirstTopic() {
    GuideFixture fixture;
    velto::test::TempTree other;
    other.File("help/menu.ini",
               "[first]\ntitle=First\nfilename=a.html\n"
               "[early]\ntitle=Early\nfilename=a.html\nparent=late\n"
               "[late]\ntitle=Late\nfilename=a.html\n");
    other.File("help/doc/a.html", "a");
    TManual* guide = velto::ui::ShowUserGuide(
        QString(), {Q(other.Path("help")), Q(other.Path("help/menu.ini"))});
    QCOMPARE(Contents(*guide)->topLevelItemCount(), 2);
    QCOMPARE(Item(*guide, QStringLiteral("Early"))->parent()->text(0), QStringLiteral("First"));
  }

  void collapsedBranchSurvivesReopening() {
    GuideFixture fixture;
    TManual* guide = velto::ui::ShowUserGuide(QStringLiteral("about"), fixture.Files());
    QVERIFY(Item(*guide, QStringLiteral("Tags"))->isExpanded());
    Item(*guide, QStringLiteral("Tags"))->setExpanded(false);
    QPointer<TManual> closing = guide;
    QTest::keyClick(guide, Qt::Key_Escape);
    QTRY_VERIFY(closing.isNull());
    const std::string menu = velto::platform::ReadFile(fixture.Path("help/menu.ini")).value_or("");
    QVERIFY2(menu.find("[tags]\ntitle=Tags\nclosed=1\n") != std::string::npos, menu.c_str());
    QVERIFY(menu.find("[about]\ntitle=About Velto\nfilename=about.html\nclosed=0\n") !=
            std::string::npos);

    guide = velto::ui::ShowUserGuide(QStringLiteral("about"), fixture.Files());
    QVERIFY(!Item(*guide, QStringLiteral("Tags"))->isExpanded());
    QVERIFY(Item(*guide, QStringLiteral("About Velto"))->isExpanded());
  }

  void aGuideThatCannotBeWrittenKeepsItsStatesApart() {
    GuideFixture fixture;
    const std::string before =
        velto::platform::ReadFile(fixture.Path("help/menu.ini")).value_or("");
    const GuideFiles files{fixture.Files().HelpFolder,
                           m_home->DataDir() + QStringLiteral("/help-menu.ini")};
    TManual* guide = velto::ui::ShowUserGuide(QStringLiteral("about"), files);
    Item(*guide, QStringLiteral("Tags"))->setExpanded(false);
    guide->close();
    QCOMPARE(velto::platform::ReadFile(fixture.Path("help/menu.ini")).value_or(""), before);
    guide = velto::ui::ShowUserGuide(QStringLiteral("about"), files);
    QVERIFY(!Item(*guide, QStringLiteral("Tags"))->isExpanded());
  }

  void noMenuGivesNoGuide() {
    velto::test::TempTree empty;
    QCOMPARE(velto::ui::ShowUserGuide(QStringLiteral("about"),
                                      {Q(empty.Root()), Q(empty.Path("menu.ini"))}),
             nullptr);
  }

  void f1OpensTheTopicNearestTheFocus() {
    GuideFixture fixture;
    QWidget window;
    auto* page = new QWidget(&window);
    auto* plain = new QLineEdit(&window);
    auto* onPage = new QLineEdit(page);
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(plain);
    layout->addWidget(page);
    page->setProperty("helpTopic", QStringLiteral("tags_id3"));
    velto::ui::InstallHelpKey(&window, QStringLiteral("tags_default"));
    QCOMPARE(velto::ui::HelpTopicFor(&window, onPage), QStringLiteral("tags_id3"));
    QCOMPARE(velto::ui::HelpTopicFor(&window, plain), QStringLiteral("tags_default"));
    QCOMPARE(velto::ui::HelpTopicFor(&window, nullptr), QStringLiteral("tags_default"));
  }

  void versionLogOpensTheFirstFoundOrSaysSo() {
    velto::test::TempTree tree;
    const std::vector<std::string> places = {
        tree.Path("versions.txt"), tree.Path("doc/versions.txt"), tree.Path("data/versions.txt")};
    const FakeOpener opener(0);
    {
      velto::test::MessageBoxAnswerer answerer(QMessageBox::Ok);
      velto::ui::ShowVersionLog(nullptr, places);
      QCOMPARE(answerer.Titles, QStringList{QStringLiteral("Error")});
      QCOMPARE(answerer.Texts,
               QStringList{QStringLiteral("Error\n\nCannot the file \"versions.txt\".")});
    }
    tree.File("data/versions.txt", "1.1");
    velto::ui::ShowVersionLog(nullptr, places);
    QTRY_COMPARE(opener.Opened(), QStringList{Q(places[2])});
    tree.File("doc/versions.txt", "1.1");
    tree.File("versions.txt", "1.1");
    velto::ui::ShowVersionLog(nullptr, places);
    QTRY_COMPARE(opener.Opened(), (QStringList{Q(places[2]), Q(places[0])}));
    // The desktop opened them: the guide was not needed.
    QCOMPARE(OpenGuideWindow(), nullptr);
  }

  // Where the desktop has no program for text files, the guide's viewer shows the log.
  void versionLogTheDesktopCannotOpenShowsInTheGuide() {
    velto::test::TempTree tree;
    tree.File("versions.txt", "Velto 1.1\n- <b>first</b> release\n");
    const FakeOpener opener(3);
    velto::ui::ShowVersionLog(nullptr, {tree.Path("versions.txt")});
    QTRY_VERIFY(OpenGuideWindow() != nullptr);
    TManual* guide = OpenGuideWindow();
    QVERIFY(guide->isVisible());
    QCOMPARE(Shown(*guide), Q(tree.Path("versions.txt")));
    // As plain text: the angle brackets are the file's own.
    QVERIFY(guide->findChild<QTextBrowser*>(QStringLiteral("guideView"))
                ->toPlainText()
                .contains(QStringLiteral("- <b>first</b> release")));
    delete guide;
  }

  void aboutFadesInOverEightTicks() {
    velto::ui::TAbout about;
    auto* fade = about.findChild<QTimer*>(QStringLiteral("fadeTimer"));
    QVERIFY(fade != nullptr && fade->isActive());
    QCOMPARE(fade->interval(), 50);
    QVERIFY(qAbs(about.windowOpacity() - 15 / 255.0) < 0.01);
    QSignalSpy ticks(fade, &QTimer::timeout);
    about.show();
    QTRY_VERIFY_WITH_TIMEOUT(!fade->isActive(), 3000);
    QCOMPARE(ticks.count(), 8);
    QCOMPARE(about.windowOpacity(), 1.0);
    QCOMPARE(Heading2(about), QStringLiteral("Velto - About"));
  }

 private:
  static QString Heading2(const QWidget& w) {
    return w.findChild<velto::ui::HeadingBand*>()->Text();
  }
  std::unique_ptr<velto::test::PrivateHome> m_home;
};

QTEST_MAIN(UserGuideTest)
#include "userguide_test.moc"
