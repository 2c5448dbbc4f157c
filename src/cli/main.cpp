// velto-cli: the renaming engine for scripts, one command per call.
#include <clocale>
#include <string>
#include <vector>

#include "cli/commands.h"

int main(int argc, char** argv) {
  // Names sort and dates read as the user's locale says.
  std::setlocale(LC_ALL, "");
  std::vector<std::string> args(argv + 1, argv + argc);
  return velto::cli::RunCommandLine(args);
}
