// SPDX-License-Identifier: GPL-3.0-or-later
#include "processes.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace velto::bench {

namespace {

double Seconds(const timeval& t) {
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6;
}

// Calls each(oldPath, newPath) for every line of the pairs file until it returns false.
template <typename Each>
bool ForEachPair(const std::string& pairsFile, Each each) {
  FILE* in = std::fopen(pairsFile.c_str(), "r");
  if (in == nullptr) return false;
  char* line = nullptr;
  std::size_t room = 0;
  bool all = true;
  for (ssize_t n = 0; all && (n = getline(&line, &room, in)) > 0;) {
    std::string_view pair(line, static_cast<std::size_t>(n));
    if (pair.ends_with('\n')) pair.remove_suffix(1);
    const std::size_t tab = pair.find('\t');
    all = each(std::string(pair.substr(0, tab)), std::string(pair.substr(tab + 1)));
  }
  std::free(line);
  std::fclose(in);
  return all;
}

}  // namespace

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
  outcome.CpuSeconds = Seconds(usage.ru_utime) + Seconds(usage.ru_stime);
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

bool AllExist(const std::string& pairsFile, bool newNames) {
  struct stat st {};
  return ForEachPair(pairsFile, [&](const std::string& from, const std::string& to) {
    return lstat((newNames ? to : from).c_str(), &st) == 0;
  });
}

void RenameAll(const std::string& pairsFile, bool toNewNames) {
  ForEachPair(pairsFile, [&](const std::string& from, const std::string& to) {
    const std::string& now = toNewNames ? from : to;
    const std::string& then = toNewNames ? to : from;
    // Never over a name that is there: the tree is left as it is for the check to report.
    renameat2(AT_FDCWD, now.c_str(), AT_FDCWD, then.c_str(), RENAME_NOREPLACE);
    return true;
  });
}

}  // namespace velto::bench
