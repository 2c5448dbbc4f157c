// SPDX-License-Identifier: GPL-3.0-or-later
// velto-cli next to the floors (floor_stat, floor_rename: only the system calls the work
// needs) and next to mmv and perl rename, on one tree of files, every tool giving the same new
// names <Name>_<IncNr:1>.<Ext>. Each round runs every tool once, one after the other, so a
// drift of the machine's speed touches them alike; the figures are medians of the rounds, the
// ratios medians of each round's own ratio. velto-cli undo is timed against mmv giving the
// names back by the reverse pattern. Also velto-cli scan --subdirs next to find -type f, to
// find piped to sort, and to floor_scan (find's listing plus the least a sort by the same
// order costs: each name's collation key computed once). Beside the times: the CPU time
// (user and system) per file, and the peak memory of each process per entry, also less the
// fixed cost of a process that handles one file (its libraries, its start).
//
//   peers_bench [--files N] [--rounds R] [--dir TMPDIR] [--cli VELTO_CLI] [--scan-only]
//               [--layout folders|flat|photos]
//
// The defaults are 100000 files, 3 rounds, /tmp and folders of 1,000 named d0/f000001.txt;
// --files 1000000 gives the large figures. --layout flat puts every file into one folder (a
// camera's or a download folder), --layout photos gives the paths the length of a user's
// (home/user/Pictures/2024/Trip0/IMG_000001.jpg, folders of 1,000). --scan-only times the
// scans alone.
// velto-cli (unless --cli names another build) and the floors are taken from the build tree
// beside this program; mmv and rename from the PATH (Debian's mmv and rename packages). A tool
// that is missing is left out.
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "processes.h"

namespace {

namespace fs = std::filesystem;
using namespace velto::bench;

bool SameBytes(const std::string& a, const std::string& b) {
  FILE* fa = std::fopen(a.c_str(), "rb");
  FILE* fb = std::fopen(b.c_str(), "rb");
  bool same = fa != nullptr && fb != nullptr;
  while (same) {
    const int ca = std::fgetc(fa);
    same = ca == std::fgetc(fb);
    if (ca == EOF) break;
  }
  if (fa != nullptr) std::fclose(fa);
  if (fb != nullptr) std::fclose(fb);
  return same;
}

FILE* OpenForWriting(const fs::path& path) {
  FILE* f = std::fopen(path.c_str(), "w");
  if (f == nullptr) {
    std::perror(path.c_str());
    std::exit(1);
  }
  return f;
}

// One work (a row of the table): its figures per tool, round by round.
struct Row {
  std::string Work;
  std::map<std::string, std::vector<Outcome>> Runs;
};

// Where the files lie: folder n is Folder followed by n, under the tree; PerFolder 0 puts all
// into one.
struct Layout {
  std::string Name;
  std::string Folder;
  std::string Stem;
  std::string Ext;
  std::size_t PerFolder;
};

const Layout kLayouts[] = {
    {"folders", "d", "f", "txt", 1000},
    {"flat", "DCIM", "f", "txt", 0},
    {"photos", "home/user/Pictures/2024/Trip", "IMG_", "jpg", 1000},
};

constexpr const char* kTools[] = {"velto-cli", "floor", "mmv", "rename"};

void Record(Row& row, const std::string& tool, const Outcome& outcome) {
  if (outcome.Status != 0) {
    std::fprintf(stderr, "%s (%s) exited with %d\n", tool.c_str(), row.Work.c_str(),
                 outcome.Status);
  }
  row.Runs[tool].push_back(outcome);
}

std::vector<double> Figures(const std::vector<Outcome>& runs, double Outcome::*figure) {
  std::vector<double> values;
  for (const auto& o : runs) values.push_back(o.*figure);
  return values;
}

double MedianRss(const std::vector<Outcome>& runs) {
  std::vector<double> rss;
  for (const auto& o : runs) rss.push_back(static_cast<double>(o.MaxRssKb) * 1024.0);
  return Median(rss);
}

// The fixed cost of each tool's process, in bytes: what it holds handling one file.
using FixedCosts = std::map<std::string, double>;

void PrintRow(const Row& row, std::size_t files, const std::string& peer, const FixedCosts& fixed) {
  const auto velto = row.Runs.find("velto-cli");
  if (velto == row.Runs.end()) return;
  std::printf("%-26s", row.Work.c_str());
  std::printf(" %8.3f s", Median(Figures(velto->second, &Outcome::Seconds)));
  const auto ratio = [&](const std::vector<Outcome>& theirs, double Outcome::*figure) {
    std::vector<double> ratios;
    for (std::size_t i = 0; i < velto->second.size(); ++i)
      ratios.push_back(velto->second[i].*figure / theirs[i].*figure);
    return Median(ratios);
  };
  for (const char* tool : kTools) {
    if (std::string(tool) == "velto-cli") continue;
    const auto other = row.Runs.find(tool);
    if (other == row.Runs.end() || other->second.size() != velto->second.size()) {
      std::printf(" %14s", "-");
      continue;
    }
    std::printf(" %6.3f (%5.2f)", Median(Figures(other->second, &Outcome::Seconds)),
                ratio(other->second, &Outcome::Seconds));
  }
  const double perFile = 1e6 / static_cast<double>(files);
  std::printf(" %7.2f", Median(Figures(velto->second, &Outcome::CpuSeconds)) * perFile);
  const auto other = row.Runs.find(peer);
  const bool havePeer = other != row.Runs.end() && other->second.size() == velto->second.size();
  if (havePeer) {
    std::printf(" %7.2f (%4.2f)", Median(Figures(other->second, &Outcome::CpuSeconds)) * perFile,
                ratio(other->second, &Outcome::CpuSeconds));
  } else {
    std::printf(" %14s", "-");
  }
  const auto perEntry = [&](double bytes, const std::string& tool) {
    const auto cost = fixed.find(tool);
    if (cost == fixed.end()) {
      std::printf(" %5.0f/%5s", bytes / static_cast<double>(files), "-");
      return;
    }
    std::printf(" %5.0f/%5.0f", bytes / static_cast<double>(files),
                (bytes - cost->second) / static_cast<double>(files));
  };
  perEntry(MedianRss(velto->second), "velto-cli");
  if (havePeer) perEntry(MedianRss(other->second), peer);
  std::printf("\n");
}

}  // namespace

