// SPDX-License-Identifier: GPL-3.0-or-later
// velto-cli on a share, next to mmv and perl rename: a file system of this benchmark's own
// (slowfs, a FUSE passthrough) waits a set time before every operation, as a share's round
// trip, and counts the operations. On 5 folders of 1,000 files and on one folder of 5,000,
// each round runs every tool's preview, rename and undo one after the other (the undo of mmv
// and perl rename is their rename by the reverse pattern), and the tree is checked after every
// run through the folder beneath the mount, which costs the share nothing. velto-cli's data
// folder, with its journal, is on the local disk. It prints the time and the operations per
// file of each, the median of the rounds, velto-cli's ratio to mmv and the goal beside it,
// then velto-cli's operations per file by kind.
//
//   share_bench [--delay-us N] [--folders F] [--per-folder P] [--flat N] [--rounds R]
//               [--modes plain,cached,no-rename2] [--dir TMPDIR] [--cli VELTO_CLI]
//
// The defaults are 1000 us (1 ms), 5 folders of 1,000, a flat folder of 5,000, 1 round and
// /tmp. The modes: plain asks the file system for every name and attribute; cached lets the
// kernel keep them for a second, as the clients of real shares do; no-rename2 is plain on a
// file system that refuses RENAME_NOREPLACE, where velto-cli falls back to a link and an
// unlink (the peers rename without the flag, so only velto-cli runs there). It must run as
// root (it mounts) with /dev/fuse; mmv and rename come from the PATH, a missing one is left
// out.
#include <fcntl.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "processes.h"
#include "slowfs_ops.h"

