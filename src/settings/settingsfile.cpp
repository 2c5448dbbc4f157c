// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/settingsfile.h"

#include <cerrno>

#include "engine/tags.h"
#include "platform/datafolder.h"
#include "platform/fs.h"
#include "platform/paths.h"
#include "platform/rename.h"
#include "settings/generalsettings.h"
#include "settings/methodsettings.h"
#include "settings/patternlist.h"

namespace velto::settings {

namespace {

constexpr std::string_view kPatternFile = "paternlist.dat";

}  // namespace

std::string SettingsFilePath() {
  return platform::JoinPath(platform::DataFolder(), "settings.ini");
}

IniStore OpenSettings() {
  return IniStore(SettingsFilePath(), platform::Links::Refuse);
}

std::string ReadVersion(const IniDocument& ini) {
  return ini.ReadString("Velto", "Version", "");
}

void WriteVersion(IniDocument& ini) {
  ini.WriteString("Velto", "Version", kApplicationTitle);
}

std::string ConvertBracketTags(std::string_view text) {
  std::string out = engine::ReplaceAll(text, "[", "<", true);
  out = engine::ReplaceAll(out, "]", ">", true);
  return engine::ReplaceAll(out, "<filename>", "<name>", true);
}

void ConvertBracketTagSettings(IniStore& ini, const std::string& patternListPath) {
  const std::string text = ini.Load().ReadString("Method-NewName", "Text", "");
  if (!text.empty()) {
    ini.Edit([&](IniDocument& doc) {
      doc.WriteString("Method-NewName", "Text", ConvertBracketTags(text));
    });
  }
  if (!platform::FileExists(patternListPath)) return;
  std::optional<std::vector<std::string>> patterns = LoadPatterns(patternListPath);
  if (!patterns) return;
  for (auto& pattern : *patterns) pattern = ConvertBracketTags(pattern);
  SavePatterns(patternListPath, *patterns);
}

engine::RenameSettings ReadStartingRenameSettings(const IniDocument& ini) {
  engine::RenameSettings settings = ReadMethodSettings(ini).Rename;
  const GeneralSettings general = ReadGeneralSettings(ini, true);
  settings.ResolveChains = general.ResolveChains;
  settings.AnyCharacter = general.AnyCharacter;
  settings.SkipMissing = general.SkipMissing;
  settings.MakeFolders = general.MakeFolders;
  if (ReadVersion(ini).empty()) settings.Pattern = ConvertBracketTags(settings.Pattern);
  return settings;
}

void MoveOldPatternList(const std::string& executableFolder, const std::string& dataFolder) {
  const std::string oldPath = platform::JoinPath(executableFolder, kPatternFile);
  const std::string newPath = platform::JoinPath(dataFolder, kPatternFile);
  if (oldPath == newPath || !platform::FileExists(oldPath)) return;
  if (platform::FileExists(newPath)) {
    platform::DeleteFile(oldPath);
    return;
  }
  const int err = platform::RenameNoReplace(oldPath, newPath);
  // The data folder may lie on another file system than the program's folder. A file that
  // cannot be moved stays where it is; the list in the data folder is the one in use.
  if (err != EXDEV) return;
  if (const auto content = platform::ReadFile(oldPath);
      content && platform::WriteFileAtomic(newPath, *content) == 0) {
    platform::DeleteFile(oldPath);
  }
}

}  // namespace velto::settings
