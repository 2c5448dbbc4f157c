#include "cli/referencecommands.h"

#include <cstdio>
#include <optional>
#include <string_view>

#include "cli/namecommandline.h"
#include "engine/errortexts.h"

namespace velto::cli {
namespace {

struct Tag {
  std::string_view Text;
  std::string_view Meaning;
};

struct TagGroup {
  std::string_view Title;
  std::vector<Tag> Tags;
};

const TagGroup kGroups[] = {
    {"Names and numbers",
     {{"<Name>", "the name without its extension"},
      {"<Ext>", "the extension, without the dot"},
      {"<DirName>", "the name of the folder that holds the entry"},
      {"<IncNr:1>", "a running number over the list from 1 (or the number given), zero-padded"},
      {"<IncNrDir:1>", "a running number per folder, from 1 (or the number given)"},
      {"<IncAlpha:A>", "a running letter from A (or a, or the letter given) up to Z (or z)"},
      {"<NumFiles>", "files: the number of files in their folder; folders: the files they hold"},
      {"<NumDirs>", "folders: the number of their subfolders; files: nothing"},
      {"<NumItems>", "the number of entries in the list"}}},
    {"ID3 tags of MP3 files (code 112 when a file has none)",
     {{"<ID3 Title>", "the title"},
      {"<ID3 Artist>", "the artist"},
      {"<ID3 Album>", "the album"},
      {"<ID3 Genre>", "the genre"},
      {"<ID3 Year>", "the year"},
      {"<ID3 Track>", "the track number, zero-padded"}}},
    {"Pictures (code 111 when a file is no picture)",
     {{"<IMG Width>", "the width in pixels"}, {"<IMG Height>", "the height in pixels"}}},
    {"The time of the run",
     {{"<Year>", "the year, four digits"},
      {"<Month>", "the month, two digits"},
      {"<Day>", "the day of the month, two digits"},
      {"<Hour>", "the hour, 00 to 23"},
      {"<Min>", "the minute"},
      {"<Sec>", "the second"}}},
    {"The time the entry was created (its modification time where the file system keeps none)",
     {{"<Year Created>", "the year, four digits"},
      {"<Month Created>", "the month, two digits"},
      {"<Day Created>", "the day, two digits"},
      {"<Hour Created>", "the hour"},
      {"<Min Created>", "the minute"},
      {"<Sec Created>", "the second"}}},
    {"The time the entry was last modified (nothing for folders)",
     {{"<Year Modified>", "the year, four digits"},
      {"<Month Modified>", "the month, two digits"},
      {"<Day Modified>", "the day, two digits"},
      {"<Hour Modified>", "the hour"},
      {"<Min Modified>", "the minute"},
      {"<Sec Modified>", "the second"}}},
};

// Nothing for a call without arguments; 0 after printing the help; else a usage error.
std::optional<int> NoArguments(const std::vector<std::string>& args, std::string_view command,
                               const char* help) {
  if (args.empty()) return std::nullopt;
  if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) {
    std::fputs(help, stdout);
    return 0;
  }
  return UsageError(command, "unexpected argument '" + args[0] + "'");
}

}  // namespace

int RunTags(const std::vector<std::string>& args) {
  if (const auto status = NoArguments(args, "tags",
                                      "Usage: velto-cli tags\n\n"
                                      "Lists the tags a --pattern may hold, by group, each with "
                                      "what it stands for.\nTag names match in any letter "
                                      "case; text outside tags is kept as it is.\n")) {
    return *status;
  }
  bool first = true;
  for (const auto& group : kGroups) {
    if (!first) std::fputc('\n', stdout);
    first = false;
    std::printf("%.*s:\n", static_cast<int>(group.Title.size()), group.Title.data());
    for (const auto& tag : group.Tags) {
      std::printf("  %-16.*s %.*s\n", static_cast<int>(tag.Text.size()), tag.Text.data(),
                  static_cast<int>(tag.Meaning.size()), tag.Meaning.data());
    }
  }
  return 0;
}

int RunCodes(const std::vector<std::string>& args) {
  if (const auto status = NoArguments(args, "codes",
                                      "Usage: velto-cli codes\n\n"
                                      "Lists the result codes that preview, rename and undo "
                                      "print for each entry, with their texts.\n")) {
    return *status;
  }
  const engine::ErrorTexts texts;
  for (int code = engine::kCodeOk; code <= engine::kCodeAlphaOverflow; ++code) {
    const char* kind = code == engine::kCodeOk   ? ""
                       : engine::IsWarning(code) ? "   (a warning: the entry is renamed)"
                                                 : "   (the entry is not renamed)";
    std::printf("%d %s%s\n", code, texts.Text(code).c_str(), kind);
  }
  return 0;
}

}  // namespace velto::cli
