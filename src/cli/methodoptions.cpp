// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/methodoptions.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "cli/pathlines.h"
#include "engine/namelistfile.h"
#include "platform/fs.h"

namespace velto::cli {
namespace {

using engine::RenameSettings;

struct ChoiceOption {
  std::string_view Name;
  int RenameSettings::*Field;
  std::vector<std::string_view> Values;  // in index order
};

const std::array<ChoiceOption, 6> kChoices = {{
    {"--case",
     &RenameSettings::CaseMode,
     {"lower", "upper", "upper-first", "lower-first", "upper-words", "lower-words", "invert"}},
    {"--apply-to", &RenameSettings::ApplyTo, {"both", "filename", "extension"}},
    {"--archive", &RenameSettings::ArchiveChoice, {"no-change", "set", "unset"}},
    {"--read-only", &RenameSettings::ReadOnlyChoice, {"no-change", "set", "unset"}},
    {"--hidden", &RenameSettings::HiddenChoice, {"no-change", "set", "unset"}},
    {"--system", &RenameSettings::SystemChoice, {"no-change", "set", "unset"}},
}};

struct TextOption {
  std::string_view Name;
  std::string RenameSettings::*Field;
};

const std::array<TextOption, 8> kTexts = {{
    {"--pattern", &RenameSettings::Pattern},
    {"--separators", &RenameSettings::WordSeparators},
    {"--start", &RenameSettings::RemoveStart},
    {"--length", &RenameSettings::RemoveLength},
    {"--find", &RenameSettings::FindText},
    {"--with", &RenameSettings::ReplaceText},
    {"--position", &RenameSettings::AddPosition},
    {"--text", &RenameSettings::AddText},
}};

// The options beyond the designed method panel, each a switch with its --no- form.
struct SwitchOption {
  std::string_view Name;
  bool RenameSettings::*Field;
};

const std::array<SwitchOption, 6> kSwitches = {{
    {"--all-letters", &RenameSettings::CaseAllLetters},
    {"--transliterate", &RenameSettings::CaseTransliterate},
    {"--regex", &RenameSettings::ReplaceRegex},
    {"--resolve-chains", &RenameSettings::ResolveChains},
    {"--skip-missing", &RenameSettings::SkipMissing},
    {"--make-folders", &RenameSettings::MakeFolders},
}};

bool Owns(const engine::MethodInfo& method, std::string_view option) {
  return std::find(method.CliOptions.begin(), method.CliOptions.end(), option) !=
         method.CliOptions.end();
}

// The position in the method list of the one method the option belongs to; none when several
// methods have it.
std::optional<int> OnlyOwner(std::string_view option) {
  std::optional<int> owner;
  for (const engine::MethodInfo& method : engine::Methods()) {
    if (!Owns(method, option)) continue;
    if (owner) return std::nullopt;
    owner = engine::MethodRow(method.Id);
  }
  return owner;
}

// The numeric options take whole numbers; the positions count from 1.
std::optional<std::string> NumberProblem(std::string_view option, const std::string& value) {
  const bool digits = !value.empty() && value.find_first_not_of("0123456789") == std::string::npos;
  const bool fromOne = option != "--length";
  if (digits && (!fromOne || value.find_first_not_of('0') != std::string::npos)) {
    return std::nullopt;
  }
  return std::string(option) + ": '" + value + "' is not a whole number" +
         (fromOne ? " from 1" : "");
}

}  // namespace

void MethodOptions::Given(std::string_view option) {
  m_given.push_back(option);
  if (const auto only = OnlyOwner(option)) m_impliedMethods.insert(*only);
}

engine::MethodId MethodOptions::ChosenMethod() const {
  if (m_method) return *m_method;
  if (m_impliedMethods.size() == 1) return engine::Methods()[*m_impliedMethods.begin()].Id;
  return m_settings.Method;
}

std::optional<std::string> MethodOptions::Problem() const {
  if (!m_method && m_impliedMethods.size() > 1) {
    std::string error = "options of several methods given (";
    for (const int row : m_impliedMethods) {
      if (row != *m_impliedMethods.begin()) error += ", ";
      error.append(engine::Methods()[row].CliName);
    }
    return error + "); choose one with --method";
  }
  const engine::MethodInfo& method = engine::MethodOf(ChosenMethod());
  for (const std::string_view option : m_given) {
    if (!Owns(method, option)) {
      return std::string(option) + " is not an option of --method " + std::string(method.CliName);
    }
  }
  if (method.NeededText != nullptr && (Settings().*method.NeededText).empty()) {
    return "--method " + std::string(method.CliName) + " needs " + std::string(method.NeededOption);
  }
  return std::nullopt;
}

std::string MethodOptions::Help() {
  std::string methods;
  for (const engine::MethodInfo& method : engine::Methods()) {
    if (!methods.empty()) methods += '|';
    methods.append(method.CliName);
  }
  std::string help =
      "Method (an option not given keeps what the window saved in settings.ini of the data\n"
      "folder: its method and that method's values; without saved settings or with\n"
      "--ignore-settings, the defaults below). An option that only one method has chooses that\n"
      "method when --method is not given; an option of another method is a usage error:\n"
      "  --method " +
      methods + "   (default " + std::string(engine::MethodOf(RenameSettings{}.Method).CliName) +
      ")\n"
      "  --ignore-settings     start from the defaults, not from what the window saved (its\n"
      "                        method, options, ID3 order and replacement character)\n";
  for (const engine::MethodInfo& method : engine::Methods()) {
    help.append(method.Caption).append(":\n").append(method.CliHelp);
  }
  return help +
         "Preview and rename:\n"
         "  --resolve-chains, --no-resolve-chains   an entry may take a name that another entry\n"
         "                        of the run gives up (a to b while b to c, swaps, cycles); the "
         "run\n"
         "                        orders the renames and breaks a cycle through a temporary name\n"
         "                        (default off)\n"
         "  --any-character, --no-any-character   new names may hold every character but \"/\":\n"
         "                        : * ? \" < > | \\ pass the checks, and the replacement "
         "character\n"
         "                        stands in for \"/\" only in tag values (default: the window's\n"
         "                        \"Names may hold any character but /\" setting, off)\n"
         "  --skip-missing, --no-skip-missing   an entry whose tags lack a fact (a warning, 111\n"
         "                        or 112) keeps its name (default off)\n"
         "  --make-folders, --no-make-folders   a \"/\" in a new name names subfolders of the\n"
         "                        entry's folder (\"<EXIF Year>/<Name>.<Ext>\"); rename makes\n"
         "                        those missing, and undo removes them once empty. An empty\n"
         "                        part, \".\" and \"..\" give 102, a file or link that holds a\n"
         "                        folder's name 105 (default: the window's setting)\n"
         "  --then                the options after it choose a further method (--method and\n"
         "                        its options), which works on the new name the methods before\n"
         "                        it gave; the checks, the codes and the journal see the last\n"
         "                        name only. --resolve-chains, --skip-missing and --make-folders\n"
         "                        count for the whole run and stand before the first --then.\n"
         "--start, --length and --position take whole numbers (\"1x\" is a usage error), and\n"
         "Replace, Add, List and New Name need something to find, add, take or build from.\n";
}

OptionMatch MethodOptions::Take(const std::vector<std::string>& args, std::size_t& i,
                                std::string& error) {
  const std::string& arg = args[i];
  if (arg == "--ignore-extension" || arg == "--no-ignore-extension") {
    m_ignoreExtension = arg == "--ignore-extension";
    Given("--ignore-extension");
    return OptionMatch::Taken;
  }
  if (arg == "--backwards" || arg == "--no-backwards") {
    m_backwards = arg == "--backwards";
    Given("--backwards");
    return OptionMatch::Taken;
  }
  if (arg == "--case-sensitive" || arg == "--no-case-sensitive") {
    m_settings.ReplaceCaseSensitive = arg == "--case-sensitive";
    Given("--case-sensitive");
    return OptionMatch::Taken;
  }
  // Not a method's option: it changes the checks every method's names go through.
  if (arg == "--any-character" || arg == "--no-any-character") {
    m_settings.AnyCharacter = arg == "--any-character";
    return OptionMatch::Taken;
  }
  for (const auto& option : kSwitches) {
    if (arg == option.Name || arg == "--no-" + std::string(option.Name.substr(2))) {
      m_settings.*option.Field = arg == option.Name;
      Given(option.Name);
      return OptionMatch::Taken;
    }
  }
  std::string value;
  for (const auto& option : kTexts) {
    const OptionMatch match = TakeValue(args, i, option.Name, value, error);
    if (match == OptionMatch::NotMine) continue;
    if (match == OptionMatch::Error) return match;
    if (option.Name == "--start" || option.Name == "--length" || option.Name == "--position") {
      if (const auto problem = NumberProblem(option.Name, value)) {
        error = *problem;
        return OptionMatch::Error;
      }
    }
    m_settings.*option.Field = value;
    Given(option.Name);
    return OptionMatch::Taken;
  }
  const OptionMatch method = TakeValue(args, i, "--method", value, error);
  if (method == OptionMatch::Error) return method;
  if (method == OptionMatch::Taken) {
    if (const engine::MethodInfo* named = engine::MethodByCliName(value)) {
      m_method = named->Id;
      return method;
    }
    error = "--method: unknown value '" + value + "' (one of";
    for (const engine::MethodInfo& known : engine::Methods())
      error.append(" ").append(known.CliName);
    error += ")";
    return OptionMatch::Error;
  }
  for (const auto& option : kChoices) {
    const OptionMatch match = TakeValue(args, i, option.Name, value, error);
    if (match == OptionMatch::NotMine) continue;
    if (match == OptionMatch::Error) return match;
    for (std::size_t index = 0; index < option.Values.size(); ++index) {
      if (option.Values[index] == value) {
        m_settings.*option.Field = static_cast<int>(index);
        Given(option.Name);
        return OptionMatch::Taken;
      }
    }
    error.assign(option.Name).append(": unknown value '").append(value).append("' (one of");
    for (const auto& known : option.Values) error.append(" ").append(known);
    error += ")";
    return OptionMatch::Error;
  }
  const OptionMatch names = TakeValue(args, i, "--names", value, error);
  if (names == OptionMatch::Taken) {
    m_namesFile = value;
    Given("--names");
  }
  return names;
}

bool MethodOptions::Gave(std::string_view option) const {
  return std::find(m_given.begin(), m_given.end(), option) != m_given.end();
}

bool MethodOptions::LoadNames(std::string& error) {
  if (!m_namesFile) return true;
  std::optional<std::string> content;
  if (*m_namesFile == "-") {
    content = ReadAll(stdin);
  } else {
    content = platform::ReadFile(*m_namesFile);
  }
  if (!content) {
    error = "--names: cannot read the name list '" + *m_namesFile + "'";
    return false;
  }
  const auto list = engine::NameListOf(*content, m_nulSeparated);
  if (!list) {
    error = "--names: a name holds a line break, which no new name may hold";
    return false;
  }
  m_settings.NameList = *list;
  return true;
}

engine::RenameSettings MethodOptions::Settings() const {
  RenameSettings settings = m_settings;
  settings.Method = ChosenMethod();
  const engine::MethodInfo& chosen = engine::MethodOf(settings.Method);
  if (m_ignoreExtension && chosen.IgnoreExtension != nullptr) {
    settings.*chosen.IgnoreExtension = *m_ignoreExtension;
  }
  if (m_backwards) {
    // The other methods' backwards switches are cleared, so that only the chosen one counts.
    for (const engine::MethodInfo& method : engine::Methods()) {
      if (method.Backwards != nullptr)
        settings.*method.Backwards = &method == &chosen && *m_backwards;
    }
  }
  return settings;
}

}  // namespace velto::cli
