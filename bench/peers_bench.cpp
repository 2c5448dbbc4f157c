// velto-cli next to the floors (floor_stat, floor_rename: only the system calls the work
// needs) and next to mmv and perl rename, on one tree of files in folders of 1,000, every tool
// giving the same new names <Name>_<IncNr:1>.<Ext>. Each round runs every tool once, one after
// the other, so a drift of the machine's speed touches them alike; the figures are medians of
// the rounds, the ratios medians of each round's own ratio. velto-cli undo is timed against
// mmv giving the names back by the reverse pattern. Also velto-cli scan --subdirs next to
// find -type f, to find piped to sort, and to floor_scan (find's listing plus the least a sort
// by the same order costs: each name's collation key computed once), and the peak memory of
// each process per entry.
//
//   peers_bench [--files N] [--rounds R] [--dir TMPDIR] [--cli VELTO_CLI] [--scan-only]
//
// The defaults are 100000 files, 3 rounds and /tmp; --files 1000000 gives the large figures.
// --scan-only times the scans alone.
// velto-cli (unless --cli names another build) and the floors are taken from the build tree
// beside this program; mmv and rename from the PATH (Debian's mmv and rename packages). A tool
// that is missing is left out.
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct Outcome {
  double Seconds = 0;
  long MaxRssKb = 0;
  int Status = -1;
};

struct Command {
  std::vector<std::string> Args;
  std::string Stdin = "/dev/null";
  std::string Stdout = "/dev/null";
};

// Runs the command with its output thrown away (or written to Stdout); the time is the wall
// time of the process, the memory its own peak resident set.
Outcome Run(const Command& command) {
  const auto start = std::chrono::steady_clock::now();
  const pid_t pid = fork();
  if (pid == 0) {
    const int in = open(command.Stdin.c_str(), O_RDONLY | O_CLOEXEC);
    const int out = open(command.Stdout.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    const int err = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (in < 0 || out < 0 || err < 0) _exit(127);
    dup2(in, 0);
    dup2(out, 1);
    dup2(err, 2);
    std::vector<char*> argv;
    for (const auto& arg : command.Args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    execvp(argv[0], argv.data());
    _exit(127);
  }
  Outcome outcome;
  int status = 0;
  rusage usage{};
  if (pid < 0 || wait4(pid, &status, 0, &usage) != pid) return outcome;
  outcome.Seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  outcome.MaxRssKb = usage.ru_maxrss;
  outcome.Status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  return outcome;
}

double Median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const std::size_t mid = values.size() / 2;
  return values.size() % 2 != 0 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
}

bool OnPath(const std::string& program) {
  const char* path = std::getenv("PATH");
  std::string dirs = path != nullptr ? path : "/usr/bin:/bin";
  for (std::size_t from = 0; from <= dirs.size();) {
    std::size_t to = dirs.find(':', from);
    if (to == std::string::npos) to = dirs.size();
    if (access((dirs.substr(from, to - from) + "/" + program).c_str(), X_OK) == 0) return true;
    from = to + 1;
  }
  return false;
}

// Whether every old name (newNames false) or every new name of the pairs file exists. The names
// are read from the file instead of being kept: a child's peak memory counts the pages it
// shared with this process when it was forked, so this process stays small.
bool AllExist(const std::string& pairsFile, bool newNames) {
  FILE* in = std::fopen(pairsFile.c_str(), "r");
  if (in == nullptr) return false;
  char* line = nullptr;
  std::size_t room = 0;
  bool all = true;
  struct stat st {};
  for (ssize_t n = 0; all && (n = getline(&line, &room, in)) > 0;) {
    std::string_view pair(line, static_cast<std::size_t>(n));
    if (pair.ends_with('\n')) pair.remove_suffix(1);
    const std::size_t tab = pair.find('\t');
    const std::string name(newNames ? pair.substr(tab + 1) : pair.substr(0, tab));
    all = lstat(name.c_str(), &st) == 0;
  }
  std::free(line);
  std::fclose(in);
  return all;
}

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

constexpr const char* kTools[] = {"velto-cli", "floor", "mmv", "rename"};

void Record(Row& row, const std::string& tool, const Outcome& outcome) {
  if (outcome.Status != 0) {
    std::fprintf(stderr, "%s (%s) exited with %d\n", tool.c_str(), row.Work.c_str(),
                 outcome.Status);
  }
  row.Runs[tool].push_back(outcome);
}

void PrintRow(const Row& row, std::size_t files, const std::string& peer) {
  const auto velto = row.Runs.find("velto-cli");
  if (velto == row.Runs.end()) return;
  std::printf("%-26s", row.Work.c_str());
  std::vector<double> times;
  for (const auto& o : velto->second) times.push_back(o.Seconds);
  std::printf(" %8.3f s", Median(times));
  for (const char* tool : kTools) {
    if (std::string(tool) == "velto-cli") continue;
    const auto other = row.Runs.find(tool);
    if (other == row.Runs.end() || other->second.size() != velto->second.size()) {
      std::printf(" %14s", "-");
      continue;
    }
    std::vector<double> ratios;
    for (std::size_t i = 0; i < velto->second.size(); ++i)
      ratios.push_back(velto->second[i].Seconds / other->second[i].Seconds);
    std::vector<double> theirs;
    for (const auto& o : other->second) theirs.push_back(o.Seconds);
    std::printf(" %6.3f (%5.2f)", Median(theirs), Median(ratios));
  }
  std::vector<double> rss;
  for (const auto& o : velto->second) rss.push_back(static_cast<double>(o.MaxRssKb));
  std::printf(" %7.0f B", Median(rss) * 1024.0 / static_cast<double>(files));
  if (const auto other = row.Runs.find(peer); other != row.Runs.end()) {
    std::vector<double> theirs;
    for (const auto& o : other->second) theirs.push_back(static_cast<double>(o.MaxRssKb));
    std::printf(" %7.0f B", Median(theirs) * 1024.0 / static_cast<double>(files));
  }
  std::printf("\n");
}

}  // namespace

