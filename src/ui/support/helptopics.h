// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The names of the guide topics the program opens; the methods and the tag categories carry
// theirs in the method catalogue and the tag catalogue. The guide's menu.ini has a section for
// each, and a test holds the guide to that, so a topic added here needs its page in help/.
#include <QString>
#include <QStringList>

#include "engine/methodcatalogue.h"
#include "engine/tagcatalogue.h"
#include "ui/support/qtext.h"

namespace velto::ui::topic {

inline const QString kAbout = QStringLiteral("about");
inline const QString kHotKeys = QStringLiteral("hotkeys");
// The Add Directory dialog.
inline const QString kList = QStringLiteral("list");
// The Customize Columns dialog.
inline const QString kColumns = QStringLiteral("columns");
inline const QString kSettings = QStringLiteral("settings");
// Every topic above, the topic of each method and that of each tag category of the picker.
inline QStringList All() {
  QStringList all = {kAbout, kHotKeys, kList, kColumns, kSettings};
  for (const engine::MethodInfo& method : engine::Methods()) all << FromStd(method.HelpTopic);
  for (const engine::TagCategory& category : engine::TagCatalogue())
    all << QString::fromStdString(category.HelpTopic);
  return all;
}

}  // namespace velto::ui::topic
