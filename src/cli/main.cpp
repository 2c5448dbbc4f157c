// velto-cli: the renaming engine for scripts, one command per call.
#include <clocale>
#include <csignal>
#include <string>
#include <vector>

#include "cli/commands.h"

int main(int argc, char** argv) {
  // Names sort and dates read as the user's locale says.
  std::setlocale(LC_ALL, "");
  // A reader that leaves early (velto-cli rename ... | head) must not end a run halfway, with
  // its renames done and no undo journal written; the lost output is all that is lost.
  std::signal(SIGPIPE, SIG_IGN);
  std::vector<std::string> args(argv + 1, argv + argc);
  return velto::cli::RunCommandLine(args);
}
