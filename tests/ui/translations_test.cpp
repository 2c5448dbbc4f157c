// SPDX-License-Identifier: GPL-3.0-or-later
// The window in the user's language: the language the environment asks for, English where no
// translation answers, and the main window in German with English left in what it stores.
#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QMap>
#include <QTreeView>
#include <QtTest>
#include <algorithm>

#include "engine/columncatalogue.h"
#include "engine/errortexts.h"
#include "engine/methodcatalogue.h"
#include "engine/tagcatalogue.h"
#include "journal/undocheck.h"
#include "support/temptree.h"
#include "ui/main/mainwindow.h"
#include "ui/support/coretexts.h"
#include "ui/support/translations.h"
#include "uitestsupport.h"

using velto::ui::TMain;

class TranslationsTest : public QObject {
  Q_OBJECT

 private slots:
  void languagesComeFromTheEnvironmentAsGettextReadsThem() {
    struct Case {
      const char* name;
      QMap<QString, QString> environment;
      QStringList wanted;
    };
    const QString de = QStringLiteral("de_DE.UTF-8");
    const QList<Case> cases = {
        {"LANG alone",
         {{QStringLiteral("LANG"), de}},
         {QStringLiteral("de_DE"), QStringLiteral("de")}},
        {"LC_MESSAGES before LANG",
         {{QStringLiteral("LANG"), de},
          {QStringLiteral("LC_MESSAGES"), QStringLiteral("pt_BR.UTF-8")}},
         {QStringLiteral("pt_BR"), QStringLiteral("pt")}},
        {"LC_ALL before LC_MESSAGES",
         {{QStringLiteral("LC_ALL"), QStringLiteral("fr_CA@euro")},
          {QStringLiteral("LC_MESSAGES"), de}},
         {QStringLiteral("fr_CA"), QStringLiteral("fr")}},
        {"LANGUAGE's list first",
         {{QStringLiteral("LANGUAGE"), QStringLiteral("es:fr_FR")}, {QStringLiteral("LANG"), de}},
         {QStringLiteral("es"), QStringLiteral("fr_FR"), QStringLiteral("fr"),
          QStringLiteral("de_DE"), QStringLiteral("de")}},
        {"C asks for no language, LANGUAGE or not",
         {{QStringLiteral("LANGUAGE"), QStringLiteral("de")},
          {QStringLiteral("LC_ALL"), QStringLiteral("C")},
          {QStringLiteral("LANG"), de}},
         {}},
        {"C.UTF-8 and POSIX are C", {{QStringLiteral("LANG"), QStringLiteral("C.UTF-8")}}, {}},
        {"POSIX", {{QStringLiteral("LC_MESSAGES"), QStringLiteral("POSIX")}}, {}},
        {"no locale at all", {{QStringLiteral("LANGUAGE"), QStringLiteral("de")}}, {}},
    };
    for (const Case& c : cases) {
      const QStringList wanted = velto::ui::WantedLanguages(
          [&](const char* variable) { return c.environment.value(QLatin1String(variable)); });
      QVERIFY2(wanted == c.wanted, c.name);
    }
  }

  // Each caption the engine's catalogues give the window is one lupdate sees, or it would stay
  // English in every language.
  void everyCaptionOfTheEngineCanBeTranslated() {
    auto offered = [](std::span<const char* const> texts, std::string_view text) {
      return std::find(texts.begin(), texts.end(), text) != texts.end();
    };
    for (const velto::engine::MethodInfo& method : velto::engine::Methods()) {
      QVERIFY2(offered(velto::ui::TranslatableMethodTexts(), method.Caption),
               method.Caption.data());
      QVERIFY2(offered(velto::ui::TranslatableMethodTexts(), method.PageCaption),
               method.PageCaption.data());
    }
    for (const velto::engine::ColumnInfo& column : velto::engine::ColumnCatalogue())
      QVERIFY2(offered(velto::ui::TranslatableColumnTexts(), column.Caption),
               column.Caption.data());
    for (const velto::engine::TagCategory& category : velto::engine::TagCatalogue()) {
      QVERIFY2(offered(velto::ui::TranslatableTagTexts(), category.Name), category.Name.c_str());
      // A caption that is the tag alone reads the same in every language.
      for (const velto::engine::TagLabel& label : category.Labels) {
        if (label.Caption.find('>') + 1 == label.Caption.size()) continue;
        QVERIFY2(offered(velto::ui::TranslatableTagTexts(), label.Caption), label.Caption.c_str());
      }
    }
    const velto::engine::ErrorTexts results;
    velto::engine::FileEntry exif;
    exif.ExifWarning = true;
    for (int code = velto::engine::kCodeOk; code <= velto::engine::kCodeAlphaOverflow; ++code)
      QVERIFY2(offered(velto::ui::TranslatableResultTexts(), results.Text(code)),
               results.Text(code).c_str());
    QVERIFY(offered(velto::ui::TranslatableResultTexts(),
                    results.Text(velto::engine::kCodeNoID3, exif)));
    using velto::journal::RowCheck;
    for (RowCheck check : {RowCheck::Undo, RowCheck::AlreadyBack, RowCheck::Gone,
                           RowCheck::NotTheFile, RowCheck::Damaged}) {
      QVERIFY2(
          offered(velto::ui::TranslatableUndoCheckTexts(), velto::journal::RowCheckText(check)),
          velto::journal::RowCheckText(check).c_str());
    }
  }

