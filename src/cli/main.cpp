// SPDX-License-Identifier: GPL-3.0-or-later
// velto-cli: the renaming engine for scripts, one command per call.
#include <clocale>
#include <csignal>
#include <string>
#include <vector>

#include "cli/commands.h"
#include "cli/processend.h"

#if defined(__has_feature)
#define VELTO_HAS_FEATURE(x) __has_feature(x)
#else
#define VELTO_HAS_FEATURE(x) 0
#endif

int main(int argc, char** argv) {
  // Names sort and dates read as the user's locale says.
  std::setlocale(LC_ALL, "");
  // A reader that leaves early (velto-cli rename ... | head) must not end a run halfway, with
  // its renames done and no undo journal written; the lost output is all that is lost.
  std::signal(SIGPIPE, SIG_IGN);
#if !defined(__SANITIZE_ADDRESS__) && !VELTO_HAS_FEATURE(address_sanitizer)
  velto::cli::LeaveMemoryToProcessEnd();
#endif
  std::vector<std::string> args(argv + 1, argv + argc);
  return velto::cli::EndProcess(velto::cli::RunCommandLine(args));
}
