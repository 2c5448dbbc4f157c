// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The options of the methods as their Method- sections keep them, turned into the
// RenameSettings a pass reads. Read at start, written at exit. The List method keeps nothing.
#include <string>
#include <string_view>

#include "engine/renamesettings.h"
#include "settings/inidocument.h"

namespace velto::settings {

struct MethodSettings {
  // Method comes from MethodIndex of section "Velto", which the main window writes.
  engine::RenameSettings Rename;
  // The tag category the New Name page's tag picker shows.
  int NewNameTagPageIndex = 0;
};

// The word separator keeps its end blanks by being stored between "<" and ">": a read drops the
// first and the last character, whatever they are.
std::string DecodeWordSeperator(std::string_view stored);
std::string EncodeWordSeperator(std::string_view separators);

// Choices out of their range read as the designed ones; positions and lengths are kept within
// 1 to 255.
MethodSettings ReadMethodSettings(const IniDocument& ini);
void WriteMethodSettings(IniDocument& ini, const MethodSettings& settings);

}  // namespace velto::settings
