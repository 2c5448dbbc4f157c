#pragma once
// The names of the guide topics the program opens; the tag categories carry theirs in the tag
// catalogue. The guide's menu.ini has a section for each, and a test holds the guide to that,
// so a topic added here needs its page in help/.
#include <QString>
#include <QStringList>

#include "engine/tagcatalogue.h"

namespace velto::ui::topic {

inline const QString kAbout = QStringLiteral("about");
inline const QString kHotKeys = QStringLiteral("hotkeys");
// The Add Directory dialog.
inline const QString kList = QStringLiteral("list");
// The Customize Columns dialog.
inline const QString kColumns = QStringLiteral("columns");
inline const QString kSettings = QStringLiteral("settings");
// By method, in the order of the method list; the pattern list dialog opens the first.
inline const QStringList kMethods = {
    QStringLiteral("method_newname"),   QStringLiteral("method_newcase"),
    QStringLiteral("method_remove"),    QStringLiteral("method_list"),
    QStringLiteral("method_replace"),   QStringLiteral("method_add"),
    QStringLiteral("method_attributes")};
// Every topic above, and the topic of each tag category of the picker.
inline QStringList All() {
  QStringList all = QStringList{kAbout, kHotKeys, kList, kColumns, kSettings} + kMethods;
  for (const engine::TagCategory& category : engine::TagCatalogue())
    all << QString::fromStdString(category.HelpTopic);
  return all;
}

}  // namespace velto::ui::topic
