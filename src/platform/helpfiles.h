// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the user guide and the version log are found, and where the guide may keep which of its
// branches are collapsed. The guide ships in a folder "help" (menu.ini and doc/): beside the
// executable in a portable or development layout, else installed under share/velto/help of the
// prefix the executable lies in.
#include <string>
#include <vector>

namespace velto::platform {

// "help" beside the executable when that folder exists, else <prefix>/share/velto/help, where
// the executable lies in <prefix>/bin. No trailing "/"; the folder need not exist.
std::string HelpFolder();
std::string HelpFolderFor(const std::string& executableFolder);

// The file the guide's "closed" values are read from and written to: menu.ini itself while the
// help folder and menu.ini may be written, else help-menu.ini in the data folder (an installed
// guide belongs to the system, not to the user).
std::string GuideStateFile(const std::string& helpFolder, const std::string& dataFolder);

// The places of the version log in the order they are tried: versions.txt and doc/versions.txt
// beside the executable, versions.txt and doc/versions.txt in the help folder, then
// versions.txt in the data folder.
std::vector<std::string> VersionLogPlaces(const std::string& executableFolder,
                                          const std::string& helpFolder,
                                          const std::string& dataFolder);
// The first of those places that holds a file; empty when none does.
std::string FindVersionLog(const std::vector<std::string>& places);

}  // namespace velto::platform
