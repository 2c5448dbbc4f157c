// velto-cli: the renaming engine for scripts, one command per call.
#include <string>
#include <vector>

#include "cli/commands.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  return velto::cli::RunCommandLine(args);
}
