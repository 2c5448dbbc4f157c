#include <cstdio>

#include "cli/listcommands.h"
#include "cli/options.h"
#include "filelist/scan.h"

namespace velto::cli {

int RunScan(const std::vector<std::string>& args) {
  bool subdirs = false;
  std::string mask = "*.*";
  std::string dir;
  bool haveDir = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    std::string error;
    const OptionMatch match = TakeValue(args, i, "--mask", mask, error);
    if (match == OptionMatch::Error) {
      std::fprintf(stderr, "velto-cli scan: %s\n", error.c_str());
      return 2;
    }
    if (match == OptionMatch::Taken) continue;
    if (args[i] == "--subdirs") {
      subdirs = true;
    } else if (!haveDir && (args[i].empty() || args[i][0] != '-')) {
      dir = args[i];
      haveDir = true;
    } else {
      std::fprintf(stderr, "velto-cli scan: unexpected argument '%s'\n", args[i].c_str());
      return 2;
    }
  }
  if (!haveDir) {
    std::fputs("Usage: velto-cli scan [--subdirs] [--mask MASKS] DIR\n", stderr);
    return 2;
  }
  std::vector<std::string> found;
  if (const auto error = filelist::ScanDirectory(dir, subdirs, filelist::SplitMasks(mask), found)) {
    std::fprintf(stderr, "%s\n", error->Message().c_str());
    return 1;
  }
  for (const auto& path : found) std::printf("%s\n", path.c_str());
  return 0;
}

}  // namespace velto::cli
