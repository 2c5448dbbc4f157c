// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/commands.h"

#include <cstdio>
#include <string_view>

#include "cli/historycommand.h"
#include "cli/infocommand.h"
#include "cli/previewcommand.h"
#include "cli/referencecommands.h"
#include "cli/renamecommands.h"
#include "cli/scancommand.h"

namespace velto::cli {
namespace {

struct Command {
  std::string_view Name;
  int (*Run)(const std::vector<std::string>& args);
  std::string_view Usage;
};

// One line per command; the help text is built from this table.
const Command kCommands[] = {
    {"info", RunInfo, "info [--folders] [--json] [--paths-from FILE] PATH...   facts of entries"},
    {"preview", RunPreview, "preview [OPTIONS] [PATH...]   new names and result codes, no renames"},
    {"rename", RunRename, "rename [OPTIONS] [PATH...]   rename on disk, as preview shows it"},
    {"undo", RunUndoCommand,
     "undo [--run N] [--folders] [--json]   give the last run's entries their names back"},
    {"history", RunHistoryCommand, "history [--json]   the runs undo can give back, newest first"},
    {"scan", RunScan, "scan [--subdirs] [--mask MASKS] DIR   list the files a folder adds"},
    {"tags", RunTags, "tags   the tags a pattern may hold"},
    {"codes", RunCodes, "codes   the result codes and their texts"},
};

void PrintHelp() {
  std::fputs(
      "Usage: velto-cli COMMAND [OPTIONS] [PATH...]\n"
      "\n"
      "Batch renaming of files and folders from scripts.\n"
      "\n"
      "Commands:\n",
      stdout);
  for (const auto& c : kCommands)
    std::printf("  %.*s\n", static_cast<int>(c.Usage.size()), c.Usage.data());
  std::fputs(
      "\n"
      "  -h, --help     show this text (velto-cli COMMAND --help: the command's options)\n"
      "  -V, --version  show the version\n",
      stdout);
}

}  // namespace

int RunCommandLine(const std::vector<std::string>& args) {
  if (args.empty()) {
    std::fputs("Usage: velto-cli COMMAND [OPTIONS] [PATH...]\nCommands:", stderr);
    for (const auto& c : kCommands)
      std::fprintf(stderr, " %.*s", static_cast<int>(c.Name.size()), c.Name.data());
    std::fputs(" (velto-cli --help says more)\n", stderr);
    return 2;
  }
  if (args[0] == "--help" || args[0] == "-h" || args[0] == "help") {
    PrintHelp();
    return 0;
  }
  if (args[0] == "--version" || args[0] == "-V") {
    std::puts("velto-cli " VELTO_VERSION);
    return 0;
  }
  for (const auto& c : kCommands) {
    if (args[0] == c.Name) return c.Run(std::vector<std::string>(args.begin() + 1, args.end()));
  }
  std::fprintf(stderr, "velto-cli: unknown command '%s' (see velto-cli --help)\n", args[0].c_str());
  return 2;
}

}  // namespace velto::cli
