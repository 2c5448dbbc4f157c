// SPDX-License-Identifier: GPL-3.0-or-later
// A preview of 100,000 files with the tag forms users write for photos (alternatives, a date in
// a format, numbering by a step) beside the same preview with the plain tags that give the
// nearest names. Half the photos have an EXIF date, so the alternatives take either branch.
//
// The pattern of the forms is "<EXIF Year|Year Modified>_<Date Modified:%Y%m%d>_<IncNr:1,1,5>
// .<Ext>". Last, the same forms with a "/" in place of the first "_" and "New names may name
// folders" ticked, which sorts each photo into a folder of its year (none there yet), beside the
// plain tags.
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

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

// The median time of a preview with the pattern, and its error count.
double Preview(velto::engine::EntryList& list, const std::string& pattern, int& errors,
               bool makeFolders = false) {
  using namespace velto;
  engine::RenameSettings settings;
  settings.Pattern = pattern;
  settings.MakeFolders = makeFolders;
  const engine::ErrorTexts texts;
  std::vector<double> times;
  for (int round = 0; round < kRounds; ++round) {
    const auto start = Clock::now();
    errors = engine::RunRenamePass(list, {.Settings = settings, .Texts = texts}).ErrorCount;
    times.push_back(std::chrono::duration<double>(Clock::now() - start).count());
  }
  return Median(times);
}

}  // namespace

int main() {
  using namespace velto;
  std::string root = "/tmp/velto-tagforms-bench-XXXXXX";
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
      const std::string path = dir + "/IMG_" + std::to_string(file) + ".jpg";
      close(open(path.c_str(), O_WRONLY | O_CREAT, 0644));
      engine::FileEntry& entry =
          list.Entries.emplace_back(engine::MakeEntry(path, true, list.Columns.size() - 1));
      entry.DateModified = platform::EncodeDateTime({2021, 12, 31, 23, 59, 58, file % 1000});
      if (file % 2 == 0) {
        entry.ExifDate = platform::EncodeDateTime({2004, 5, 6, 7, 8, file % 60, 0});
      }
    }
  }

  int plainErrors = 0;
  int formErrors = 0;
  const double plain =
      Preview(list, "<EXIF Year>_<Year Modified><Month Modified><Day Modified>_<IncNr:1>.<Ext>",
              plainErrors);
  const double forms = Preview(
      list, "<EXIF Year|Year Modified>_<Date Modified:%Y%m%d>_<IncNr:1,1,5>.<Ext>", formErrors);
  std::printf("entries: %zu in %d folders, half with an EXIF date\n", list.Entries.size(),
              kFolders);
  std::printf("preview, plain tags:  %8.1f ms (median of %d, %d warnings)\n", plain * 1000, kRounds,
              plainErrors);
  std::printf("preview, tag forms:   %8.1f ms (median of %d, %d warnings)\n", forms * 1000, kRounds,
              formErrors);
  std::printf("ratio forms / plain:  %8.2f\n", forms / plain);
  int folderErrors = 0;
  const double folders =
      Preview(list, "<EXIF Year|Year Modified>/<Date Modified:%Y%m%d>_<IncNr:1,1,5>.<Ext>",
              folderErrors, true);
  std::printf("preview, into folders: %7.1f ms (median of %d, %d warnings)\n", folders * 1000,
              kRounds, folderErrors);
  std::printf("ratio folders / plain: %7.2f\n", folders / plain);

  std::error_code ec;
  std::filesystem::remove_all(root, ec);
  return formErrors == 0 && folderErrors == 0 ? 0 : 1;
}
