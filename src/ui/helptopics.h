#pragma once
// The names of the guide topics the program opens. The guide's menu.ini has a section for each;
// a test holds the guide to that, so a topic added here needs its page in help/.
#include <QString>
#include <QStringList>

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
// By tag category, in the order of the tag picker's list.
inline const QStringList kTags = {
    QStringLiteral("tags_default"),         QStringLiteral("tags_id3"),
    QStringLiteral("tags_image"),           QStringLiteral("tags_datetime"),
    QStringLiteral("tags_datetimecreated"), QStringLiteral("tags_datetimemodified")};

inline QStringList All() {
  return QStringList{kAbout, kHotKeys, kList, kColumns, kSettings} + kMethods + kTags;
}

}  // namespace velto::ui::topic
