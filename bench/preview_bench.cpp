// SPDX-License-Identifier: GPL-3.0-or-later
// A preview of 100,000 files in 100 folders of 1,000 with the default pattern, next to the bare
// look-ups its name checks make for the same entries: one of the new path, one of the entry, and
// one of each folder.
#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/renamepass.h"

namespace {

constexpr int kFolders = 100;
constexpr int kFilesPerFolder = 1000;
constexpr int kRounds = 5;

using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point from) {
  return std::chrono::duration<double>(Clock::now() - from).count();
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

}  // namespace

int main() {
  using namespace velto;
  std::string root = "/tmp/velto-preview-bench-XXXXXX";
  if (mkdtemp(root.data()) == nullptr) {
    std::perror("mkdtemp");
    return 1;
  }
  engine::EntryList list;
  list.Columns = {{"Name", -1},   {"Attrib", 0},    {"NewAttrib", 1},
                  {"NewName", 2}, {"ErrorCode", 3}, {"Error Desc", 4}};
  list.Entries.reserve(kFolders * kFilesPerFolder);
  for (int folder = 0; folder < kFolders; ++folder) {
    const std::string dir = root + "/folder" + std::to_string(folder);
    mkdir(dir.c_str(), 0755);
    for (int file = 0; file < kFilesPerFolder; ++file) {
      const std::string path = dir + "/photo " + std::to_string(file) + ".jpg";
      close(open(path.c_str(), O_WRONLY | O_CREAT, 0644));
      list.Entries.push_back(engine::MakeEntry(path, true, list.Columns.size() - 1));
    }
  }

  const engine::RenameSettings settings;
  const engine::ErrorTexts texts;
  std::vector<double> previews;
  engine::PassCounts counts;
  for (int round = 0; round < kRounds; ++round) {
    const auto start = Clock::now();
    counts = engine::RunRenamePass(list, {.Settings = settings, .Texts = texts});
    previews.push_back(Seconds(start));
  }

  // The same look-ups on paths built beforehand.
  std::vector<std::string> newPaths;
  std::vector<std::string> dirs;
  for (const auto& entry : list.Entries) {
    newPaths.push_back(engine::EntryDirectory(entry) + entry.NewName);
    dirs.push_back(engine::EntryDirectory(entry));
  }
  std::vector<double> stats;
  int found = 0;
  for (int round = 0; round < kRounds; ++round) {
    const auto start = Clock::now();
    struct stat st {};
    for (std::size_t i = 0; i < list.Entries.size(); ++i) {
      found += lstat(newPaths[i].c_str(), &st) == 0;
      if (i % kFilesPerFolder == 0) found += stat(dirs[i].c_str(), &st) == 0;
      found += lstat(list.Entries[i].FullPath.c_str(), &st) == 0;
    }
    stats.push_back(Seconds(start));
  }

  const double preview = Median(previews);
  const double stat = Median(stats);
  std::printf("entries: %zu in %d folders, %d errors, %d look-ups found\n", list.Entries.size(),
              kFolders, counts.ErrorCount, found / kRounds);
  std::printf("preview (default pattern): %8.1f ms (median of %d)\n", preview * 1000, kRounds);
  std::printf("bare stat calls:           %8.1f ms (median of %d)\n", stat * 1000, kRounds);
  std::printf("ratio preview / stats:     %8.2f\n", preview / stat);

  std::error_code ec;
  std::filesystem::remove_all(root, ec);
  return counts.ErrorCount == 0 ? 0 : 1;
}
