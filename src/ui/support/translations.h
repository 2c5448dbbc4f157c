// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window in the user's language. The language is the one gettext would pick from the
// environment; a language without a translation, C, or a missing file leaves every text as it is
// written in the sources, English. Only what the window shows changes: settings, column sets,
// journals and velto-cli keep their English texts.
#include <QString>
#include <QStringList>
#include <functional>

namespace velto::ui {

// The languages asked for, most wanted first, each as "ll_CC" followed by "ll": the list in
// LANGUAGE, then the locale of LC_ALL, LC_MESSAGES or LANG (the first one set). A locale of C or
// POSIX asks for none, whatever LANGUAGE says, as gettext has it.
QStringList WantedLanguages(const std::function<QString(const char*)>& environment);
QStringList WantedLanguages();

// translations/ beside the program, where a build puts them, else
// <prefix>/share/velto/translations.
QString TranslationsFolder();

// Installs the translation of the first wanted language that folder holds (velto_LANG.qm), with
// Qt's own texts in that language (the buttons of message boxes) where the system has them.
// Returns the language, or an empty text when the window stays English.
QString InstallTranslations(const QStringList& wanted, const QString& folder);

}  // namespace velto::ui
