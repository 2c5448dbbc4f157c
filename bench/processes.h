// SPDX-License-Identifier: GPL-3.0-or-later
// Running the measured programs as processes, for the benchmarks that set velto-cli beside
// other programs: each run's wall time, CPU time and peak memory, and the checks of the tree
// that follow every run.
#pragma once

#include <string>
#include <vector>

namespace velto::bench {

struct Outcome {
  double Seconds = 0;
  // User and system time of the process.
  double CpuSeconds = 0;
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
Outcome Run(const Command& command);

double Median(std::vector<double> values);

bool OnPath(const std::string& program);

// Whether every old name (newNames false) or every new name of the pairs file (lines of old
// path, a tab and the new path) exists. The names are read from the file instead of being
// kept: a child's peak memory counts the pages it shared with this process when it was
// forked, so this process stays small.
bool AllExist(const std::string& pairsFile, bool newNames);

// Gives every path of the pairs file its old name (newNames false) or its new name, where it
// has the other one: the tree made whole again between the tools without timing it.
void RenameAll(const std::string& pairsFile, bool toNewNames);

}  // namespace velto::bench
