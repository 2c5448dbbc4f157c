// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The pictures of the windows in another language: VELTO_SHOT_LANGUAGE ("de", "fr", ...) installs
// the build's translation of it before the first window is made, so a person can see that every
// text fits. Without it the pictures show the designed English texts.
#include <QString>

#include "ui/support/translations.h"

namespace velto::test {

inline void InstallShotLanguage() {
  const QString language = qEnvironmentVariable("VELTO_SHOT_LANGUAGE");
  if (!language.isEmpty()) ui::InstallTranslations({language}, QStringLiteral(VELTO_QM_DIR));
}

}  // namespace velto::test
