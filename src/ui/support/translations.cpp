// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/support/translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTranslator>
#include <cstdlib>

namespace velto::ui {
namespace {

// "de_AT.UTF-8@euro" gives "de_AT" and "de".
void AddLanguage(QString name, QStringList& out) {
  name = name.section(QLatin1Char('@'), 0, 0).section(QLatin1Char('.'), 0, 0);
  if (name.isEmpty()) return;
  const QStringList forms = {name, name.section(QLatin1Char('_'), 0, 0)};
  for (const QString& form : forms) {
    if (!out.contains(form)) out.append(form);
  }
}

}  // namespace

QStringList WantedLanguages(const std::function<QString(const char*)>& environment) {
  QString locale;
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    locale = environment(variable);
    if (!locale.isEmpty()) break;
  }
  const QString base = locale.section(QLatin1Char('.'), 0, 0);
  if (locale.isEmpty() || base == QLatin1String("C") || base == QLatin1String("POSIX")) return {};
  QStringList wanted;
  for (const QString& language :
       environment("LANGUAGE").split(QLatin1Char(':'), Qt::SkipEmptyParts))
    AddLanguage(language, wanted);
  AddLanguage(locale, wanted);
  return wanted;
}

QStringList WantedLanguages() {
  return WantedLanguages(
      [](const char* variable) { return QString::fromLocal8Bit(std::getenv(variable)); });
}

QString TranslationsFolder() {
  const QString beside = QCoreApplication::applicationDirPath() + QStringLiteral("/translations");
  if (QDir(beside).exists()) return beside;
  return QCoreApplication::applicationDirPath() + QStringLiteral("/../share/velto/translations");
}

QString InstallTranslations(const QStringList& wanted, const QString& folder) {
  for (const QString& language : wanted) {
    // The file of this language itself: QTranslator would also take velto_de.qm for de_AT,
    // which the list has asked for in its turn already.
    const QString file = QDir(folder).filePath(QStringLiteral("velto_%1.qm").arg(language));
    if (!QFileInfo::exists(file)) continue;
    auto* own = new QTranslator(QCoreApplication::instance());
    if (!own->load(file)) {
      delete own;
      continue;
    }
    QCoreApplication::installTranslator(own);
    auto* qt = new QTranslator(QCoreApplication::instance());
    if (qt->load(QStringLiteral("qtbase_") + language,
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
      QCoreApplication::installTranslator(qt);
    else
      delete qt;
    return language;
  }
  return {};
}

}  // namespace velto::ui
