// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The values the main window keeps at hand from the Settings dialog: the order of the ID3
// readers, the file info panel, the clear-list question and the replacement for characters
// that file names cannot hold. Read at start and whenever the Settings dialog closes, written
// when it closes with OK.
#include <string>
#include <string_view>

#include "settings/inidocument.h"

namespace velto::settings {

struct GeneralSettings {
  // 1 ID3v1, 2 ID3v2; the second is 0 for none.
  int ID3First = 2;
  int ID3Second = 1;
  bool FileInfoShow = true;
  bool ConfirmClearList = true;
  std::string ReplaceChar = "_";
  // "Natural sort": text columns sort numbers by value and letters by the locale's collation.
  bool NaturalSort = false;
  // "Resolve chains and swaps": a run may give an entry the name another entry gives up; the
  // window hands it to every pass as RenameSettings::ResolveChains.
  bool ResolveChains = false;
  // "Names may hold any character but /": new names may hold the characters Windows refuses,
  // and the replacement character stands in for "/" only; the window hands it to every pass as
  // RenameSettings::AnyCharacter.
  bool AnyCharacter = false;
  // "Leave entries with missing facts unchanged": handed to every pass as
  // RenameSettings::SkipMissing.
  bool SkipMissing = false;
  // "New names may name folders" (MakeFolders): a "/" in a new name names subfolders of the
  // entry's folder; the window hands it to every pass as RenameSettings::MakeFolders.
  bool MakeFolders = false;
  // "Read tags of other music formats": a file without an ID3 tag takes the tag of its FLAC,
  // Ogg, Opus, MP4, WMA or APE format. Off unless the file says "1".
  bool OtherMusicTags = false;
};

// "_" in place of a stored value holding any of the characters file names cannot hold, so a
// replacement never brings one back; an empty value stays empty (the characters are removed).
std::string CorrectReplaceChar(std::string_view stored);

// fileInfoShown is the panel's present state, used when the file does not say.
GeneralSettings ReadGeneralSettings(const IniDocument& ini, bool fileInfoShown);
void WriteGeneralSettings(IniDocument& ini, const GeneralSettings& general);

}  // namespace velto::settings