namespace {

namespace fs = std::filesystem;
using namespace velto::bench;

constexpr const char* kOpNames[] = {
#define SLOWFS_NAME(name) #name,
    SLOWFS_OPS(SLOWFS_NAME)
#undef SLOWFS_NAME
};

using Counts = std::vector<std::uint64_t>;

struct Mode {
  std::string Name;
  double CacheSeconds;
  bool NoRename2;
};

// A mounted slowfs: the counters it writes are read straight from the file it maps.
class Share {
 public:
  Share(const std::string& slowfs, const fs::path& source, const fs::path& mount,
        const fs::path& counters, long delayUs, const Mode& mode)
      : m_mount(mount) {
    m_pid = fork();
    if (m_pid == 0) {
      std::vector<std::string> args = {
          slowfs, "--source=" + source.string(), "--counters=" + counters.string(),
          "--delay-us=" + std::to_string(delayUs), "--cache=" + std::to_string(mode.CacheSeconds)};
      if (mode.NoRename2) args.push_back("--no-rename2");
      for (const char* rest : {mount.c_str(), "-f", "-o", "max_threads=16"}) args.push_back(rest);
      // libfuse's notes go to a log beside the counters, out of the table.
      const fs::path log = counters.parent_path() / "slowfs.log";
      const int err = open(log.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
      if (err >= 0) dup2(err, 2);
      std::vector<char*> argv;
      for (auto& arg : args) argv.push_back(arg.data());
      argv.push_back(nullptr);
      execv(argv[0], argv.data());
      _exit(127);
    }
    struct stat parent {};
    struct stat here {};
    stat(mount.parent_path().c_str(), &parent);
    for (int i = 0; i < 500 && (stat(mount.c_str(), &here) != 0 || here.st_dev == parent.st_dev);
         ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    m_mounted = here.st_dev != parent.st_dev;
    const int fd = open(counters.c_str(), O_RDONLY | O_CLOEXEC);
    void* map = fd < 0 ? MAP_FAILED
                       : mmap(nullptr, SLOWFS_OP_COUNT * sizeof(std::uint64_t), PROT_READ,
                              MAP_SHARED, fd, 0);
    if (fd >= 0) close(fd);
    m_counts = map == MAP_FAILED ? nullptr : static_cast<const std::uint64_t*>(map);
  }
  ~Share() {
    kill(m_pid, SIGTERM);
    waitpid(m_pid, nullptr, 0);
    umount2(m_mount.c_str(), MNT_DETACH);
  }
  Share(const Share&) = delete;
  Share& operator=(const Share&) = delete;

  bool Mounted() const { return m_mounted && m_counts != nullptr; }
  Counts Now() const {
    Counts now(SLOWFS_OP_COUNT);
    for (int i = 0; i < SLOWFS_OP_COUNT; ++i)
      now[i] = __atomic_load_n(&m_counts[i], __ATOMIC_RELAXED);
    return now;
  }

 private:
  fs::path m_mount;
  pid_t m_pid = -1;
  bool m_mounted = false;
  const std::uint64_t* m_counts = nullptr;
};

struct Measured {
  double Seconds = 0;
  Counts Ops;
};

std::uint64_t Total(const Counts& ops) {
  std::uint64_t total = 0;
  for (const auto n : ops) total += n;
  return total;
}

// One layout of the tree on the share: its files' paths through the mount (the list the tools
// are given) and the pairs of old and new paths beneath it (for the checks).
struct Tree {
  std::string Name;
  std::size_t Files = 0;
  bool Flat = false;
  fs::path Mounted;
  std::string List, NewList, Pairs;
  std::string MmvFrom, MmvTo, MmvBackFrom, MmvBackTo, PerlCode;
};

// Makes the layout's files f<n>.txt beneath source/name, in folders d0, d1, ... of perFolder;
// their new names are f<n>_<n>.txt, n as wide as <IncNr:1> writes it.
Tree MakeTree(const std::string& name, std::size_t folders, std::size_t perFolder,
              const fs::path& source, const fs::path& mount, const fs::path& work) {
  Tree tree;
  tree.Name = name;
  tree.Files = folders * perFolder;
  tree.Flat = folders == 1;
  const fs::path under = source / name;
  tree.Mounted = mount / name;
  fs::remove_all(under);
  tree.List = (work / (name + ".paths")).string();
  tree.NewList = (work / (name + ".new-paths")).string();
  tree.Pairs = (work / (name + ".pairs")).string();
  FILE* list = std::fopen(tree.List.c_str(), "w");
  FILE* newList = std::fopen(tree.NewList.c_str(), "w");
  FILE* pairs = std::fopen(tree.Pairs.c_str(), "w");
  const std::size_t width = std::to_string(tree.Files).size();
  for (std::size_t d = 0, n = 1; d < folders; ++d) {
    // Appended, not "d" + ...: GCC 12 warns falsely of an overlap in that concatenation.
    std::string folder = "d";
    folder += std::to_string(d);
    fs::create_directories(under / folder);
    for (std::size_t f = 0; f < perFolder; ++f, ++n) {
      std::string number = std::to_string(n);
      number.insert(0, width - number.size(), '0');
      const std::string from = folder + "/f" + number + ".txt";
      const std::string to = folder + "/f" + number + "_" + number + ".txt";
      std::FILE* touch = std::fopen((under / from).c_str(), "w");
      if (touch != nullptr) std::fclose(touch);
      std::fprintf(list, "%s\n", (tree.Mounted / from).c_str());
      std::fprintf(newList, "%s\n", (tree.Mounted / to).c_str());
      std::fprintf(pairs, "%s\t%s\n", (under / from).c_str(), (under / to).c_str());
    }
  }
  std::fclose(list);
  std::fclose(newList);
  std::fclose(pairs);
  tree.MmvFrom = (tree.Mounted / "d*/f*.txt").string();
  tree.MmvTo = (tree.Mounted / "d#1/f#2_#2.txt").string();
  tree.MmvBackFrom = (tree.Mounted / "d*/f*_*.txt").string();
  tree.MmvBackTo = (tree.Mounted / "d#1/f#2.txt").string();
  tree.PerlCode = "our $n; $n++; s{([^/]*)\\.([^./]*)\\z}{sprintf('%s_%0" + std::to_string(width) +
                  "d.%s', $1, $n, $2)}e";
  return tree;
}

constexpr const char* kWorks[] = {"preview", "rename", "undo"};
constexpr const char* kTools[] = {"velto-cli", "mmv", "rename"};

// The goal of each work: operations per file (with and without RENAME_NOREPLACE) and the time
// as a share of mmv's, in folders and in one folder.
struct Goal {
  double Ops, OpsNoRename2, InFolders, Flat;
};
const std::map<std::string, Goal> kGoals = {
    {"preview", {2, 2, 0.3, 0.3}},
    {"rename", {4, 6, 0.5, 0.8}},
    {"undo", {4, 6, 0.5, 0.8}},
};

// mmv's median time per tree and work in the plain mode: where mmv does not run (no-rename2),
// velto-cli's ratio is to that.
using PlainMmv = std::map<std::string, std::map<std::string, double>>;

void PrintTable(const Tree& tree, const Mode& mode,
                std::map<std::string, std::map<std::string, std::vector<Measured>>>& runs,
                PlainMmv& plainMmv) {
  const double files = static_cast<double>(tree.Files);
  std::printf("\n%s, %s: %zu files\n", tree.Name.c_str(), mode.Name.c_str(), tree.Files);
  std::printf("%-8s %18s %18s %18s %9s   %s\n", "work", "velto-cli s (op/f)", "mmv s (op/f)",
              "rename s (op/f)", "velto/mmv", "goal: op/f, velto/mmv");
  for (const char* work : kWorks) {
    std::printf("%-8s", work);
    std::map<std::string, double> seconds;
    for (const char* tool : kTools) {
      const auto& measured = runs[work][tool];
      if (measured.empty()) {
        std::printf(" %18s", "-");
        continue;
      }
      std::vector<double> times;
      std::vector<double> ops;
      for (const auto& m : measured) {
        times.push_back(m.Seconds);
        ops.push_back(static_cast<double>(Total(m.Ops)) / files);
      }
      seconds[tool] = Median(times);
      if (mode.Name == "plain" && std::string(tool) == "mmv")
        plainMmv[tree.Name][work] = seconds[tool];
      std::printf(" %9.2f (%6.2f)", seconds[tool], Median(ops));
    }
    const Goal& goal = kGoals.at(work);
    const auto plain = plainMmv[tree.Name].find(work);
    if (seconds.count("mmv") != 0 && seconds.count("velto-cli") != 0)
      std::printf(" %9.2f", seconds["velto-cli"] / seconds["mmv"]);
    else if (mode.NoRename2 && plain != plainMmv[tree.Name].end() && seconds.count("velto-cli"))
      std::printf(" %8.2f*", seconds["velto-cli"] / plain->second);
    else
      std::printf(" %9s", "-");
    std::printf("   <= %.0f, <= %.1f\n", mode.NoRename2 ? goal.OpsNoRename2 : goal.Ops,
                tree.Flat ? goal.Flat : goal.InFolders);
  }
  std::printf("velto-cli's operations per file by kind (median of the rounds):\n");
  for (const char* work : kWorks) {
    const auto& measured = runs[work]["velto-cli"];
    if (measured.empty()) continue;
    std::printf("  %-8s", work);
    bool any = false;
    for (int op = 0; op < SLOWFS_OP_COUNT; ++op) {
      std::vector<double> perFile;
      for (const auto& m : measured) perFile.push_back(static_cast<double>(m.Ops[op]) / files);
      const double median = Median(perFile);
      if (median >= 0.005) {
        std::printf(" %s %.2f", kOpNames[op], median);
        any = true;
      }
    }
    std::printf(any ? "\n" : " fewer than 0.005 of each\n");
  }
  std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
  long delayUs = 1000;
  std::size_t folders = 5;
  std::size_t perFolder = 1000;
  std::size_t flat = 5000;
  int rounds = 1;
  std::string modes = "plain,cached,no-rename2";
  fs::path base = "/tmp";
  std::string cli;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string arg = argv[i];
    const std::string value = argv[i + 1];
    if (arg == "--delay-us") delayUs = std::atol(value.c_str());
    if (arg == "--folders") folders = std::strtoul(value.c_str(), nullptr, 10);
    if (arg == "--per-folder") perFolder = std::strtoul(value.c_str(), nullptr, 10);
    if (arg == "--flat") flat = std::strtoul(value.c_str(), nullptr, 10);
    if (arg == "--rounds") rounds = std::max(1, std::atoi(value.c_str()));
    if (arg == "--modes") modes = value;
    if (arg == "--dir") base = value;
    if (arg == "--cli") cli = value;
  }
  const fs::path here = fs::canonical("/proc/self/exe").parent_path();
  if (cli.empty()) cli = (here.parent_path() / "src/cli/velto-cli").string();
  const std::string slowfs = (here / "slowfs").string();
  const bool haveMmv = OnPath("mmv");
  const bool haveRename = OnPath("rename");
  if (!haveMmv || !haveRename)
    std::fprintf(stderr, "mmv or rename is missing: apt-get install mmv rename\n");

  const fs::path root = base / ("velto-share-bench-" + std::to_string(getpid()));
  const fs::path source = root / "source";
  const fs::path mount = root / "mount";
  const fs::path data = root / "data";
  fs::create_directories(source);
  fs::create_directories(mount);
  fs::create_directories(data);
  setenv("VELTO_DATA_DIR", data.c_str(), 1);
  setenv("HOME", data.c_str(), 1);
  std::printf("slowfs: %ld us before every operation; %d round(s); velto-cli %s\n", delayUs, rounds,
              cli.c_str());

  const Mode kModes[] = {{"plain", 0, false}, {"cached", 1, false}, {"no-rename2", 0, true}};
  bool whole = true;
  PlainMmv plainMmv;
  for (const Mode& mode : kModes) {
    if (("," + modes + ",").find("," + mode.Name + ",") == std::string::npos) continue;
    std::vector<Tree> trees;
    if (folders > 0 && perFolder > 0)
      trees.push_back(MakeTree("folders", folders, perFolder, source, mount, root));
    if (flat > 0) trees.push_back(MakeTree("flat", 1, flat, source, mount, root));
    const Share share(slowfs, source, mount, root / "counters", delayUs, mode);
    if (!share.Mounted()) {
      std::fprintf(stderr, "slowfs did not mount %s (root and /dev/fuse needed; see %s)\n",
                   mount.c_str(), (root / "slowfs.log").c_str());
      return 1;
    }
    for (const Tree& tree : trees) {
      std::map<std::string, std::map<std::string, std::vector<Measured>>> runs;
      // A run, then the check that it left the names it should have (the tree is made whole
      // beneath the mount when it did not), then a wait for the kernel to forget what it kept
      // of the names, since the checks and repairs go around it.
      const auto run = [&](const char* work, const char* tool, const Command& command,
                           bool newNames) {
        const Counts before = share.Now();
        const Outcome outcome = Run(command);
        // The kernel releases a file after its process closed it; those count to this run.
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        Counts ops = share.Now();
        for (int i = 0; i < SLOWFS_OP_COUNT; ++i) ops[i] -= before[i];
        runs[work][tool].push_back({outcome.Seconds, ops});
        if (outcome.Status != 0)
          std::fprintf(stderr, "%s %s exited with %d\n", tool, work, outcome.Status);
        if (!AllExist(tree.Pairs, newNames)) {
          std::fprintf(stderr, "%s %s left the tree wrong\n", tool, work);
          whole = false;
          RenameAll(tree.Pairs, newNames);
        }
        std::this_thread::sleep_for(std::chrono::duration<double>(mode.CacheSeconds * 1.2));
      };
      const std::string pattern = "<Name>_<IncNr:1>.<Ext>";
      for (int round = 0; round < rounds; ++round) {
        run("preview", "velto-cli",
            {{cli, "preview", "--paths-from", tree.List, "--pattern", pattern}}, false);
        run("rename", "velto-cli",
            {{cli, "rename", "--paths-from", tree.List, "--pattern", pattern}}, true);
        run("undo", "velto-cli", {{cli, "undo"}}, false);
        if (mode.NoRename2) continue;
        if (haveMmv) {
          run("preview", "mmv", {{"mmv", "-n", tree.MmvFrom, tree.MmvTo}}, false);
          run("rename", "mmv", {{"mmv", tree.MmvFrom, tree.MmvTo}}, true);
          run("undo", "mmv", {{"mmv", tree.MmvBackFrom, tree.MmvBackTo}}, false);
        }
        if (haveRename) {
          run("preview", "rename", {{"rename", "-n", "-e", tree.PerlCode}, tree.List}, false);
          run("rename", "rename", {{"rename", "-e", tree.PerlCode}, tree.List}, true);
          run("undo", "rename", {{"rename", "-e", "s{_\\d+(\\.[^./]*)\\z}{$1}"}, tree.NewList},
              false);
        }
      }
      PrintTable(tree, mode, runs, plainMmv);
    }
  }
  std::printf(
      "\n(op/f: the operations slowfs served per file, lookups counted as getattr; a path below "
      "the mount has three parts (folders/d0/f1.txt), so a call that names a file by its whole "
      "path costs up to three lookups where nothing is kept; the "
      "undo of mmv and rename is their rename by the reverse pattern; goals: preview <= 2 op/f "
      "and 0.3 of mmv's time, rename and undo <= 4 op/f (6 without RENAME_NOREPLACE) and 0.5 "
      "of mmv's time in folders, 0.8 in one folder; * against mmv in the plain mode)\n");
  fs::remove_all(root);
  return whole ? 0 : 1;
}