  // Runs before German is installed, which stays for the rest of the program.
  void aLanguageWithoutATranslationLeavesTheDesignedEnglish() {
    QCOMPARE(velto::ui::InstallTranslations({QStringLiteral("nl_NL"), QStringLiteral("nl")},
                                            QStringLiteral(VELTO_QM_DIR)),
             QString());
    QCOMPARE(velto::ui::InstallTranslations({QStringLiteral("de")}, QStringLiteral("/nonexistent")),
             QString());
    QCOMPARE(velto::ui::ItemCountText(1), QStringLiteral("1 Item"));
    QCOMPARE(velto::ui::ErrorsText(3), QStringLiteral("3 Errors"));
    QCOMPARE(velto::ui::PassStatusText(0, {}), QStringLiteral("Status: OK"));
    QCOMPARE(velto::ui::TotalErrorsText(2), QStringLiteral("Total Errors: 2"));
  }

  void theWindowSpeaksGermanAndStoresEnglish() {
    QCOMPARE(velto::ui::InstallTranslations({QStringLiteral("de_AT"), QStringLiteral("de")},
                                            QStringLiteral(VELTO_QM_DIR)),
             QStringLiteral("de"));
    velto::test::PrivateHome home;
    {
      velto::test::MessageBoxAnswerer answerer(QMessageBox::No);
      TMain window;
      window.show();
      QCOMPARE(answerer.Titles, QStringList{QStringLiteral("Erster Start?")});
      QVERIFY(answerer.Texts.front().startsWith(QStringLiteral("Sie verwenden Velto")));
      QCOMPARE(window.findChild<QAction*>(QStringLiteral("StartRenaming"))->text(),
               QStringLiteral("Umbenennen starten"));
      QCOMPARE(window.findChild<QAction*>(QStringLiteral("Undo"))->text(),
               QStringLiteral("&Rückgängig"));
      auto* methods = window.findChild<QComboBox*>(QStringLiteral("MethodList"));
      QCOMPARE(methods->itemText(0), QStringLiteral("Neuer Name"));
      QCOMPARE(methods->itemText(3), QStringLiteral("Liste"));
      auto* view = window.findChild<QTreeView*>();
      QVERIFY(view != nullptr);
      QCOMPARE(view->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Name"));
      QStringList captions;
      for (int i = 0; i < view->model()->columnCount(); ++i)
        captions << view->model()->headerData(i, Qt::Horizontal).toString();
      QVERIFY2(captions.contains(QStringLiteral("Neuer Name")), qPrintable(captions.join(u',')));
      QCOMPARE(window.findChild<QLabel*>(QStringLiteral("ItemsPanel"))->text(),
               QStringLiteral("0 Einträge"));
      window.close();
    }
    // What the window stored keeps the designed captions.
    QFile settings(home.DataDir() + QStringLiteral("/settings.ini"));
    QVERIFY(settings.open(QIODevice::ReadOnly));
    const QByteArray stored = settings.readAll();
    QVERIFY(stored.contains("NewName"));
    QVERIFY(!stored.contains("Neuer Name"));
  }
};

QTEST_MAIN(TranslationsTest)
#include "translations_test.moc"
