// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// RenameSettings: the selected method and every option of the method panel, as a pass reads
// them when it starts. Numeric options keep the text the user typed; a method uses such a value
// only when it is a number.
#include <string>
#include <vector>

#include "engine/methodcatalogue.h"

namespace velto::engine {

inline constexpr int kCaseLower = 0;
inline constexpr int kCaseUpper = 1;
inline constexpr int kCaseUpperFirst = 2;
inline constexpr int kCaseLowerFirst = 3;
inline constexpr int kCaseUpperWords = 4;
inline constexpr int kCaseLowerWords = 5;
inline constexpr int kCaseInvert = 6;

inline constexpr int kApplyBoth = 0;
inline constexpr int kApplyFilename = 1;
inline constexpr int kApplyExtension = 2;

inline constexpr int kAttribNoChange = 0;
inline constexpr int kAttribSet = 1;
inline constexpr int kAttribUnset = 2;

struct RenameSettings {
  MethodId Method = MethodId::NewName;
  std::string Pattern = "Prefix_<IncNr:1>.<Ext>";
  int CaseMode = kCaseLower;
  // "All letters": the case changes reach every letter Unicode knows, not only A to Z.
  bool CaseAllLetters = false;
  // "Write letters as plain ASCII": letters become their plain Latin spelling before the case
  // changes (Größe to Grosse, 東京 to dong jing).
  bool CaseTransliterate = false;
  std::string WordSeparators = " .,_-(|";
  int ApplyTo = kApplyBoth;
  std::string RemoveStart = "1";
  std::string RemoveLength = "1";
  bool RemoveIgnoreExtension = true;
  bool RemoveBackwards = false;
  std::string NameList;
  std::string FindText;
  std::string ReplaceText;
  bool ReplaceCaseSensitive = false;
  bool ReplaceIgnoreExtension = false;
  // "Regular expression": FindText is one expression rather than a "/"-separated list.
  bool ReplaceRegex = false;
  std::string AddPosition = "1";
  std::string AddText;
  bool AddIgnoreExtension = true;
  bool AddBackwards = false;
  int ArchiveChoice = kAttribNoChange;
  int ReadOnlyChoice = kAttribNoChange;
  int HiddenChoice = kAttribNoChange;
  int SystemChoice = kAttribNoChange;
  // "Resolve chains and swaps": an entry may take the name another entry of the run leaves.
  bool ResolveChains = false;
  // "Names may hold any character but /": the checks refuse only "/" and control characters.
  bool AnyCharacter = false;
  // "Leave entries with missing facts unchanged": an entry whose tags lack a fact (a warning)
  // keeps its name.
  bool SkipMissing = false;
  // "New names may name folders": a "/" in a new name names a subfolder of the entry's
  // folder, which a real run makes when it is missing.
  bool MakeFolders = false;
  // Methods that follow this one in the same run (velto-cli's --then): each works on the new
  // name the one before gave. The run's own switches (ResolveChains, MakeFolders) are read from the
  // first.
  std::vector<RenameSettings> Then;
};

}  // namespace velto::engine
