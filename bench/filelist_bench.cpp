// SPDX-License-Identifier: GPL-3.0-or-later
// Adding and analysing 100,000 files in 100 folders (plain files, JPEGs and MP3s with tags),
// next to the bare cost of one listing per folder and one look-up per file for the same tree.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "filelist/adding.h"
#include "filelist/analysis.h"
#include "platform/fs.h"

namespace {

constexpr int kFolders = 100;
constexpr int kFilesPerFolder = 1000;
const std::string kRoot = "/tmp/velto-filelist-bench";

std::string Id3v2Tag(const std::string& title) {
  std::string frame = "TIT2";
  const std::string body = std::string(1, '\0') + title;
  frame += std::string{0, 0, 0, static_cast<char>(body.size())};
  frame += std::string(2, '\0') + body;
  std::string tag = "ID3";
  tag += std::string{3, 0, 0, 0, 0, 0, static_cast<char>(frame.size())};
  return tag + frame;
}

void Write(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// Builds the tree once; later runs reuse it.
bool MakeTree() {
  const std::string done = kRoot + "/.complete";
  if (velto::platform::FileExists(done)) return true;
  velto::platform::MakeFolders(kRoot);
  const std::string jpeg = kRoot + "/sample.jpg";
  const std::string make =
      "convert-im6.q16 -size 320x200 plasma:fractal '" + jpeg + "' 2>/dev/null";
  if (std::system(make.c_str()) != 0) return false;
  const auto jpegBytes = velto::platform::ReadFile(jpeg);
  if (!jpegBytes) return false;
  const std::string frames(4096, '\x55');
  for (int f = 0; f < kFolders; ++f) {
    const std::string folder = kRoot + "/folder" + std::to_string(f);
    velto::platform::MakeFolders(folder);
    for (int i = 0; i < kFilesPerFolder; ++i) {
      const std::string base = folder + "/file" + std::to_string(i);
      switch (i % 3) {
        case 0:
          Write(base + ".txt", "plain text\n");
          break;
        case 1:
          Write(base + ".jpg", *jpegBytes);
          break;
        default:
          Write(base + ".mp3", Id3v2Tag("Song " + std::to_string(i)) + frames);
          break;
      }
    }
  }
  return velto::platform::WriteFileAtomic(done, "") == 0;
}

double Seconds(std::chrono::steady_clock::time_point since) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

}  // namespace

int main() {
  if (!MakeTree()) {
    std::fprintf(stderr, "could not build the tree in %s (convert-im6.q16 missing?)\n",
                 kRoot.c_str());
    return 1;
  }
  std::vector<std::string> paths;
  std::string text;
  for (int f = 0; f < kFolders; ++f) {
    const std::string folder = kRoot + "/folder" + std::to_string(f);
    const auto items = velto::platform::ListDirectory(folder);
    for (const auto& item : *items) {
      text += folder + "/" + item.Name + "\n";
    }
  }

  auto start = std::chrono::steady_clock::now();
  std::size_t looked = 0;
  for (int f = 0; f < kFolders; ++f) {
    const std::string folder = kRoot + "/folder" + std::to_string(f);
    const auto items = velto::platform::ListDirectory(folder);
    for (const auto& item : *items) {
      looked += velto::platform::LookUp(folder + "/" + item.Name) ? 1 : 0;
    }
  }
  const double bare = Seconds(start);

  velto::engine::EntryList list;
  start = std::chrono::steady_clock::now();
  const std::size_t added = velto::filelist::AddPaths(list, text);
  const double adding = Seconds(start);
  start = std::chrono::steady_clock::now();
  velto::filelist::AnalyseList(list, {});
  const double analysing = Seconds(start);

  std::size_t images = 0;
  std::size_t tags = 0;
  for (const auto& e : list.Entries) {
    images += e.ImgWidth > 0 ? 1 : 0;
    tags += e.HasID3 ? 1 : 0;
  }
  std::printf("files: %zu added (%zu looked up), %zu with image size, %zu with ID3 tag\n", added,
              looked, images, tags);
  std::printf("listing + look-up per file: %.3f s\n", bare);
  std::printf("add: %.3f s  analyse: %.3f s  together: %.3f s\n", adding, analysing,
              adding + analysing);
  std::printf("ratio (add + analyse) / bare: %.1f\n", (adding + analysing) / bare);
  return 0;
}
