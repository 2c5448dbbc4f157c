// SPDX-License-Identifier: GPL-3.0-or-later
// A header click on a list of 100,000 files in 100 folders: sorting by the caption and by the
// size, each way, with the entries' cells filled as in the window.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "filelist/listops.h"

namespace {

constexpr int kFolders = 100;
constexpr int kFilesPerFolder = 1000;
constexpr int kRounds = 5;

using Clock = std::chrono::steady_clock;

double Milliseconds(Clock::time_point from) {
  return std::chrono::duration<double, std::milli>(Clock::now() - from).count();
}

}  // namespace

int main() {
  using namespace velto;
  engine::EntryList list;
  list.Columns = {{"Name", -1},   {"Size", 0},      {"Date Modified", 1},
                  {"NewName", 2}, {"ErrorCode", 3}, {"Error Desc", 4}};
  for (int folder = 0; folder < kFolders; ++folder) {
    for (int file = 0; file < kFilesPerFolder; ++file) {
      std::string path = "/photos/folder";
      path += std::to_string(folder) + "/photo " + std::to_string(file) + ".jpg";
      engine::FileEntry entry = engine::MakeEntry(path, true, list.Columns.size() - 1);
      entry.Size = (file * 7919L + folder) % 100000;
      entry.Cells = {std::to_string(entry.Size), "2026-12-24 11:32", "Prefix_1.jpg", "100", "OK"};
      list.Entries.push_back(std::move(entry));
    }
  }
  filelist::SortState state;
  for (const int column : {0, 1}) {
    std::vector<double> times;
    for (int round = 0; round < kRounds; ++round) {
      const auto start = Clock::now();
      filelist::SortByColumn(list, state, column);
      times.push_back(Milliseconds(start));
    }
    std::sort(times.begin(), times.end());
    std::printf("sort %zu entries by %-5s (each way in turn): %7.1f ms (median of %d)\n",
                list.Entries.size(), list.Columns[static_cast<std::size_t>(column)].Caption.c_str(),
                times[times.size() / 2], kRounds);
  }
  return 0;
}
