// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The method catalogue: one row per renaming method with everything the program's parts know of
// it, so that none of them keeps a list of methods of its own. The rows stand in the order of
// the window's method list; the number settings.ini stores is a field of each row, so a new row
// may stand anywhere without renumbering the others.
#include <span>
#include <string>
#include <string_view>

namespace velto::engine {

struct RenameSettings;

enum class MethodId { NewName, NewCase, Remove, List, Replace, Add, Attributes };

struct MethodInfo {
  MethodId Id;
  // MethodIndex of settings.ini; settings written by earlier versions keep their meaning.
  int StoredIndex;
  // What --method takes.
  std::string_view CliName;
  // The settings.ini section of the method's options; empty when it keeps none.
  std::string_view Section = {};
  // The method list's and the summary's name of the method.
  std::string_view Caption;
  // The heading band's name of the page, before " Method".
  std::string_view PageCaption;
  std::string_view HelpTopic;
  // The text prepared like a pattern before the first entry; none when the method has none.
  std::string RenameSettings::*MainText = nullptr;
  // The text without which the method cannot make a name, and the option that gives it.
  std::string RenameSettings::*NeededText = nullptr;
  std::string_view NeededOption = {};
  // What --ignore-extension and --backwards set for the method, when it has them.
  bool RenameSettings::*IgnoreExtension = nullptr;
  bool RenameSettings::*Backwards = nullptr;
  // velto-cli's options of the method, a switch by its positive name, and the lines of --help
  // that describe them.
  std::span<const std::string_view> CliOptions = {};
  std::string_view CliHelp = {};
};

std::span<const MethodInfo> Methods();
const MethodInfo& MethodOf(MethodId id);
const MethodInfo* MethodByStoredIndex(int storedIndex);
const MethodInfo* MethodByCliName(std::string_view cliName);
// The method's position in the window's method list.
int MethodRow(MethodId id);

}  // namespace velto::engine
