// SPDX-License-Identifier: GPL-3.0-or-later
// Attribute runs over 100,000 files in 100 folders: reading the attributes of every file, a real
// run that sets the archive bit (one extended attribute per file), and one that sets the hidden
// bit (the folders' .hidden lists), each next to the bare system calls of the same change. Then
// the hidden bit set and unset on 100,000 files of one folder, whose .hidden grows as long.
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/attribpass.h"
#include "platform/attributes.h"
#include "platform/fs.h"

namespace {

// How many folders of how many files each.
struct Layout {
  int Folders = 100;
  int FilesPerFolder = 1000;
};
const std::string kRoot = "/tmp/velto-attrib-bench";

double Seconds(std::chrono::steady_clock::time_point since) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

std::string FilePath(int folder, int file) {
  return kRoot + "/d" + std::to_string(folder) + "/f" + std::to_string(file) + ".txt";
}

void MakeFiles(Layout layout = {}) {
  std::filesystem::remove_all(kRoot);
  for (int d = 0; d < layout.Folders; ++d) {
    velto::platform::MakeFolders(kRoot + "/d" + std::to_string(d));
    for (int f = 0; f < layout.FilesPerFolder; ++f) {
      const int fd = open(FilePath(d, f).c_str(), O_CREAT | O_WRONLY | O_CLOEXEC, 0644);
      if (fd >= 0) close(fd);
    }
  }
}

// With listsOnce, each folder's .hidden is read once for all its files, as an analysis does.
velto::engine::EntryList MakeList(Layout layout = {}, bool listsOnce = false) {
  velto::engine::EntryList list;
  for (int d = 0; d < layout.Folders; ++d) {
    const auto names = velto::platform::HiddenNames::Read(kRoot + "/d" + std::to_string(d));
    for (int f = 0; f < layout.FilesPerFolder; ++f) {
      auto entry = velto::engine::MakeEntry(FilePath(d, f), true, 0);
      entry.Attrib = (listsOnce ? velto::platform::ReadAttributes(entry.FullPath, names)
                                : velto::platform::ReadAttributes(entry.FullPath))
                         .value_or(0);
      list.Entries.push_back(std::move(entry));
    }
  }
  return list;
}

double Run(const velto::engine::RenameSettings& settings, int& changed, Layout layout = {}) {
  velto::engine::EntryList list = MakeList(layout, true);
  const velto::engine::ErrorTexts texts;
  const auto start = std::chrono::steady_clock::now();
  const auto report =
      velto::engine::RunRealAttribPass(list, {.Settings = settings, .Texts = texts});
  changed = static_cast<int>(report.SucceededPaths.size());
  return Seconds(start);
}

}  // namespace

int main() {
  setenv("VELTO_DATA_DIR", "/tmp", 0);
  MakeFiles();
  const Layout layout;
  const int total = layout.Folders * layout.FilesPerFolder;

  auto start = std::chrono::steady_clock::now();
  velto::engine::EntryList list = MakeList();
  const double read = Seconds(start);
  start = std::chrono::steady_clock::now();
  struct stat st {};
  for (const auto& e : list.Entries) stat(e.FullPath.c_str(), &st);
  const double bareStat = Seconds(start);
  std::printf("read attributes of %d files: %.3f s (bare stat: %.3f s, ratio %.1f)\n", total, read,
              bareStat, read / bareStat);
  // As an analysis run reads them: each folder's .hidden once, then every file of the folder.
  start = std::chrono::steady_clock::now();
  int hiddenCount = 0;
  for (int d = 0; d < layout.Folders; ++d) {
    const auto names = velto::platform::HiddenNames::Read(kRoot + "/d" + std::to_string(d));
    for (int f = 0; f < layout.FilesPerFolder; ++f) {
      const auto attrib = velto::platform::ReadAttributes(FilePath(d, f), names).value_or(0);
      hiddenCount += (attrib & velto::platform::kAttribHidden) != 0 ? 1 : 0;
    }
  }
  const double readOnce = Seconds(start);
  std::printf(
      "the same with one .hidden read per folder: %.3f s (ratio to bare stat %.1f, %d hidden)\n",
      readOnce, readOnce / bareStat, hiddenCount);

  int changed = 0;
  velto::engine::RenameSettings archive;
  archive.Method = velto::engine::MethodId::Attributes;
  archive.ArchiveChoice = velto::engine::kAttribSet;
  const double archiveRun = Run(archive, changed);
  MakeFiles();
  start = std::chrono::steady_clock::now();
  const std::string record(32, '\0');
  for (const auto& e : list.Entries) {
    setxattr(e.FullPath.c_str(), "user.DOSATTRIB", record.data(), record.size(), 0);
  }
  const double bareXattr = Seconds(start);
  std::printf("set archive on %d files (%d changed): %.3f s (bare setxattr: %.3f s, ratio %.1f)\n",
              total, changed, archiveRun, bareXattr, archiveRun / bareXattr);

  MakeFiles();
  velto::engine::RenameSettings hidden;
  hidden.Method = velto::engine::MethodId::Attributes;
  hidden.HiddenChoice = velto::engine::kAttribSet;
  const double hiddenRun = Run(hidden, changed);
  std::printf("set hidden on %d files (%d changed): %.3f s\n", total, changed, hiddenRun);

  const Layout oneFolder{1, total};
  MakeFiles(oneFolder);
  const double oneSet = Run(hidden, changed, oneFolder);
  velto::engine::RenameSettings unhide = hidden;
  unhide.HiddenChoice = velto::engine::kAttribUnset;
  int unhidden = 0;
  const double oneUnset = Run(unhide, unhidden, oneFolder);
  std::printf("set hidden on %d files of one folder (%d changed): %.3f s; unset (%d): %.3f s\n",
              total, changed, oneSet, unhidden, oneUnset);
  std::filesystem::remove_all(kRoot);
  return 0;
}
