// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/scancommand.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "cli/entryargs.h"
#include "cli/namecommandline.h"
#include "cli/options.h"
#include "filelist/scan.h"
#include "platform/fs.h"
#include "platform/pathkind.h"

namespace velto::cli {
namespace {

const char kUsage[] =
    "Usage: velto-cli scan [--subdirs] [--mask MASKS] [-0] [--] DIR\n"
    "\n"
    "Prints the files that the window's Add Directories command adds from DIR, one full path\n"
    "per line: the folder's own matching files sorted by name, then those of each subfolder.\n"
    "  --subdirs             take the subfolders too, depth first\n"
    "  -0, --null            end each path with a NUL byte, not a line end (for xargs -0,\n"
    "                        velto-cli rename -0 --paths-from -), so any name comes through\n"
    "  --mask MASKS          masks separated by \";\" (default \"*.*\"); \"*\" any characters,\n"
    "                        \"?\" one, \"[a-c]\" and \"[!a-c]\" one of a set; letter case does\n"
    "                        not matter; \"*.*\" alone takes every name, a dot or not\n"
    "  --help                show this text\n"
    "  --                    the argument that follows is DIR\n"
    "A folder that cannot be read is named on standard error with the reason, and the exit\n"
    "status is 1; the files of the others are still listed. Paths may be of any length.\n"
    "Exit status: 0; 1 for an invalid mask, a DIR that is no folder or a folder that could not\n"
    "be read; 2 for a usage error.\n";

constexpr std::size_t kWriteSize = 1 << 16;

}  // namespace

int RunScan(const std::vector<std::string>& args) {
  bool subdirs = false;
  char lineEnd = '\n';
  bool dirOnly = false;
  std::string mask = "*.*";
  std::string dir;
  bool haveDir = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const bool option = !dirOnly && !args[i].empty() && args[i][0] == '-';
    std::string error;
    const OptionMatch match =
        option ? TakeValue(args, i, "--mask", mask, error) : OptionMatch::NotMine;
    if (match == OptionMatch::Error) return UsageError("scan", error);
    if (match == OptionMatch::Taken) continue;
    if (option && (args[i] == "--help" || args[i] == "-h")) {
      std::fputs(kUsage, stdout);
      return 0;
    }
    if (option && args[i] == "--subdirs") {
      subdirs = true;
    } else if (option && (args[i] == "-0" || args[i] == "--null")) {
      lineEnd = '\0';
    } else if (option && args[i] == "--") {
      dirOnly = true;
    } else if (!haveDir && !option) {
      dir = args[i];
      haveDir = true;
    } else {
      return UsageError("scan", "unexpected argument '" + args[i] + "'");
    }
  }
  if (!haveDir) return UsageError("scan", "no DIR given");
  // The window's folder tree offers existing folders only; a script's typing error must not
  // look like an empty folder.
  if (const std::string reason = NotAnEntryReason(dir, true); !reason.empty()) {
    std::fprintf(stderr, "velto-cli scan: '%s': %s\n", dir.c_str(),
                 platform::PathExists(dir) ? "is not a folder" : reason.c_str());
    return 1;
  }
  // The lines go out folder by folder through one buffer, and no path is kept.
  std::string lines;
  const auto writeOut = [&] {
    std::fwrite(lines.data(), 1, lines.size(), stdout);
    lines.clear();
  };
  bool unread = false;
  const auto error = filelist::ScanDirectory(
      dir, subdirs, filelist::SplitMasks(mask),
      [&](std::string_view folder, const std::vector<std::string_view>& names) {
        for (const auto& name : names) {
          lines += folder;
          lines += name;
          lines += lineEnd;
          if (lines.size() >= kWriteSize) writeOut();
        }
      },
      [&](const filelist::UnreadFolder& folder) {
        // The lines so far go first, so that the note stands where the folder would have.
        writeOut();
        std::fflush(stdout);
        std::fprintf(stderr, "velto-cli scan: '%s': cannot be read: %s\n", folder.Path.c_str(),
                     folder.Error == EACCES ? "permission denied" : std::strerror(folder.Error));
        unread = true;
      });
  if (error) {
    std::fprintf(stderr, "velto-cli scan: %s\n", error->Message().c_str());
    return 1;
  }
  writeOut();
  return unread ? 1 : 0;
}

}  // namespace velto::cli