int main(int argc, char** argv) {
  std::size_t files = 100000;
  int rounds = 3;
  fs::path base = "/tmp";
  std::string cli;
  bool scanOnly = false;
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
    }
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
  // (from 1) is f<n>.txt, n written as <IncNr:1> writes it, so its new name f<n>_<n>.txt is
  // also mmv's "f#2_#2.txt".
  FILE* paths = OpenForWriting(root / "paths");
  FILE* pairs = OpenForWriting(root / "pairs");
  const std::size_t folders = (files + 999) / 1000;
  // <IncNr:1> has as many digits as the largest number, leading zeros filling the others.
  const std::size_t width = std::to_string(files).size();
  for (std::size_t d = 0, n = 1; d < folders; ++d) {
    std::string folder = tree.string();
    folder += "/d";
    folder += std::to_string(d);
    folder += '/';
    fs::create_directories(folder);
    for (std::size_t f = 0; f < 1000 && n <= files; ++f, ++n) {
      std::string number = std::to_string(n);
      number.insert(0, width - number.size(), '0');
      std::string from = folder;
      from += 'f';
      from += number;
      std::string to = from;
      from += ".txt";
      to += '_';
      to += number;
      to += ".txt";
      const int fd = open(from.c_str(), O_CREAT | O_WRONLY | O_CLOEXEC, 0644);
      if (fd >= 0) close(fd);
      std::fprintf(paths, "%s\n", from.c_str());
      std::fprintf(pairs, "%s\t%s\n", from.c_str(), to.c_str());
    }
  }
  std::fclose(paths);
  std::fclose(pairs);
  const std::string mmvFrom = (tree / "d*/f*.txt").string();
  const std::string mmvTo = (tree / "d#1/f#2_#2.txt").string();
  const std::string mmvBackFrom = (tree / "d*/f*_*.txt").string();
  const std::string mmvBackTo = (tree / "d#1/f#2.txt").string();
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
  std::printf("%zu files in %zu folders, %d rounds after one warm-up\n", files, folders, rounds);
  for (int round = -1; round < rounds; ++round) {
    const bool counted = round >= 0;
    const auto note = [&](Row& row, const std::string& tool, const Outcome& o) {
      if (counted) Record(row, tool, o);
      // In the warm-up, each real run must have given every file the same new name.
      if (!counted && &row == &rename && !AllExist(pairsFile, true))
        std::fprintf(stderr, "%s did not give every file its new name\n", tool.c_str());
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
      if (!counted && !AllExist(pairsFile, false))
        std::fprintf(stderr, "mmv did not undo every rename\n");
      Run(restore);
    }
    if (haveRename) {
      note(rename, "rename", Run({{"rename", "-e", perlCode}, list}));
      Run(restore);
    }
    scanRound();
  }
  // Every tool must have left the tree as it found it, or its figures mean something else.
  std::size_t left = 0;
  for (const auto& item : fs::recursive_directory_iterator(tree))
    left +=
        item.is_regular_file() && item.path().filename().string().find('_') == std::string::npos;
  if (left != files) std::fprintf(stderr, "the tree holds %zu of its %zu files\n", left, files);

  std::printf("%-26s %10s %14s %14s %14s %9s %9s\n", "work", "velto-cli", "floor (ratio)",
              "mmv (ratio)", "rename (ratio)", "B/entry", "peer B/e");
  PrintRow(preview, files, "mmv");
  PrintRow(rename, files, "mmv");
  PrintRow(undo, files, "mmv");
  PrintRow(scan, files, "floor");
  PrintRow(scanSorted, files, "floor");
  PrintRow(scanFloor, files, "floor");
  std::printf(
      "(scan's floor column is find -type f, then find piped to sort, which sorts all paths at "
      "once by the same locale and compares with strcoll, then floor_scan, find's listing with "
      "each folder sorted by keys computed once per name; undo's mmv column is mmv with the "
      "reverse pattern; peer B/e: mmv for preview, rename and undo, the floor column's program for "
      "the "
      "scans)\n");
  fs::remove_all(root);
  return left == files ? 0 : 1;
}
