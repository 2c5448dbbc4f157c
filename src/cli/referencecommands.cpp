// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/referencecommands.h"

#include <cstdio>
#include <optional>
#include <string_view>

#include "cli/namecommandline.h"
#include "engine/errortexts.h"
#include "engine/tagcatalogue.h"

namespace velto::cli {
namespace {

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
      std::printf("  %-16s %s\n", label.Text.c_str(), label.Meaning.c_str());
    }
  }
  std::fputs(
      "\nAlternatives:\n"
      "  <A|B|'text'>     the first of the tags A, B ... that has a value for the entry, else the\n"
      "                   quoted text, which may only come last: <EXIF Year|Year Modified>,\n"
      "                   <ID3 Artist|'Unknown Artist'>; with none, the first tag's warning\n",
      stdout);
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
    // So has a count down below 0.
    if (code == engine::kCodeAlphaOverflow) {
      engine::FileEntry below;
      below.CountedBelowZero = true;
      std::printf("%d %s%s\n", code, texts.Text(code, below).c_str(), kind);
    }
  }
  std::printf(
      "With --skip-missing a warning's entry is not renamed, and its text names the tag:\n"
      "111 or 112 not renamed: no value for <EXIF Year>\n");
  return 0;
}

}  // namespace velto::cli
