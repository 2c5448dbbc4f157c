#include "cli/methodoptions.h"

#include <array>
#include <string_view>

#include "engine/namelistfile.h"

namespace velto::cli {
namespace {

using engine::RenameSettings;

struct ChoiceOption {
  std::string_view Name;
  int RenameSettings::*Field;
  std::vector<std::string_view> Values;  // in index order
};

const std::array<ChoiceOption, 7> kChoices = {{
    {"--method",
     &RenameSettings::Method,
     {"new-name", "new-case", "remove", "list", "replace", "add", "attributes"}},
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

const std::array<SwitchOption, 3> kSwitches = {{
    {"--all-letters", &RenameSettings::CaseAllLetters},
    {"--regex", &RenameSettings::ReplaceRegex},
    {"--resolve-chains", &RenameSettings::ResolveChains},
}};

constexpr unsigned Bit(int method) {
  return 1u << method;
}

// The methods each option belongs to, by its name (a switch by its positive name).
struct Owner {
  std::string_view Name;
  unsigned Methods;
};

const Owner kOwners[] = {
    {"--pattern", Bit(engine::kMethodNewName)},
    {"--case", Bit(engine::kMethodNewCase)},
    {"--separators", Bit(engine::kMethodNewCase)},
    {"--apply-to", Bit(engine::kMethodNewCase)},
    {"--start", Bit(engine::kMethodRemove)},
    {"--length", Bit(engine::kMethodRemove)},
    {"--names", Bit(engine::kMethodList)},
    {"--find", Bit(engine::kMethodReplace)},
    {"--with", Bit(engine::kMethodReplace)},
    {"--case-sensitive", Bit(engine::kMethodReplace)},
    {"--position", Bit(engine::kMethodAdd)},
    {"--text", Bit(engine::kMethodAdd)},
    {"--ignore-extension",
     Bit(engine::kMethodRemove) | Bit(engine::kMethodReplace) | Bit(engine::kMethodAdd)},
    {"--backwards", Bit(engine::kMethodRemove) | Bit(engine::kMethodAdd)},
    {"--archive", Bit(engine::kMethodAttributes)},
    {"--read-only", Bit(engine::kMethodAttributes)},
    {"--hidden", Bit(engine::kMethodAttributes)},
    {"--system", Bit(engine::kMethodAttributes)},
    {"--all-letters", Bit(engine::kMethodNewCase)},
    {"--regex", Bit(engine::kMethodReplace)},
    {"--resolve-chains", Bit(engine::kMethodNewName) | Bit(engine::kMethodNewCase) |
                             Bit(engine::kMethodRemove) | Bit(engine::kMethodList) |
                             Bit(engine::kMethodReplace) | Bit(engine::kMethodAdd)},
};

unsigned MethodsOf(std::string_view option) {
  for (const auto& owner : kOwners) {
    if (owner.Name == option) return owner.Methods;
  }
  return 0;
}

int OnlyMethod(unsigned methods) {
  for (int m = engine::kMethodNewName; m <= engine::kMethodAttributes; ++m) {
    if (methods == Bit(m)) return m;
  }
  return -1;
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

std::string_view MethodOptions::MethodName(int method) {
  const auto& names = kChoices[0].Values;
  return method >= 0 && static_cast<std::size_t>(method) < names.size()
             ? names[static_cast<std::size_t>(method)]
             : std::string_view("?");
}

void MethodOptions::Given(std::string_view option) {
  m_given.push_back(option);
  const int only = OnlyMethod(MethodsOf(option));
  if (only >= 0) m_impliedMethods.insert(only);
}

int MethodOptions::ChosenMethod() const {
  if (m_method) return *m_method;
  if (m_impliedMethods.size() == 1) return *m_impliedMethods.begin();
  return m_settings.Method;
}

std::optional<std::string> MethodOptions::Problem() const {
  if (!m_method && m_impliedMethods.size() > 1) {
    std::string error = "options of several methods given (";
    for (const int m : m_impliedMethods) {
      if (m != *m_impliedMethods.begin()) error += ", ";
      error.append(MethodName(m));
    }
    return error + "); choose one with --method";
  }
  const int method = ChosenMethod();
  for (const std::string_view option : m_given) {
    if ((MethodsOf(option) & Bit(method)) == 0) {
      return std::string(option) + " is not an option of --method " +
             std::string(MethodName(method));
    }
  }
  const RenameSettings settings = Settings();
  const auto needs = [&](const std::string& value,
                         const char* option) -> std::optional<std::string> {
    if (!value.empty()) return std::nullopt;
    return "--method " + std::string(MethodName(method)) + " needs " + option;
  };
  switch (method) {
    case engine::kMethodNewName:
      return needs(settings.Pattern, "--pattern TEXT");
    case engine::kMethodList:
      return needs(settings.NameList, "--names FILE");
    case engine::kMethodReplace:
      return needs(settings.FindText, "--find TEXT");
    case engine::kMethodAdd:
      return needs(settings.AddText, "--text TEXT");
    default:
      return std::nullopt;
  }
}

const char MethodOptions::kHelp[] =
    "Method (an option not given keeps what the window saved in settings.ini of the data\n"
    "folder: its method and that method's values; without saved settings or with\n"
    "--ignore-settings, the defaults below). An option that only one method has chooses that\n"
    "method when --method is not given; an option of another method is a usage error:\n"
    "  --method new-name|new-case|remove|list|replace|add|attributes   (default new-name)\n"
    "  --ignore-settings     start from the defaults, not from what the window saved (its\n"
    "                        method, options, ID3 order and replacement character)\n"
    "New Name:\n"
    "  --pattern TEXT        the pattern of text and tags (default \"Prefix_<IncNr:1>.<Ext>\")\n"
    "New Case:\n"
    "  --case lower|upper|upper-first|lower-first|upper-words|lower-words|invert\n"
    "                        (default lower)\n"
    "  --separators TEXT     word separators of the two -words cases (default \" .,_-(|\")\n"
    "  --apply-to both|filename|extension   (default both)\n"
    "  --all-letters, --no-all-letters   change every letter Unicode knows (\"\xc3\x84\" to\n"
    "                        \"\xc3\xa4\", \"\xc3\x9f\" to \"SS\"), not only A to Z (default off)\n"
    "Remove:\n"
    "  --start TEXT          first character to remove, from 1 (default 1)\n"
    "  --length TEXT         number of characters to remove (default 1)\n"
    "  --ignore-extension, --no-ignore-extension   leave the extension alone (default on)\n"
    "  --backwards, --no-backwards   count --start from the end of the name\n"
    "List:\n"
    "  --names FILE          the name list, one new name per line for each entry in turn\n"
    "Replace:\n"
    "  --find TEXT           texts to replace, separated by \"/\"\n"
    "  --with TEXT           the replacement\n"
    "  --case-sensitive, --no-case-sensitive   match letter case exactly (default off)\n"
    "  --ignore-extension, --no-ignore-extension   leave the extension alone (default off)\n"
    "  --regex, --no-regex   --find is one regular expression (PCRE2, UTF-8) rather than\n"
    "                        texts separated by \"/\"; --with may hold $1 to $9, ${name} and $$\n"
    "                        (default off; an invalid expression gives 110 and its error,\n"
    "                        a name too costly to match gives that entry 110 and its path)\n"
    "Add:\n"
    "  --position TEXT       insert before this character, from 1 (default 1)\n"
    "  --text TEXT           the text to insert\n"
    "  --ignore-extension, --no-ignore-extension   leave the extension alone (default on)\n"
    "  --backwards, --no-backwards   count --position from the end (1 = after the last\n"
    "                        character)\n"
    "Attributes:\n"
    "  --archive, --read-only, --hidden, --system  no-change|set|unset   (default no-change)\n"
    "                        read-only is the owner's missing write permission; hidden a\n"
    "                        leading \".\" or a line in the folder's .hidden file (a leading\n"
    "                        \".\" cannot be unset); system and archive are kept where the\n"
    "                        file system has room for them, else in user.DOSATTRIB.\n"
    "                        Each line is then the code and its text, a tab, the old attributes, "
    "a\n"
    "                        tab, the new one (\"A-H-\"), a tab, the full path; --json gives\n"
    "                        \"FullPath\", \"Attrib\", \"NewAttrib\", \"ErrorCode\" and\n"
    "                        \"ErrorText\". rename ends with \"Changed Files: N\". Every\n"
    "                        attribute run discards the undo journal; a preview leaves it.\n"
    "Preview and rename:\n"
    "  --resolve-chains, --no-resolve-chains   an entry may take a name that another entry\n"
    "                        of the run gives up (a to b while b to c, swaps, cycles); the run\n"
    "                        orders the renames and breaks a cycle through a temporary name\n"
    "                        (default off)\n"
    "--start, --length and --position take whole numbers (\"1x\" is a usage error), and\n"
    "Replace, Add, List and New Name need something to find, add, take or build from.\n";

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
  for (const auto& option : kChoices) {
    const OptionMatch match = TakeValue(args, i, option.Name, value, error);
    if (match == OptionMatch::NotMine) continue;
    if (match == OptionMatch::Error) return match;
    for (std::size_t index = 0; index < option.Values.size(); ++index) {
      if (option.Values[index] == value) {
        if (option.Name == "--method") {
          m_method = static_cast<int>(index);
        } else {
          m_settings.*option.Field = static_cast<int>(index);
          Given(option.Name);
        }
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
    const auto list = engine::LoadNameList(value);
    if (!list) {
      error = "--names: cannot read the name list '" + value + "'";
      return OptionMatch::Error;
    }
    m_settings.NameList = *list;
    Given("--names");
  }
  return names;
}

engine::RenameSettings MethodOptions::Settings() const {
  RenameSettings settings = m_settings;
  settings.Method = ChosenMethod();
  if (m_ignoreExtension) {
    if (settings.Method == engine::kMethodRemove)
      settings.RemoveIgnoreExtension = *m_ignoreExtension;
    if (settings.Method == engine::kMethodReplace)
      settings.ReplaceIgnoreExtension = *m_ignoreExtension;
    if (settings.Method == engine::kMethodAdd) settings.AddIgnoreExtension = *m_ignoreExtension;
  }
  if (m_backwards) {
    settings.RemoveBackwards = settings.Method == engine::kMethodRemove && *m_backwards;
    settings.AddBackwards = settings.Method == engine::kMethodAdd && *m_backwards;
  }
  return settings;
}

}  // namespace velto::cli
