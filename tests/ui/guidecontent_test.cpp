// SPDX-License-Identifier: GPL-3.0-or-later
// The user guide as shipped in help/: every topic the program opens has its section and page,
// every page is in the contents, and every link and picture of a page leads somewhere.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QtTest>

#include "settings/guidemenu.h"
#include "settings/inistore.h"
#include "ui/support/helptopics.h"
#include "ui/support/qtext.h"

namespace {

const QString kHelp = QStringLiteral(VELTO_HELP_SOURCE_DIR);

QString Read(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(file.readAll());
}

void Collect(const std::vector<velto::settings::GuideTopic>& topics,
             QHash<QString, QString>& documents) {
  for (const auto& t : topics) {
    documents.insert(velto::ui::FromStd(t.Name).toLower(), velto::ui::FromStd(t.FileName));
    Collect(t.Children, documents);
  }
}

}  // namespace

class GuideContentTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    const velto::settings::IniDocument menu =
        velto::settings::IniStore(velto::ui::ToStd(kHelp + QStringLiteral("/menu.ini"))).Load();
    Collect(velto::settings::ReadGuideMenu(menu, menu), m_documents);
    QVERIFY(!m_documents.isEmpty());
  }

  void everyTopicTheProgramOpensHasItsPage() {
    QStringList missing;
    for (const QString& topic : velto::ui::topic::All()) {
      const QString file = m_documents.value(topic);
      if (file.isEmpty() || !QFileInfo(kHelp + QStringLiteral("/doc/") + file).isFile())
        missing << topic;
    }
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(u' ')));
    QCOMPARE(m_documents.value(velto::ui::topic::kAbout), QStringLiteral("about.html"));
  }

  void everyPageIsInTheContents() {
    QSet<QString> listed;
    for (const QString& file : std::as_const(m_documents)) listed.insert(file);
    QStringList orphans;
    for (const QString& page :
         QDir(kHelp + QStringLiteral("/doc")).entryList({QStringLiteral("*.html")}, QDir::Files))
      if (!listed.contains(page)) orphans << page;
    QVERIFY2(orphans.isEmpty(), qPrintable(QStringLiteral("pages without a section in menu.ini: ") +
                                           orphans.join(u' ')));
  }

  void everyLinkAndPictureResolves() {
    static const QRegularExpression reference(QStringLiteral("(?:href|src)\\s*=\\s*\"([^\"]*)\""),
                                              QRegularExpression::CaseInsensitiveOption);
    const QDir doc(kHelp + QStringLiteral("/doc"));
    QStringList broken;
    for (const QString& page : doc.entryList({QStringLiteral("*.html")}, QDir::Files)) {
      const QString text = Read(doc.filePath(page));
      QVERIFY2(text.contains(QStringLiteral("<h1>")),
               qPrintable(page + QStringLiteral(" has no heading")));
      for (auto it = reference.globalMatch(text); it.hasNext();) {
        const QString target = it.next().captured(1);
        if (target.startsWith(QStringLiteral("https://")) ||
            target.startsWith(QStringLiteral("mailto:")))
          continue;
        const QString file = target.section(u'#', 0, 0);
        const QString anchor = target.section(u'#', 1);
        const QString path = file.isEmpty() ? doc.filePath(page) : doc.filePath(file);
        bool ok = !target.startsWith(u'/') && QFileInfo(path).isFile() &&
                  QDir::cleanPath(path).startsWith(QDir::cleanPath(kHelp));
        if (ok && !anchor.isEmpty()) {
          const QString targetText = Read(path);
          ok = targetText.contains(QStringLiteral("name=\"%1\"").arg(anchor)) ||
               targetText.contains(QStringLiteral("id=\"%1\"").arg(anchor));
        }
        if (!ok) broken << page + QStringLiteral(": ") + target;
      }
    }
    QVERIFY2(broken.isEmpty(), qPrintable(broken.join(QStringLiteral(", "))));
  }

  void versionLogShipsWithTheGuide() {
    QVERIFY(Read(kHelp + QStringLiteral("/versions.txt")).contains(QStringLiteral("Velto 1.1")));
  }

 private:
  QHash<QString, QString> m_documents;
};

QTEST_MAIN(GuideContentTest)
#include "guidecontent_test.moc"
