// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The settings file of the data folder, the title every start records in it, and the conversion
// of settings and the pattern list left by older releases.
#include <string>
#include <string_view>

#include "engine/renamesettings.h"
#include "settings/inistore.h"

namespace velto::settings {

inline constexpr std::string_view kApplicationTitle = "Velto 1.1";

// settings.ini in the data folder.
std::string SettingsFilePath();
IniStore OpenSettings();

// Empty for a file of an older release (or none), which the start converts.
std::string ReadVersion(const IniDocument& ini);
void WriteVersion(IniDocument& ini);

// "[" to "<", "]" to ">", then "<filename>" to "<name>": older releases wrote tags in square
// brackets.
std::string ConvertBracketTags(std::string_view text);
// For settings of an older release: the stored New Name pattern and every line of the pattern
// list in angle-bracket tags, both written back.
void ConvertBracketTagSettings(IniStore& ini, const std::string& patternListPath);

// The method and its values as the window starts with them, without changing the file: the
// tags of an older release's pattern already in angle brackets.
engine::RenameSettings ReadStartingRenameSettings(const IniDocument& ini);

// Older releases kept paternlist.dat beside the executable: it moves into the data folder, or is
// deleted when the data folder has one already.
void MoveOldPatternList(const std::string& executableFolder, const std::string& dataFolder);

}  // namespace velto::settings
