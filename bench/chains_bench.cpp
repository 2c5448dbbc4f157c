// SPDX-License-Identifier: GPL-3.0-or-later
// Resolving chains: a real run that swaps 50,000 pairs of files (100,000 files in 100 folders,
// each swap a cycle of two through a temporary name) next to a real run of 100,000 plain
// renames of the same files without the option, and the preview of the swap.
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/renamepass.h"
#include "filelist/adding.h"
#include "journal/renamerun.h"
#include "platform/fs.h"

namespace {

constexpr int kFolders = 100;
constexpr int kFilesPerFolder = 1000;
const std::string kRoot = "/tmp/velto-chains-bench";

double Seconds(std::chrono::steady_clock::time_point since) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

// Built by appending: GCC 12 misreads "text" + std::to_string(n) as an overlapping copy.
std::string Name(int file) {
  std::string name = "f";
  name += std::to_string(file);
  name += ".txt";
  return name;
}

std::string Folder(int folder) {
  std::string path = kRoot;
  path += "/d";
  path += std::to_string(folder);
  return path;
}

void FillList(velto::engine::EntryList& list) {
  for (int d = 0; d < kFolders; ++d) {
    for (int f = 0; f < kFilesPerFolder; ++f)
      velto::filelist::AddOnePath(list, Folder(d) + "/" + Name(f));
  }
}

}  // namespace

int main() {
  std::filesystem::remove_all(kRoot);
  for (int d = 0; d < kFolders; ++d) {
    velto::platform::MakeFolders(Folder(d));
    for (int f = 0; f < kFilesPerFolder; ++f) {
      const std::string path = Folder(d) + "/" + Name(f);
      const int fd = open(path.c_str(), O_CREAT | O_WRONLY | O_CLOEXEC, 0644);
      if (fd >= 0) close(fd);
    }
  }
  setenv("VELTO_DATA_DIR", kRoot.c_str(), 1);
  const velto::engine::ErrorTexts texts;
  velto::engine::RenameSettings settings;
  settings.Method = velto::engine::MethodId::List;

  // Each file takes the name of its neighbour in the pair: f0 <-> f1, f2 <-> f3, ...
  std::string swapped;
  std::string plain;
  for (int d = 0; d < kFolders; ++d) {
    for (int f = 0; f < kFilesPerFolder; ++f) {
      swapped += Name(f ^ 1);
      swapped += '\n';
      plain += 'p';
      plain += std::to_string(f);
      plain += ".txt\n";
    }
  }

  velto::engine::EntryList list;
  settings.ResolveChains = true;
  settings.NameList = swapped;
  FillList(list);
  auto start = std::chrono::steady_clock::now();
  const auto counts = velto::engine::RunRenamePass(list, {.Settings = settings, .Texts = texts});
  const double preview = Seconds(start);
  const int previewErrors = counts.ErrorCount;

  start = std::chrono::steady_clock::now();
  const auto swap = velto::journal::RunRealRenamePass(
      list, {.Settings = settings, .Texts = texts, .TestOnly = false}, kRoot + "/undo.dat");
  const double swapTime = Seconds(start);

  settings.ResolveChains = false;
  settings.NameList = plain;
  FillList(list);
  start = std::chrono::steady_clock::now();
  const auto renames = velto::journal::RunRealRenamePass(
      list, {.Settings = settings, .Texts = texts, .TestOnly = false}, kRoot + "/undo.dat");
  const double plainTime = Seconds(start);

  std::printf("files:                                  %d\n", kFolders * kFilesPerFolder);
  std::printf("preview of the swap (resolved):         %.3f s (%d errors)\n", preview,
              previewErrors);
  std::printf("swap of 50,000 pairs (resolved):        %.3f s (%zu renamed, %d errors)\n", swapTime,
              swap.SucceededPaths.size(), swap.ErrorCount);
  std::printf("100,000 plain renames (option off):     %.3f s (%zu renamed, %d errors)\n",
              plainTime, renames.SucceededPaths.size(), renames.ErrorCount);
  std::printf("swap / plain renames:                   %.2f (3 renames a pair against 2)\n",
              swapTime / plainTime);
  std::filesystem::remove_all(kRoot);
  return previewErrors == 0 && swap.ErrorCount == 0 && renames.ErrorCount == 0 ? 0 : 1;
}
