// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/methodcatalogue.h"

#include <algorithm>
#include <cstdlib>

#include "engine/renamesettings.h"

namespace velto::engine {
namespace {

using S = RenameSettings;

constexpr std::string_view kNewNameOptions[] = {"--pattern", "--resolve-chains", "--skip-missing",
                                                "--make-folders"};
constexpr std::string_view kNewCaseOptions[] = {
    "--case",          "--separators",     "--apply-to",     "--all-letters",
    "--transliterate", "--resolve-chains", "--skip-missing", "--make-folders"};
constexpr std::string_view kRemoveOptions[] = {
    "--start",          "--length",       "--ignore-extension", "--backwards",
    "--resolve-chains", "--skip-missing", "--make-folders"};
constexpr std::string_view kListOptions[] = {"--names", "--resolve-chains", "--skip-missing",
                                             "--make-folders"};
constexpr std::string_view kReplaceOptions[] = {
    "--find",  "--with",           "--case-sensitive", "--ignore-extension",
    "--regex", "--resolve-chains", "--skip-missing",   "--make-folders"};
constexpr std::string_view kAddOptions[] = {
    "--position",       "--text",         "--ignore-extension", "--backwards",
    "--resolve-chains", "--skip-missing", "--make-folders"};
constexpr std::string_view kAttributesOptions[] = {"--archive", "--read-only", "--hidden",
                                                   "--system"};

constexpr MethodInfo kMethods[] = {
    {.Id = MethodId::NewName,
     .StoredIndex = 0,
     .CliName = "new-name",
     .Section = "Method-NewName",
     .Caption = "New Name",
     .PageCaption = "New Name",
     .HelpTopic = "method_newname",
     .MainText = &S::Pattern,
     .NeededText = &S::Pattern,
     .NeededOption = "--pattern TEXT",
     .CliOptions = kNewNameOptions,
     .CliHelp = "  --pattern TEXT        the pattern of text and tags (default "
                "\"Prefix_<IncNr:1>.<Ext>\")\n"},
    {.Id = MethodId::NewCase,
     .StoredIndex = 1,
     .CliName = "new-case",
     .Section = "Method-NewCase",
     .Caption = "New Case",
     .PageCaption = "New Case",
     .HelpTopic = "method_newcase",
     .MainText = &S::WordSeparators,
     .CliOptions = kNewCaseOptions,
     .CliHelp =
         "  --case lower|upper|upper-first|lower-first|upper-words|lower-words|invert\n"
         "                        (default lower)\n"
         "  --separators TEXT     word separators of the two -words cases (default \" .,_-(|\")\n"
         "  --apply-to both|filename|extension   (default both)\n"
         "  --all-letters, --no-all-letters   change every letter Unicode knows (\"\xc3\x84\" to\n"
         "                        \"\xc3\xa4\", \"\xc3\x9f\" to \"SS\"), not only A to Z (default "
         "off)\n"
         "  --transliterate, --no-transliterate   write letters as plain ASCII first "
         "(\"Gr\xc3\xb6\xc3\x9f"
         "e\"\n"
         "                        to \"Grosse\"), then change their case (default off)\n"},
    {.Id = MethodId::Remove,
     .StoredIndex = 2,
     .CliName = "remove",
     .Section = "Method-Remove",
     .Caption = "Remove",
     .PageCaption = "Remove",
     .HelpTopic = "method_remove",
     .IgnoreExtension = &S::RemoveIgnoreExtension,
     .Backwards = &S::RemoveBackwards,
     .CliOptions = kRemoveOptions,
     .CliHelp =
         "  --start TEXT          first character to remove, from 1 (default 1)\n"
         "  --length TEXT         number of characters to remove (default 1)\n"
         "  --ignore-extension, --no-ignore-extension   leave the extension alone (default on)\n"
         "  --backwards, --no-backwards   count --start from the end of the name\n"},
    {.Id = MethodId::List,
     .StoredIndex = 3,
     .CliName = "list",
     .Caption = "List",
     .PageCaption = "List",
     .HelpTopic = "method_list",
     .MainText = &S::NameList,
     .NeededText = &S::NameList,
     .NeededOption = "--names FILE",
     .CliOptions = kListOptions,
     .CliHelp =
         "  --names FILE          the name list, one new name per line for each entry in "
         "turn\n"
         "                        (with -0 ended by NUL bytes); \"-\" reads standard input\n"},
    {.Id = MethodId::Replace,
     .StoredIndex = 4,
     .CliName = "replace",
     .Section = "Method-Replace",
     .Caption = "Replace",
     .PageCaption = "Replace",
     .HelpTopic = "method_replace",
     .MainText = &S::ReplaceText,
     .NeededText = &S::FindText,
     .NeededOption = "--find TEXT",
     .IgnoreExtension = &S::ReplaceIgnoreExtension,
     .CliOptions = kReplaceOptions,
     .CliHelp =
         "  --find TEXT           texts to replace, separated by \"/\"\n"
         "  --with TEXT           the replacement\n"
         "  --case-sensitive, --no-case-sensitive   match letter case exactly (default off)\n"
         "  --ignore-extension, --no-ignore-extension   leave the extension alone (default off)\n"
         "  --regex, --no-regex   --find is one regular expression (PCRE2, UTF-8) rather than\n"
         "                        texts separated by \"/\"; --with may hold $1 to $9, ${name} and "
         "$$\n"
         "                        (default off; an invalid expression gives 110 and its error,\n"
         "                        a name too costly to match gives that entry 110 and its path)\n"},
    {.Id = MethodId::Add,
     .StoredIndex = 5,
     .CliName = "add",
     .Section = "Method-Add",
     .Caption = "Add",
     .PageCaption = "Add",
     .HelpTopic = "method_add",
     .MainText = &S::AddText,
     .NeededText = &S::AddText,
     .NeededOption = "--text TEXT",
     .IgnoreExtension = &S::AddIgnoreExtension,
     .Backwards = &S::AddBackwards,
     .CliOptions = kAddOptions,
     .CliHelp =
         "  --position TEXT       insert before this character, from 1 (default 1)\n"
         "  --text TEXT           the text to insert\n"
         "  --ignore-extension, --no-ignore-extension   leave the extension alone (default on)\n"
         "  --backwards, --no-backwards   count --position from the end (1 = after the last\n"
         "                        character)\n"},
    {.Id = MethodId::Attributes,
     .StoredIndex = 6,
     .CliName = "attributes",
     .Section = "Method-Attrib",
     .Caption = "Attributes",
     .PageCaption = "Attrib",
     .HelpTopic = "method_attributes",
     .CliOptions = kAttributesOptions,
     .CliHelp =
         "  --archive, --read-only, --hidden, --system  no-change|set|unset   (default "
         "no-change)\n"
         "                        read-only is the owner's missing write permission; hidden a\n"
         "                        leading \".\" or a line in the folder's .hidden file (a leading\n"
         "                        \".\" cannot be unset); system and archive are kept where the\n"
         "                        file system has room for them, else in user.DOSATTRIB.\n"
         "                        Each line is then the code and its text, a tab, the old "
         "attributes, a\n"
         "                        tab, the new one (\"A-H-\"), a tab, the full path; --json gives\n"
         "                        \"FullPath\", \"Attrib\", \"NewAttrib\", \"ErrorCode\" and\n"
         "                        \"ErrorText\". rename ends with \"Changed Files: N\". Every\n"
         "                        attribute run discards the undo journal; a preview leaves it.\n"},
};

}  // namespace

std::span<const MethodInfo> Methods() {
  return kMethods;
}

const MethodInfo& MethodOf(MethodId id) {
  const auto* row = std::find_if(std::begin(kMethods), std::end(kMethods),
                                 [id](const MethodInfo& method) { return method.Id == id; });
  // Every id has its row; a test holds the catalogue to that.
  if (row == std::end(kMethods)) std::abort();
  return *row;
}

const MethodInfo* MethodByStoredIndex(int storedIndex) {
  for (const MethodInfo& method : kMethods) {
    if (method.StoredIndex == storedIndex) return &method;
  }
  return nullptr;
}

const MethodInfo* MethodByCliName(std::string_view cliName) {
  for (const MethodInfo& method : kMethods) {
    if (method.CliName == cliName) return &method;
  }
  return nullptr;
}

int MethodRow(MethodId id) {
  return static_cast<int>(&MethodOf(id) - std::begin(kMethods));
}

}  // namespace velto::engine
