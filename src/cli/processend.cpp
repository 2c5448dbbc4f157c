// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/processend.h"

#include <unistd.h>

#include <cstdio>
#include <vector>

namespace velto::cli {
namespace {

bool g_leaveToProcessEnd = false;

}  // namespace

void LeaveMemoryToProcessEnd() {
  g_leaveToProcessEnd = true;
}

void Release(engine::EntryList& list) {
  if (!g_leaveToProcessEnd) {
    list = {};
    return;
  }
  // Kept reachable, so that a leak check would not count it as lost.
  static auto* const kept = new std::vector<engine::EntryList>;
  kept->push_back(std::move(list));
  list = {};
}

int EndProcess(int status) {
  if (!g_leaveToProcessEnd) return status;
  // A stream that cannot be flushed now fails the same way at exit, which ignores it too.
  if (std::fflush(stdout) != 0 || std::fflush(stderr) != 0) return status;
  _exit(status);
}

}  // namespace velto::cli
