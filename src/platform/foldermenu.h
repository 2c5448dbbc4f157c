// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Add Files to Velto" in the folder menus of the desktop's file managers: one entry each for
// KDE's, Nautilus, Nemo, Thunar and Caja, written and removed together in the user's own
// folders. Each starts the given executable with the chosen folder as its one argument.
// Thunar keeps all its custom actions in one file (uca.xml): Velto's action is merged into it
// and taken out of it again, and the user's other actions are never touched. Refused writes
// are not reported: the menu is a convenience and the program works without it.
#include <string>

namespace velto::platform {

// Whether the entry is there; KDE's file stands for all of them.
bool FolderMenuInstalled();
// Writes every entry, replacing Velto's own older ones.
void InstallFolderMenu(const std::string& executable);
// Removes every entry.
void RemoveFolderMenu();

// Where the entries live, after XDG_DATA_HOME, XDG_CONFIG_HOME and HOME.
struct FolderMenuFiles {
  std::string Kde;
  std::string Nautilus;
  std::string Nemo;
  std::string ThunarActions;
  std::string Caja;
};
FolderMenuFiles FolderMenuPaths();

// Thunar's action list with Velto's action merged in (replacing an older one), or taken out;
// nothing when the text does not have the shape of an action list, so that a file Velto does
// not understand is never rewritten.
std::string ThunarActionsWith(const std::string& actions, const std::string& executable);
std::string ThunarActionsWithout(const std::string& actions);

}  // namespace velto::platform
