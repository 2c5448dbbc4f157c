// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the ID3 tags of 1,000 MP3 files (version 2.3 tags with an ID3v1 tag written by
// id3v2, version 2.4 tags with a cover picture written by mid3v2), next to the bare cost of
// opening each file and reading its first 10 and last 128 bytes. The files are made once in
// /tmp; later runs reuse them.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/entry.h"
#include "metadata/id3.h"
#include "platform/fs.h"

namespace {

constexpr int kTemplates = 10;
constexpr int kCopies = 100;
constexpr int kRounds = 15;
const std::string kRoot = "/tmp/velto-id3-bench";

bool Run(const std::string& command) {
  return std::system((command + " >/dev/null 2>&1").c_str()) == 0;
}

// One tagged template per kind and number; each is then copied kCopies times.
bool MakeFiles(std::vector<std::string>& paths) {
  namespace fs = std::filesystem;
  const std::string done = kRoot + "/.complete";
  const bool ready = velto::platform::FileExists(done);
  if (!ready) {
    velto::platform::MakeFolders(kRoot);
    const std::string raw = kRoot + "/silence.raw";
    // Three seconds of mono audio at 8 kHz.
    if (velto::platform::WriteFileAtomic(raw, std::string(48000, '\0')) != 0) return false;
    const std::string silent = kRoot + "/silent.mp3";
    if (!Run("lame --silent -r -s 8 --bitwidth 16 -m m -b 8 " + raw + " " + silent)) return false;
    const std::string cover = kRoot + "/cover.jpg";
    if (!Run("convert-im6.q16 -size 300x300 plasma:fractal -quality 80 " + cover)) return false;
    for (int t = 0; t < kTemplates; ++t) {
      const std::string file = kRoot + "/template" + std::to_string(t) + ".mp3";
      fs::copy_file(silent, file, fs::copy_options::overwrite_existing);
      const std::string n = std::to_string(t + 1);
      const std::string fields =
          " -t 'Song " + n + "' -a 'Artist " + n + "' -A 'Album " + n + "' -T " + n + "/10 ";
      const bool ok = t % 2 == 0 ? Run("id3v2" + fields + "-y 1999 -g 17 -c 'A comment' " + file)
                                 : Run("mid3v2" + fields + "-y 2001-05-03 -g Rock -p " + cover +
                                       ":Cover:3:image/jpeg " + file);
      if (!ok) return false;
    }
    for (int t = 0; t < kTemplates; ++t) {
      const std::string file = kRoot + "/template" + std::to_string(t) + ".mp3";
      for (int c = 0; c < kCopies; ++c) {
        fs::copy_file(file, kRoot + "/song" + std::to_string(t * kCopies + c) + ".mp3",
                      fs::copy_options::overwrite_existing);
      }
    }
    if (velto::platform::WriteFileAtomic(done, "") != 0) return false;
  }
  for (int i = 0; i < kTemplates * kCopies; ++i) {
    paths.push_back(kRoot + "/song" + std::to_string(i) + ".mp3");
  }
  return true;
}

template <typename Pass>
double BestSeconds(Pass pass) {
  double best = 1e9;
  for (int round = 0; round < kRounds; ++round) {
    const auto start = std::chrono::steady_clock::now();
    pass();
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    best = std::min(best, seconds);
  }
  return best;
}

}  // namespace

int main() {
  std::vector<std::string> paths;
  if (!MakeFiles(paths)) {
    std::fprintf(stderr, "could not make the files in %s (lame, id3v2, mid3v2, convert-im6.q16?)\n",
                 kRoot.c_str());
    return 1;
  }
  std::uintmax_t bytes = 0;
  for (const auto& path : paths) bytes += std::filesystem::file_size(path);

  int tagged = 0;
  const double tags = BestSeconds([&] {
    tagged = 0;
    for (const auto& path : paths) {
      velto::engine::FileEntry entry;
      entry.FullPath = path;
      if (velto::metadata::LoadID3Tags(entry, velto::metadata::kID3v2, velto::metadata::kID3v1)) {
        ++tagged;
      }
    }
  });

  int opened = 0;
  const double headers = BestSeconds([&] {
    opened = 0;
    char head[10];
    char tail[128];
    for (const auto& path : paths) {
      const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
      if (fd < 0) continue;
      struct stat st {};
      if (fstat(fd, &st) == 0 && pread(fd, head, sizeof head, 0) == sizeof head &&
          pread(fd, tail, sizeof tail, st.st_size - 128) == sizeof tail) {
        ++opened;
      }
      close(fd);
    }
  });

  std::printf("%zu MP3 files, %.1f MB in all, page cache warm, best of %d rounds\n", paths.size(),
              static_cast<double>(bytes) / 1e6, kRounds);
  std::printf("read tags (ID3v2 first, then ID3v1): %8.2f ms  (%d with a tag)\n", tags * 1e3,
              tagged);
  std::printf("headers only (10 + 128 bytes):       %8.2f ms  (%d read)\n", headers * 1e3, opened);
  std::printf("ratio tags / headers:                %8.2f\n", tags / headers);
  return tagged == static_cast<int>(paths.size()) ? 0 : 1;
}
