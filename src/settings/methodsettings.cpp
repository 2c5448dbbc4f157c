// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/methodsettings.h"

#include <algorithm>

namespace velto::settings {

namespace {

using engine::MethodId;
using engine::MethodOf;

const std::string_view kNewName = MethodOf(MethodId::NewName).Section;
const std::string_view kNewCase = MethodOf(MethodId::NewCase).Section;
const std::string_view kRemove = MethodOf(MethodId::Remove).Section;
const std::string_view kReplace = MethodOf(MethodId::Replace).Section;
const std::string_view kAdd = MethodOf(MethodId::Add).Section;
const std::string_view kAttrib = MethodOf(MethodId::Attributes).Section;

int Choice(int value, int last, int designed) {
  return value >= 0 && value <= last ? value : designed;
}

// The position boxes hold 1 to 255, as their arrows allow.
std::string Position(const IniDocument& ini, std::string_view section, std::string_view key) {
  return std::to_string(std::clamp(ini.ReadInteger(section, key, 1), 1, 255));
}

void WritePosition(IniDocument& ini, std::string_view section, std::string_view key,
                   const std::string& text) {
  ini.WriteInteger(section, key, ParseIniInteger(text, 1));
}

}  // namespace

std::string DecodeWordSeperator(std::string_view stored) {
  if (stored.size() < 2) return {};
  return std::string(stored.substr(1, stored.size() - 2));
}

std::string EncodeWordSeperator(std::string_view separators) {
  std::string stored;
  stored.reserve(separators.size() + 2);
  stored.append("<").append(separators).append(">");
  return stored;
}

MethodSettings ReadMethodSettings(const IniDocument& ini) {
  MethodSettings m;
  engine::RenameSettings& r = m.Rename;
  if (const auto* stored = engine::MethodByStoredIndex(ini.ReadInteger("Velto", "MethodIndex", 0)))
    r.Method = stored->Id;
  r.Pattern = ini.ReadString(kNewName, "Text", r.Pattern);
  m.NewNameTagPageIndex = ini.ReadInteger(kNewName, "TagPageIndex", 0);
  r.CaseMode =
      Choice(ini.ReadInteger(kNewCase, "Case", 0), engine::kCaseInvert, engine::kCaseLower);
  r.WordSeparators = DecodeWordSeperator(
      ini.ReadString(kNewCase, "WordSeperator", EncodeWordSeperator(r.WordSeparators)));
  r.ApplyTo =
      Choice(ini.ReadInteger(kNewCase, "ApplyTo", 0), engine::kApplyExtension, engine::kApplyBoth);
  r.CaseAllLetters = ini.ReadBool(kNewCase, "AllLetters", false);
  r.CaseTransliterate = ini.ReadBool(kNewCase, "Transliterate", false);
  r.RemoveIgnoreExtension = ini.ReadBool(kRemove, "IgnoreExtension", true);
  r.RemoveBackwards = ini.ReadBool(kRemove, "BackWards", false);
  r.RemoveStart = Position(ini, kRemove, "Start");
  r.RemoveLength = Position(ini, kRemove, "Length");
  r.FindText = ini.ReadString(kReplace, "TextToBeReplaced", "");
  r.ReplaceText = ini.ReadString(kReplace, "ReplaceItWith", "");
  r.ReplaceCaseSensitive = ini.ReadBool(kReplace, "CaseSensitive", false);
  r.ReplaceIgnoreExtension = ini.ReadBool(kReplace, "IgnoreExtension", false);
  r.ReplaceRegex = ini.ReadBool(kReplace, "RegularExpression", false);
  r.AddIgnoreExtension = ini.ReadBool(kAdd, "IgnoreExtension", true);
  r.AddBackwards = ini.ReadBool(kAdd, "BackWards", false);
  r.AddPosition = Position(ini, kAdd, "Position");
  r.AddText = ini.ReadString(kAdd, "Text", "");
  const auto attrib = [&](std::string_view key) {
    return Choice(ini.ReadInteger(kAttrib, key, 0), engine::kAttribUnset, engine::kAttribNoChange);
  };
  r.ArchiveChoice = attrib("Archive");
  r.ReadOnlyChoice = attrib("ReadOnly");
  r.HiddenChoice = attrib("Hidden");
  r.SystemChoice = attrib("System");
  return m;
}

void WriteMethodSettings(IniDocument& ini, const MethodSettings& m) {
  const engine::RenameSettings& r = m.Rename;
  ini.WriteString(kNewName, "Text", r.Pattern);
  ini.WriteInteger(kNewName, "TagPageIndex", m.NewNameTagPageIndex);
  ini.WriteInteger(kNewCase, "Case", r.CaseMode);
  ini.WriteString(kNewCase, "WordSeperator", EncodeWordSeperator(r.WordSeparators));
  ini.WriteInteger(kNewCase, "ApplyTo", r.ApplyTo);
  WriteOptionBool(ini, kNewCase, "AllLetters", r.CaseAllLetters);
  WriteOptionBool(ini, kNewCase, "Transliterate", r.CaseTransliterate);
  ini.WriteBool(kRemove, "IgnoreExtension", r.RemoveIgnoreExtension);
  ini.WriteBool(kRemove, "BackWards", r.RemoveBackwards);
  WritePosition(ini, kRemove, "Start", r.RemoveStart);
  WritePosition(ini, kRemove, "Length", r.RemoveLength);
  ini.WriteString(kReplace, "TextToBeReplaced", r.FindText);
  ini.WriteString(kReplace, "ReplaceItWith", r.ReplaceText);
  ini.WriteBool(kReplace, "CaseSensitive", r.ReplaceCaseSensitive);
  ini.WriteBool(kReplace, "IgnoreExtension", r.ReplaceIgnoreExtension);
  WriteOptionBool(ini, kReplace, "RegularExpression", r.ReplaceRegex);
  ini.WriteBool(kAdd, "IgnoreExtension", r.AddIgnoreExtension);
  ini.WriteBool(kAdd, "BackWards", r.AddBackwards);
  WritePosition(ini, kAdd, "Position", r.AddPosition);
  ini.WriteString(kAdd, "Text", r.AddText);
  ini.WriteInteger(kAttrib, "Archive", r.ArchiveChoice);
  ini.WriteInteger(kAttrib, "ReadOnly", r.ReadOnlyChoice);
  ini.WriteInteger(kAttrib, "Hidden", r.HiddenChoice);
  ini.WriteInteger(kAttrib, "System", r.SystemChoice);
}

}  // namespace velto::settings
