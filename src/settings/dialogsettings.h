// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the dialogs keep besides their place: the Add Directory dialog's last choices, the Insert
// Tag window's category, the user guide's contents width and the progress window's re-add
// choice.
#include <string>

#include "settings/inidocument.h"

namespace velto::settings {

struct AddDirSettings {
  bool IncludeSubDirs = true;
  std::string Path;
  std::string Mask = "*.*";
};
AddDirSettings ReadAddDirSettings(const IniDocument& ini);
void WriteAddDirSettings(IniDocument& ini, const AddDirSettings& values);

int ReadInsertTagPageIndex(const IniDocument& ini);
void WriteInsertTagPageIndex(IniDocument& ini, int index);

// designedWidth is the contents tree's width as the window is built.
int ReadManualMenuWidth(const IniDocument& ini, int designedWidth);
void WriteManualMenuWidth(IniDocument& ini, int width);

// 0 "None", 1 the renamed files, 2 the files that could not be renamed, 3 all files; out of
// range reads as 0.
int ReadProgressAddFiles(const IniDocument& ini);
void WriteProgressAddFiles(IniDocument& ini, int choice);

}  // namespace velto::settings
