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

}  // namespace

const char MethodOptions::kHelp[] =
    "Method (an option not given keeps what the window saved in settings.ini of the data\n"
    "folder: its method and that method's values; without saved settings, the defaults below):\n"
    "  --method new-name|new-case|remove|list|replace|add|attributes   (default new-name)\n"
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
    "                        (default off; an invalid expression gives 110 and its error)\n"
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
    "                        Each line is then the code, a tab, the old attribute text, a\n"
    "                        tab, the new one (\"A-H-\"), a tab, the full path; --json gives\n"
    "                        \"FullPath\", \"Attrib\", \"NewAttrib\", \"ErrorCode\" and\n"
    "                        \"ErrorText\". rename ends with \"Changed Files: N\". Every\n"
    "                        attribute preview or run discards the undo journal.\n"
    "Preview and rename:\n"
    "  --resolve-chains, --no-resolve-chains   an entry may take a name that another entry\n"
    "                        of the run gives up (a to b while b to c, swaps, cycles); the run\n"
    "                        orders the renames and breaks a cycle through a temporary name\n"
    "                        (default off)\n"
    "Numeric values are taken as typed: a value that is not all digits (\"1x\") is not a\n"
    "number, and the method then removes or inserts nothing.\n";

OptionMatch MethodOptions::Take(const std::vector<std::string>& args, std::size_t& i,
                                std::string& error) {
  const std::string& arg = args[i];
  if (arg == "--ignore-extension" || arg == "--no-ignore-extension") {
    m_ignoreExtension = arg == "--ignore-extension";
    return OptionMatch::Taken;
  }
  if (arg == "--backwards" || arg == "--no-backwards") {
    m_backwards = arg == "--backwards";
    return OptionMatch::Taken;
  }
  if (arg == "--case-sensitive" || arg == "--no-case-sensitive") {
    m_settings.ReplaceCaseSensitive = arg == "--case-sensitive";
    return OptionMatch::Taken;
  }
  for (const auto& option : kSwitches) {
    if (arg == option.Name || arg == "--no-" + std::string(option.Name.substr(2))) {
      m_settings.*option.Field = arg == option.Name;
      return OptionMatch::Taken;
    }
  }
  std::string value;
  for (const auto& option : kTexts) {
    const OptionMatch match = TakeValue(args, i, option.Name, value, error);
    if (match == OptionMatch::Taken) m_settings.*option.Field = value;
    if (match != OptionMatch::NotMine) return match;
  }
  for (const auto& option : kChoices) {
    const OptionMatch match = TakeValue(args, i, option.Name, value, error);
    if (match == OptionMatch::NotMine) continue;
    if (match == OptionMatch::Error) return match;
    for (std::size_t index = 0; index < option.Values.size(); ++index) {
      if (option.Values[index] == value) {
        m_settings.*option.Field = static_cast<int>(index);
        return OptionMatch::Taken;
      }
    }
    error.assign(option.Name).append(": unknown value '").append(value).append("' (one of");
    for (const auto& known : option.Values) error += " " + std::string(known);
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
  }
  return names;
}

engine::RenameSettings MethodOptions::Settings() const {
  RenameSettings settings = m_settings;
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
