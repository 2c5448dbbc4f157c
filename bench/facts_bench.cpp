// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the EXIF facts of 10,000 JPEG photos and the tags of 10,000 FLAC files, next to
// exiftool and mutagen reading the same values of the same files, and next to a bare read of
// the bytes that hold them (a JPEG up to its image data, a FLAC file up to its audio). The
// photos carry a thumbnail, as a camera's do; half of the FLAC files carry a cover picture.
// The files are made once in /tmp; later runs reuse them.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/entry.h"
#include "filelist/adding.h"
#include "filelist/analysis.h"
#include "metadata/exif.h"
#include "metadata/musictags.h"
#include "platform/fs.h"

namespace {

constexpr int kTemplates = 10;
constexpr int kCopies = 1000;
constexpr int kRounds = 3;
const std::string kRoot = "/tmp/velto-facts-bench";

bool Run(const std::string& command) {
  return std::system((command + " >/dev/null 2>&1").c_str()) == 0;
}

std::string PhotoPath(int i) {
  return kRoot + "/photos/p" + std::to_string(i) + ".jpg";
}
std::string SongPath(int i) {
  return kRoot + "/songs/s" + std::to_string(i) + ".flac";
}

bool MakeTemplates() {
  const std::string raw = kRoot + "/silence.raw";
  // One second of stereo audio at 44.1 kHz.
  if (velto::platform::WriteFileAtomic(raw, std::string(176400, '\0')) != 0) return false;
  const std::string cover = kRoot + "/cover.jpg";
  const std::string thumb = kRoot + "/thumb.jpg";
  if (!Run("convert-im6.q16 -size 300x300 plasma:fractal -quality 80 " + cover) ||
      !Run("convert-im6.q16 -size 160x120 plasma:fractal -quality 75 " + thumb)) {
    return false;
  }
  for (int t = 0; t < kTemplates; ++t) {
    const std::string n = std::to_string(t + 1);
    const std::string photo = kRoot + "/t" + n + ".jpg";
    const std::string date = "2004:05:0" + std::to_string(t % 9 + 1) + " 07:08:09";
    if (!Run("convert-im6.q16 -size 640x480 plasma:fractal -quality 85 " + photo) ||
        !Run("exiftool -q -overwrite_original '-DateTimeOriginal=" + date + "' '-CreateDate=" +
             date + "' '-ModifyDate=" + date + "' -Make=Canon '-Model=Canon EOS " + n +
             "D' -ExposureTime=1/125 -FNumber=5.6 -ISO=200 -FocalLength=50 " +
             "'-ThumbnailImage<=" + thumb + "' " + photo)) {
      return false;
    }
    const std::string song = kRoot + "/t" + n + ".flac";
    if (!Run("flac --silent --force-raw-format --endian=little --sign=signed --channels=2 "
             "--bps=16 --sample-rate=44100 -f " +
             raw + " -o " + song) ||
        !Run("metaflac --set-tag='TITLE=Song " + n + "' --set-tag='ARTIST=Artist " + n +
             "' --set-tag='ALBUM=Album " + n + "' --set-tag=DATE=2004 --set-tag=GENRE=Rock " +
             "--set-tag=TRACKNUMBER=" + n + (t % 2 == 0 ? " --import-picture-from=" + cover : "") +
             " " + song)) {
      return false;
    }
  }
  return true;
}

bool MakeFiles() {
  namespace fs = std::filesystem;
  const std::string done = kRoot + "/.complete";
  if (velto::platform::FileExists(done)) return true;
  velto::platform::MakeFolders(kRoot + "/photos");
  velto::platform::MakeFolders(kRoot + "/songs");
  if (!MakeTemplates()) return false;
  for (int i = 0; i < kTemplates * kCopies; ++i) {
    const std::string n = std::to_string(i % kTemplates + 1);
    fs::copy_file(kRoot + "/t" + n + ".jpg", PhotoPath(i), fs::copy_options::overwrite_existing);
    fs::copy_file(kRoot + "/t" + n + ".flac", SongPath(i), fs::copy_options::overwrite_existing);
  }
  return velto::platform::WriteFileAtomic(done, "") == 0;
}

template <typename Pass>
double BestSeconds(Pass pass, int rounds = kRounds) {
  double best = 1e9;
  for (int round = 0; round < rounds; ++round) {
    const auto start = std::chrono::steady_clock::now();
    pass();
    best = std::min(
        best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
  return best;
}

std::string Slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Where a JPEG's image data starts: after the header of its first SOS segment.
std::size_t JpegHeadSize(const std::string& bytes) {
  std::size_t at = 2;
  while (at + 4 <= bytes.size() && static_cast<unsigned char>(bytes[at]) == 0xFF) {
    const auto marker = static_cast<unsigned char>(bytes[at + 1]);
    const std::size_t length = static_cast<unsigned char>(bytes[at + 2]) * 256u +
                               static_cast<unsigned char>(bytes[at + 3]);
    at += 2 + length;
    if (marker == 0xDA) return at;
  }
  return bytes.size();
}

// Where a FLAC file's audio starts: after its last metadata block.
std::size_t FlacHeadSize(const std::string& bytes) {
  std::size_t at = 4;
  while (at + 4 <= bytes.size()) {
    const auto head = static_cast<unsigned char>(bytes[at]);
    const std::size_t length = static_cast<unsigned char>(bytes[at + 1]) * 65536u +
                               static_cast<unsigned char>(bytes[at + 2]) * 256u +
                               static_cast<unsigned char>(bytes[at + 3]);
    at += 4 + length;
    if ((head & 0x80) != 0) return at;
  }
  return bytes.size();
}

// Opens each file, reads its first head bytes and closes it.
int BareRead(const std::vector<std::string>& paths, const std::vector<std::size_t>& heads) {
  int read = 0;
  std::vector<char> buffer(*std::max_element(heads.begin(), heads.end()));
  for (std::size_t i = 0; i < paths.size(); ++i) {
    const int fd = open(paths[i].c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) continue;
    if (pread(fd, buffer.data(), heads[i], 0) == static_cast<ssize_t>(heads[i])) ++read;
    close(fd);
  }
  return read;
}

// The seconds a shell command takes, once; negative when it fails.
double CommandSeconds(const std::string& command) {
  const auto start = std::chrono::steady_clock::now();
  if (!Run(command)) return -1;
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

std::string ListFile(const std::vector<std::string>& paths, const std::string& name) {
  std::string text;
  for (const auto& p : paths) text += p + "\n";
  const std::string file = kRoot + "/" + name;
  velto::platform::WriteFileAtomic(file, text);
  return file;
}

void PrintPeer(const char* name, double seconds, double velto) {
  if (seconds < 0) {
    std::printf("  %-34s      (not installed or failed)\n", name);
  } else {
    std::printf("  %-34s %9.1f ms  %6.1fx Velto's time\n", name, seconds * 1e3, seconds / velto);
  }
}

}  // namespace

int main() {
  if (!MakeFiles()) {
    std::fprintf(stderr, "could not make the files in %s (convert-im6.q16, exiftool, flac?)\n",
                 kRoot.c_str());
    return 1;
  }
  std::vector<std::string> photos;
  std::vector<std::string> songs;
  std::vector<std::size_t> photoHeads;
  std::vector<std::size_t> songHeads;
  for (int t = 0; t < kTemplates; ++t) {
    const std::string n = std::to_string(t + 1);
    photoHeads.push_back(JpegHeadSize(Slurp(kRoot + "/t" + n + ".jpg")));
    songHeads.push_back(FlacHeadSize(Slurp(kRoot + "/t" + n + ".flac")));
  }
  for (int i = 0; i < kTemplates * kCopies; ++i) {
    photos.push_back(PhotoPath(i));
    songs.push_back(SongPath(i));
  }
  std::vector<std::size_t> heads(photos.size());
  for (std::size_t i = 0; i < heads.size(); ++i) heads[i] = photoHeads[i % kTemplates];
  std::vector<std::size_t> flacHeads(songs.size());
  for (std::size_t i = 0; i < flacHeads.size(); ++i) flacHeads[i] = songHeads[i % kTemplates];
  for (const auto& p : photos) Slurp(p);  // warm the page cache
  for (const auto& s : songs) Slurp(s);

  int dated = 0;
  const double exif = BestSeconds([&] {
    dated = 0;
    for (const auto& path : photos) {
      const auto facts = velto::metadata::ReadExif(path);
      if (facts && facts->Date && !facts->Model.empty()) ++dated;
    }
  });
  int tagged = 0;
  const double music = BestSeconds([&] {
    tagged = 0;
    for (const auto& path : songs) {
      velto::engine::FileEntry entry;
      entry.FullPath = path;
      if (velto::metadata::LoadOtherMusicTag(entry) && !entry.ID3Title().empty()) ++tagged;
    }
  });
  int bare = 0;
  const double bareExif = BestSeconds([&] { bare = BareRead(photos, heads); });
  const double bareMusic = BestSeconds([&] { bare += BareRead(songs, flacHeads); });

  // The whole analysis of a list, as the window runs it on its reader threads.
  const auto analyse = [](const std::vector<std::string>& paths, bool otherMusic,
                          bool readExif = true) {
    return BestSeconds([&] {
      velto::engine::EntryList list;
      for (const auto& p : paths) velto::filelist::AddOnePath(list, p);
      velto::filelist::AnalyseOptions options;
      options.OtherMusicTags = otherMusic;
      options.ReadExif = readExif;
      velto::filelist::AnalyseList(list, options);
    });
  };
  const double analysePhotos = analyse(photos, false);
  const double analysePhotosNoExif = analyse(photos, false, false);
  const double analyseSongs = analyse(songs, true);
  const double analyseSongsOff = analyse(songs, false);

  const std::string photoList = ListFile(photos, "photos.txt");
  const std::string songList = ListFile(songs, "songs.txt");
  const double exiftoolPhotos = CommandSeconds(
      "exiftool -fast2 -s3 -f -DateTimeOriginal -CreateDate -ModifyDate -Make -Model -@ " +
      photoList);
  const double exiftoolSongs = CommandSeconds(
      "exiftool -fast2 -s3 -f -Title -Artist -Album -TrackNumber -Date -Genre -@ " + songList);
  const std::string script = kRoot + "/mutagen_read.py";
  velto::platform::WriteFileAtomic(
      script,
      "import sys\nfrom mutagen.flac import FLAC\n"
      "for path in open(sys.argv[1]).read().split('\\n'):\n"
      "    if not path: continue\n"
      "    t = FLAC(path).tags\n"
      "    v = [t.get(k, [''])[0] for k in ('title', 'artist', 'album', 'tracknumber', 'date',"
      " 'genre')]\n");
  const double mutagenSongs = CommandSeconds("/usr/bin/python3 " + script + " " + songList);

  std::printf(
      "page cache warm; Velto's figures are the best of %d rounds, the peers' one run "
      "each (their start-up included)\n",
      kRounds);
  std::printf(
      "%zu JPEG photos with EXIF (640x480, a thumbnail; %zu bytes before the image "
      "data)\n",
      photos.size(), photoHeads[0]);
  std::printf("  %-34s %9.1f ms  (%d with date and camera)\n", "Velto EXIF reader, one thread",
              exif * 1e3, dated);
  std::printf("  %-34s %9.1f ms  (%.1fx the bare read)\n", "bare read of the same bytes",
              bareExif * 1e3, exif / bareExif);
  std::printf("  %-34s %9.1f ms  (all facts, %u threads; without EXIF: %.1f ms)\n",
              "Velto analysis of the list", analysePhotos * 1e3,
              std::clamp(std::thread::hardware_concurrency(), 1u, 8u), analysePhotosNoExif * 1e3);
  PrintPeer("exiftool -fast2, one process", exiftoolPhotos, exif);
  std::printf("%zu FLAC files (1 s of audio; half with a 300x300 cover)\n", songs.size());
  std::printf("  %-34s %9.1f ms  (%d with a title)\n", "Velto tag reader, one thread", music * 1e3,
              tagged);
  std::printf("  %-34s %9.1f ms  (%.1fx the bare read)\n", "bare read of the same bytes",
              bareMusic * 1e3, music / bareMusic);
  std::printf("  %-34s %9.1f ms  (option off: %.1f ms)\n", "Velto analysis of the list",
              analyseSongs * 1e3, analyseSongsOff * 1e3);
  PrintPeer("exiftool -fast2, one process", exiftoolSongs, music);
  PrintPeer("mutagen, one process", mutagenSongs, music);
  return dated == static_cast<int>(photos.size()) && tagged == static_cast<int>(songs.size()) ? 0
                                                                                              : 1;
}
