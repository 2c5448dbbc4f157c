#include "cli/referencecommands.h"

#include <cstdio>
#include <optional>
#include <string_view>

#include "cli/namecommandline.h"
#include "engine/errortexts.h"
#include "engine/tagcatalogue.h"

namespace velto::cli {
namespace {

// What each tag of the catalogue stands for, by the text the picker inserts.
struct Meaning {
  std::string_view Text;
  std::string_view Meaning;
};

const Meaning kMeanings[] = {
    {"<Name>", "the name without its extension"},
    {"<Ext>", "the extension, without the dot"},
    {"<DirName>", "the name of the folder that holds the entry"},
    {"<IncNr:1>", "a running number over the list from 1 (or the number given), zero-padded"},
    {"<IncNrDir:1>", "a running number per folder, from 1 (or the number given)"},
    {"<IncAlpha:A>", "a running letter from A (or a, or the letter given) up to Z (or z)"},
    {"<NumFiles>", "files: the number of files in their folder; folders: the files they hold"},
    {"<NumDirs>", "folders: the number of their subfolders; files: nothing"},
    {"<NumItems>", "the number of entries in the list"},
    {"<ID3 Title>", "the title of the ID3 tag"},
    {"<ID3 Artist>", "the artist of the ID3 tag"},
    {"<ID3 Album>", "the album of the MP3 file's ID3 tag (code 112 when it has none)"},
    {"<ID3 Genre>", "the genre of the ID3 tag"},
    {"<ID3 Year>", "the year of the ID3 tag"},
    {"<ID3 Track>", "the track number of the ID3 tag, zero-padded"},
    {"<IMG Width>", "the picture's width in pixels (code 111 when it is no picture)"},
    {"<IMG Height>", "the picture's height in pixels"},
    {"<Year>", "the year of the run, four digits"},
    {"<Month>", "the month of the run, two digits"},
    {"<Day>", "the day of the month of the run, two digits"},
    {"<Hour>", "the hour of the run, 00 to 23"},
    {"<Min>", "the minute of the run"},
    {"<Sec>", "the second of the run"},
    {"<Year Created>",
     "the year the entry was created (where the file system keeps no such"
     " time, last modified)"},
    {"<Month Created>", "the month it was created"},
    {"<Day Created>", "the day it was created"},
    {"<Hour Created>", "the hour it was created"},
    {"<Min Created>", "the minute it was created"},
    {"<Sec Created>", "the second it was created"},
    {"<Year Modified>", "the year the file was last modified (nothing for folders)"},
    {"<Month Modified>", "the month it was last modified"},
    {"<Day Modified>", "the day it was last modified"},
    {"<Hour Modified>", "the hour it was last modified"},
    {"<Min Modified>", "the minute it was last modified"},
    {"<Sec Modified>", "the second it was last modified"},
    {"<EXIF Year>",
     "the year the photo was taken, from its EXIF data (code 112, \"No EXIF value found\","
     " when it has none)"},
    {"<EXIF Month>", "the month the photo was taken"},
    {"<EXIF Day>", "the day the photo was taken"},
    {"<EXIF Hour>", "the hour the photo was taken, 00 to 23"},
    {"<EXIF Min>", "the minute the photo was taken"},
    {"<EXIF Sec>", "the second the photo was taken"},
    {"<EXIF Make>", "the maker of the camera"},
    {"<EXIF Model>", "the model of the camera"},
};

// The meaning of a tag; the picker's caption for a tag not described here.
std::string_view MeaningOf(const engine::TagLabel& label) {
  for (const auto& m : kMeanings) {
    if (m.Text == label.Text) return m.Meaning;
  }
  return label.Caption;
}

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
  if (const auto status =
          NoArguments(args, "tags",
                      "Usage: velto-cli tags\n\n"
                      "Lists the tags a --pattern may hold, by the tag picker's "
                      "categories, each with what it stands for.\nTag names match in any letter "
                      "case; text outside tags is kept as it is.\n")) {
    return *status;
  }
  bool first = true;
  for (const auto& category : engine::TagCatalogue()) {
    if (!first) std::fputc('\n', stdout);
    first = false;
    std::printf("%s:\n", category.Name.c_str());
    for (const auto& label : category.Labels) {
      const std::string_view meaning = MeaningOf(label);
      std::printf("  %-16s %.*s\n", label.Text.c_str(), static_cast<int>(meaning.size()),
                  meaning.data());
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
    // The same warning given by an EXIF tag has a text of its own.
    if (code == engine::kCodeNoID3) {
      engine::FileEntry exif;
      exif.ExifWarning = true;
      std::printf("%d %s%s\n", code, texts.Text(code, exif).c_str(), kind);
    }
  }
  return 0;
}

}  // namespace velto::cli
