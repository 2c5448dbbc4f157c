#include "cli/commands.h"

#include <cstdio>

namespace velto::cli {
namespace {

const char kHelp[] =
    "Usage: velto-cli COMMAND [OPTIONS] [PATH...]\n"
    "\n"
    "Batch renaming of files and folders from scripts.\n"
    "\n"
    "Commands:\n"
    "  --help        show this text\n";

}  // namespace

int RunCommandLine(const std::vector<std::string>& args) {
  if (args.empty() || args[0] == "--help" || args[0] == "-h" || args[0] == "help") {
    std::fputs(kHelp, stdout);
    return args.empty() ? 2 : 0;
  }
  std::fprintf(stderr, "velto-cli: unknown command '%s' (see velto-cli --help)\n", args[0].c_str());
  return 2;
}

}  // namespace velto::cli
