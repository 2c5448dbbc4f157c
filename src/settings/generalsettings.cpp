// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/generalsettings.h"

namespace velto::settings {

namespace {

constexpr std::string_view kForbidden = "<>:\"/\\|*";
constexpr std::string_view kOtherMusicTagsKey = "OtherMusicTags";

}  // namespace

std::string CorrectReplaceChar(std::string_view stored) {
  if (stored.find_first_of(kForbidden) != std::string_view::npos) return "_";
  return std::string(stored);
}

GeneralSettings ReadGeneralSettings(const IniDocument& ini, bool fileInfoShown) {
  GeneralSettings g;
  g.ID3First = ini.ReadInteger("Velto", "ID3-1st", 2);
  g.ID3Second = ini.ReadInteger("Velto", "ID3-2nd", 1);
  g.FileInfoShow = ini.ReadBool("wndset-Main", "FileInfo-Show", fileInfoShown);
  g.ConfirmClearList = ini.ReadBool("wndset-Main", "ConfirmClearList", true);
  g.ReplaceChar = CorrectReplaceChar(ini.ReadString("Velto", "ReplaceChar", "_"));
  g.NaturalSort = ini.ReadBool("Velto", "NaturalSort", false);
  g.ResolveChains = ini.ReadBool("Velto", "ResolveChains", false);
  g.AnyCharacter = ini.ReadBool("Velto", "AnyCharacter", false);
  g.SkipMissing = ini.ReadBool("Velto", "SkipMissing", false);
  g.MakeFolders = ini.ReadBool("Velto", "MakeFolders", false);
  g.OtherMusicTags = ini.ReadBool("Velto", kOtherMusicTagsKey, false);
  return g;
}

void WriteGeneralSettings(IniDocument& ini, const GeneralSettings& general) {
  ini.WriteInteger("Velto", "ID3-1st", general.ID3First);
  ini.WriteInteger("Velto", "ID3-2nd", general.ID3Second);
  ini.WriteString("Velto", "ReplaceChar", general.ReplaceChar);
  ini.WriteBool("wndset-Main", "FileInfo-Show", general.FileInfoShow);
  ini.WriteBool("wndset-Main", "ConfirmClearList", general.ConfirmClearList);
  WriteOptionBool(ini, "Velto", "NaturalSort", general.NaturalSort);
  WriteOptionBool(ini, "Velto", "ResolveChains", general.ResolveChains);
  WriteOptionBool(ini, "Velto", "AnyCharacter", general.AnyCharacter);
  WriteOptionBool(ini, "Velto", "SkipMissing", general.SkipMissing);
  WriteOptionBool(ini, "Velto", "MakeFolders", general.MakeFolders);
  WriteOptionBool(ini, "Velto", kOtherMusicTagsKey, general.OtherMusicTags);
}

}  // namespace velto::settings
