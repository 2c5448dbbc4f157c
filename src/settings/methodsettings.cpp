#include "settings/methodsettings.h"

#include <algorithm>

namespace velto::settings {

namespace {

constexpr std::string_view kNewName = "Method-NewName";
constexpr std::string_view kNewCase = "Method-NewCase";
constexpr std::string_view kRemove = "Method-Remove";
constexpr std::string_view kReplace = "Method-Replace";
constexpr std::string_view kAdd = "Method-Add";
constexpr std::string_view kAttrib = "Method-Attrib";

int Choice(int value, int last, int designed) {
  return value >= 0 && value <= last ? value : designed;
}

// The position boxes hold 1 to 255, as their arrows allow.
std::string Position(const IniFile& ini, std::string_view section, std::string_view key) {
  return std::to_string(std::clamp(ini.ReadInteger(section, key, 1), 1, 255));
}

void WritePosition(IniEdit& ini, std::string_view section, std::string_view key,
                   const std::string& text) {
  ini.WriteInteger(section, key, ParseIniInteger(text, 1));
}

}  // namespace

std::string DecodeWordSeperator(std::string_view stored) {
  if (stored.size() < 2) return {};
  return std::string(stored.substr(1, stored.size() - 2));
}

std::string EncodeWordSeperator(std::string_view separators) {
  return "<" + std::string(separators) + ">";
}

MethodSettings ReadMethodSettings(const IniFile& ini) {
  MethodSettings m;
  engine::RenameSettings& r = m.Rename;
  r.Method = Choice(ini.ReadInteger("Velto", "MethodIndex", 0), engine::kMethodAttributes,
                    engine::kMethodNewName);
  r.Pattern = ini.ReadString(kNewName, "Text", r.Pattern);
  m.NewNameTagPageIndex = ini.ReadInteger(kNewName, "TagPageIndex", 0);
  r.CaseMode =
      Choice(ini.ReadInteger(kNewCase, "Case", 0), engine::kCaseInvert, engine::kCaseLower);
  r.WordSeparators = DecodeWordSeperator(
      ini.ReadString(kNewCase, "WordSeperator", EncodeWordSeperator(r.WordSeparators)));
  r.ApplyTo =
      Choice(ini.ReadInteger(kNewCase, "ApplyTo", 0), engine::kApplyExtension, engine::kApplyBoth);
  r.CaseAllLetters = ini.ReadBool(kNewCase, "AllLetters", false);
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

void WriteMethodSettings(IniFile& ini, const MethodSettings& m) {
  ini.Edit([&](IniEdit& e) {
    const engine::RenameSettings& r = m.Rename;
    e.WriteString(kNewName, "Text", r.Pattern);
    e.WriteInteger(kNewName, "TagPageIndex", m.NewNameTagPageIndex);
    e.WriteInteger(kNewCase, "Case", r.CaseMode);
    e.WriteString(kNewCase, "WordSeperator", EncodeWordSeperator(r.WordSeparators));
    e.WriteInteger(kNewCase, "ApplyTo", r.ApplyTo);
    WriteOptionBool(e, kNewCase, "AllLetters", r.CaseAllLetters);
    e.WriteBool(kRemove, "IgnoreExtension", r.RemoveIgnoreExtension);
    e.WriteBool(kRemove, "BackWards", r.RemoveBackwards);
    WritePosition(e, kRemove, "Start", r.RemoveStart);
    WritePosition(e, kRemove, "Length", r.RemoveLength);
    e.WriteString(kReplace, "TextToBeReplaced", r.FindText);
    e.WriteString(kReplace, "ReplaceItWith", r.ReplaceText);
    e.WriteBool(kReplace, "CaseSensitive", r.ReplaceCaseSensitive);
    e.WriteBool(kReplace, "IgnoreExtension", r.ReplaceIgnoreExtension);
    WriteOptionBool(e, kReplace, "RegularExpression", r.ReplaceRegex);
    e.WriteBool(kAdd, "IgnoreExtension", r.AddIgnoreExtension);
    e.WriteBool(kAdd, "BackWards", r.AddBackwards);
    WritePosition(e, kAdd, "Position", r.AddPosition);
    e.WriteString(kAdd, "Text", r.AddText);
    e.WriteInteger(kAttrib, "Archive", r.ArchiveChoice);
    e.WriteInteger(kAttrib, "ReadOnly", r.ReadOnlyChoice);
    e.WriteInteger(kAttrib, "Hidden", r.HiddenChoice);
    e.WriteInteger(kAttrib, "System", r.SystemChoice);
  });
}

}  // namespace velto::settings
