// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// ActionRegistry: every command of the main window as one QAction with a name. The toolbar, its
// menus and the popups show these actions; a popup is filled from names and its items are
// enabled by name, so a new entry moves nothing. The action's object name is its name, so a
// test or a new window reaches it with findChild<QAction*>(name) on the main window.
#include <QObject>
#include <QString>
#include <initializer_list>

class QAction;
class QMenu;

namespace velto::ui {

namespace actions {
// The Add menu and the list popup's "Add...".
inline constexpr char kAddFiles[] = "AddFiles";
inline constexpr char kAddDirectories[] = "AddDirectories";
inline constexpr char kPopupAdd[] = "PopupAdd";
// The List menu ("&Load..." ...) and the list popup ("Load List..." ...).
inline constexpr char kLoadList[] = "LoadList";
inline constexpr char kSaveList[] = "SaveList";
inline constexpr char kClearList[] = "ClearList";
inline constexpr char kPopupLoadList[] = "PopupLoadList";
inline constexpr char kPopupSaveList[] = "PopupSaveList";
inline constexpr char kPopupClearList[] = "PopupClearList";
// The list popup's commands on the selection.
inline constexpr char kRemove[] = "Remove";
inline constexpr char kRun[] = "Run";
inline constexpr char kProperties[] = "Properties";
// The toolbar, also in the list popup ("Refresh").
inline constexpr char kRefresh[] = "Refresh";
inline constexpr char kAutoRefresh[] = "AutoRefresh";
inline constexpr char kSettings[] = "Settings";
inline constexpr char kUndo[] = "Undo";
inline constexpr char kStartRenaming[] = "StartRenaming";
// The Help menu.
inline constexpr char kHelpIndex[] = "HelpIndex";
inline constexpr char kHotKeys[] = "HotKeys";
inline constexpr char kVersionLog[] = "VersionLog";
inline constexpr char kAbout[] = "About";
// The column popup's last item.
inline constexpr char kCustomizeColumns[] = "CustomizeColumns";
// The "..." button beside the New Name field.
inline constexpr char kPatternList[] = "PatternList";
}  // namespace actions

class ActionRegistry : public QObject {
  Q_OBJECT

 public:
  explicit ActionRegistry(QObject* parent);

  QAction* Add(const char* name, const QString& text);
  // The action registered under that name; every name asked for is registered.
  QAction* Get(const char* name) const;
  // Appends the named actions in that order; a null name is a separator.
  void Fill(QMenu& menu, std::initializer_list<const char*> names) const;
  void SetEnabled(std::initializer_list<const char*> names, bool enabled) const;
};

}  // namespace velto::ui