int main(int argc, char** argv) {
  std::size_t files = 100000;
  int rounds = 3;
  fs::path base = "/tmp";
  std::string cli;
  bool scanOnly = false;
  std::string layoutName = "folders";
  for (int i = 1; i < argc; i += 2) {
    const std::string arg = argv[i];
    if (arg == "--scan-only") {
      scanOnly = true;
      --i;
    } else if (i + 1 == argc) {
      break;
    } else if (arg == "--files") {
      files = std::strtoul(argv[i + 1], nullptr, 10);
    } else if (arg == "--rounds") {
      rounds = std::max(1, std::atoi(argv[i + 1]));
    } else if (arg == "--dir") {
      base = argv[i + 1];
    } else if (arg == "--cli") {
      cli = argv[i + 1];
    } else if (arg == "--layout") {
      layoutName = argv[i + 1];
    }
  }
  const Layout* layout = nullptr;
  for (const Layout& each : kLayouts)
    if (each.Name == layoutName) layout = &each;
  if (layout == nullptr) {
    std::fprintf(stderr, "--layout is folders, flat or photos\n");
    return 2;
  }
  const fs::path here = fs::canonical("/proc/self/exe").parent_path();
  if (cli.empty()) cli = (here.parent_path() / "src/cli/velto-cli").string();
  const std::string floorStat = (here / "floor_stat").string();
  const std::string floorRename = (here / "floor_rename").string();
  const std::string floorScan = (here / "floor_scan").string();
  const bool haveMmv = OnPath("mmv");
  const bool haveRename = OnPath("rename");

  const fs::path root = base / "velto-peers-bench";
  fs::remove_all(root);
  const fs::path tree = root / "tree";
  const fs::path data = root / "data";
  fs::create_directories(data);
  setenv("VELTO_DATA_DIR", data.c_str(), 1);
  setenv("HOME", data.c_str(), 1);

  // The tree, the list of its paths in list order, and the pairs of old and new names. File n
  // (from 1) is <Stem><n>.<Ext>, n written as <IncNr:1> writes it, so its new name
  // <Stem><n>_<n>.<Ext> is also mmv's "<Stem>#2_#2.<Ext>".
  FILE* paths = OpenForWriting(root / "paths");
  FILE* pairs = OpenForWriting(root / "pairs");
  const std::size_t perFolder = layout->PerFolder == 0 ? files : layout->PerFolder;
  const std::size_t folders = (files + perFolder - 1) / perFolder;
  // <IncNr:1> has as many digits as the largest number, leading zeros filling the others.
  const std::size_t width = std::to_string(files).size();
  const std::string ext = std::string(".") + layout->Ext;
  for (std::size_t d = 0, n = 1; d < folders; ++d) {
    std::string folder = (tree / layout->Folder).string();
    folder += std::to_string(d);
    folder += '/';
    fs::create_directories(folder);
    for (std::size_t f = 0; f < perFolder && n <= files; ++f, ++n) {
      std::string number = std::to_string(n);
      number.insert(0, width - number.size(), '0');
      std::string from = folder;
      from += layout->Stem;
      from += number;
      std::string to = from;
      from += ext;
      to += '_';
      to += number;
      to += ext;
      const int fd = open(from.c_str(), O_CREAT | O_WRONLY | O_CLOEXEC, 0644);
      if (fd >= 0) close(fd);
      std::fprintf(paths, "%s\n", from.c_str());
      std::fprintf(pairs, "%s\t%s\n", from.c_str(), to.c_str());
    }
  }
  std::fclose(paths);
  std::fclose(pairs);
  // One file in a folder of its own, for the fixed costs: a process that lists a large folder
  // to find one file would count the listing too.
  const fs::path oneFolder = root / "one";
  fs::create_directories(oneFolder);
  const std::string oneFile = (oneFolder / (layout->Stem + "1" + ext)).string();
  const int oneFd = open(oneFile.c_str(), O_CREAT | O_WRONLY | O_CLOEXEC, 0644);
  if (oneFd >= 0) close(oneFd);
  FILE* one = OpenForWriting(root / "one-path");
  std::fprintf(one, "%s\n", oneFile.c_str());
  std::fclose(one);
  const std::string folderGlob = (tree / layout->Folder).string() + "*/" + layout->Stem;
  const std::string folderBack = (tree / layout->Folder).string() + "#1/" + layout->Stem;
  const std::string mmvFrom = folderGlob + "*" + ext;
  const std::string mmvTo = folderBack + "#2_#2" + ext;
  const std::string mmvBackFrom = folderGlob + "*_*" + ext;
  const std::string mmvBackTo = folderBack + "#2" + ext;
  const std::string pattern = "<Name>_<IncNr:1>.<Ext>";
  // File::Rename reads the names from standard input and runs the code once per name, in order.
  const std::string perlCode = "our $n; $n++; s{([^/]*)\\.([^./]*)\\z}{sprintf('%s_%0" +
                               std::to_string(width) + "d.%s', $1, $n, $2)}e";
  const std::string list = (root / "paths").string();
  const std::string pairsFile = (root / "pairs").string();
  const std::string journal = (root / "floor-journal").string();
  const Command restore{{floorRename, "-r", pairsFile, journal}};

  Row preview{"preview (dry run)", {}};
  Row rename{"rename", {}};
  Row undo{"undo", {}};
  Row scan{"scan --subdirs / find", {}};
  Row scanSorted{"scan --subdirs / find|sort", {}};
  Row scanFloor{"scan --subdirs / floor_scan", {}};
  // The fixed costs: velto-cli and mmv previewing the one file.
  FixedCosts fixed;
  fixed["velto-cli"] = MedianRss({Run(
      {{cli, "preview", "--paths-from", (root / "one-path").string(), "--pattern", pattern}})});
  if (haveMmv) {
    const std::string stem = (oneFolder / layout->Stem).string();
    fixed["mmv"] = MedianRss({Run({{"mmv", "-n", stem + "*" + ext, stem + "#1_1" + ext}})});
  }
  std::printf("%zu files in %zu folders (%s), %d rounds after one warm-up\n", files, folders,
              layout->Name.c_str(), rounds);
  for (int round = -1; round < rounds; ++round) {
    const bool counted = round >= 0;
    const auto note = [&](Row& row, const std::string& tool, const Outcome& o) {
      if (counted) Record(row, tool, o);
      // Each real run must have given every file the same new name, each undo its old one.
      if (&row == &rename && !AllExist(pairsFile, true))
        std::fprintf(stderr, "%s did not give every file its new name\n", tool.c_str());
      if (&row == &undo && !AllExist(pairsFile, false))
        std::fprintf(stderr, "%s did not give every file its old name back\n", tool.c_str());
    };
    const auto scanRound = [&] {
      const Outcome velto = Run({{cli, "scan", "--subdirs", tree.string()}});
      note(scan, "velto-cli", velto);
      note(scan, "floor", Run({{"find", tree.string(), "-type", "f"}}));
      // The same scan of velto-cli, against find with the sort of its paths and against the
      // floor.
      if (counted) {
        scanSorted.Runs["velto-cli"].push_back(velto);
        scanFloor.Runs["velto-cli"].push_back(velto);
      }
      note(scanSorted, "floor",
           Run({{"sh", "-c", "find '" + tree.string() + "' -type f | sort >/dev/null"}}));
      note(scanFloor, "floor", Run({{floorScan, tree.string()}}));
      // The floor must print what velto-cli prints, or its figure means something else.
      if (!counted) {
        const std::string theirs = (root / "scan-floor").string();
        const std::string ours = (root / "scan-velto").string();
        Run({{floorScan, tree.string()}, "/dev/null", theirs});
        Run({{cli, "scan", "--subdirs", tree.string()}, "/dev/null", ours});
        if (!SameBytes(theirs, ours))
          std::fprintf(stderr, "floor_scan does not print what velto-cli scan prints\n");
        fs::remove(theirs);
        fs::remove(ours);
      }
    };
    if (scanOnly) {
      scanRound();
      continue;
    }
    note(preview, "velto-cli", Run({{cli, "preview", "--paths-from", list, "--pattern", pattern}}));
    note(preview, "floor", Run({{floorStat, pairsFile}}));
    if (haveMmv) note(preview, "mmv", Run({{"mmv", "-n", mmvFrom, mmvTo}}));
    if (haveRename) note(preview, "rename", Run({{"rename", "-n", "-e", perlCode}, list}));

    note(rename, "velto-cli", Run({{cli, "rename", "--paths-from", list, "--pattern", pattern}}));
    note(undo, "velto-cli", Run({{cli, "undo"}}));
    note(rename, "floor", Run({{floorRename, pairsFile, journal}}));
    note(undo, "floor", Run(restore));
    if (haveMmv) {
      note(rename, "mmv", Run({{"mmv", mmvFrom, mmvTo}}));
      // mmv's undo is the same renames backwards, by the reverse pattern.
      note(undo, "mmv", Run({{"mmv", mmvBackFrom, mmvBackTo}}));
      Run(restore);
    }
    if (haveRename) {
      note(rename, "rename", Run({{"rename", "-e", perlCode}, list}));
      Run(restore);
    }
    scanRound();
  }
  // Every tool must have left the tree as it found it, or its figures mean something else.
  const bool whole = AllExist(pairsFile, false);
  if (!whole) std::fprintf(stderr, "the tree lacks some of its %zu files\n", files);

  std::printf("%-26s %10s %14s %14s %14s %7s %14s %11s %11s\n", "work", "velto-cli",
              "floor (ratio)", "mmv (ratio)", "rename (ratio)", "cpu us", "peer us (rat.)",
              "B/e all/net", "peer B/e");
  PrintRow(preview, files, "mmv", fixed);
  PrintRow(rename, files, "mmv", fixed);
  PrintRow(undo, files, "mmv", fixed);
  PrintRow(scan, files, "floor", fixed);
  PrintRow(scanSorted, files, "floor", fixed);
  PrintRow(scanFloor, files, "floor", fixed);
  std::printf(
      "(cpu us: velto-cli's user and system time per file, peer us the same of the peer with the "
      "ratio; B/e: peak resident bytes per entry, all of it, then less the fixed cost of one "
      "file (velto-cli %.0f KiB, mmv %.0f KiB); the peer is mmv for preview, rename and undo, "
      "the floor column's program for the scans. scan's floor column is find -type f, then find "
      "piped to sort, which sorts all paths at once by the same locale and compares with "
      "strcoll, then floor_scan, find's listing with each folder sorted by keys computed once "
      "per name; undo's mmv column is mmv with the reverse pattern)\n",
      fixed["velto-cli"] / 1024, fixed["mmv"] / 1024);
  fs::remove_all(root);
  return whole ? 0 : 1;
}
