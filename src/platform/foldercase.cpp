// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/foldercase.h"

#include <dirent.h>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <array>
#include <string_view>
#include <unordered_set>

namespace velto::platform {
namespace {

// The statfs magic numbers of the file systems whose names ignore case by default.
constexpr std::array<unsigned long, 6> kCaseInsensitiveMagic = {
    0x4d44,      // vfat, msdos
    0x2011BAB0,  // exfat
    0x482b,      // hfsplus
    0xFF534D42,  // cifs
    0xFE534D42,  // smb2
    0x517B,      // smb
};

// The casefold flag of ext4 and f2fs folders (FS_CASEFOLD_FL, newer than some kernel headers).
constexpr int kCasefoldFlag = 0x40000000;

// FUSE hides the file system behind it (exFAT and FAT through exfat-fuse or fusefat).
constexpr unsigned long kFuseMagic = 0x65735546;

char SwapAsciiCase(char c) {
  if (c >= 'a' && c <= 'z') return static_cast<char>(c - 32);
  if (c >= 'A' && c <= 'Z') return static_cast<char>(c + 32);
  return c;
}

// Asks the folder itself: a name of it spelt in the other case leads to something although the
// folder lists no such spelling.
bool ProbeIgnoresCase(const std::string& folder) {
  DIR* dir = opendir(folder.c_str());
  if (dir == nullptr) return false;
  std::unordered_set<std::string> names;
  std::string probe;
  while (dirent* e = readdir(dir)) {
    const std::string_view name = e->d_name;
    if (name == "." || name == "..") continue;
    names.emplace(name);
    if (probe.empty() &&
        name.find_first_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ") !=
            std::string_view::npos) {
      probe = name;
    }
  }
  closedir(dir);
  if (probe.empty()) return false;
  for (char& c : probe) c = SwapAsciiCase(c);
  if (names.count(probe) != 0) return false;
  struct stat st {};
  return fstatat(AT_FDCWD, (folder + "/" + probe).c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0;
}

}  // namespace

bool FolderIgnoresCase(const std::string& folder) {
  const std::string at = folder.empty() ? "." : folder;
  struct statfs fs {};
  if (statfs(at.c_str(), &fs) != 0) return false;
  const auto type = static_cast<unsigned long>(fs.f_type);
  for (unsigned long magic : kCaseInsensitiveMagic) {
    if (type == magic) return true;
  }
  if (type == kFuseMagic) return ProbeIgnoresCase(at);
  const int fd = open(at.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  int flags = 0;
  const bool casefold = ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0 && (flags & kCasefoldFlag) != 0;
  close(fd);
  return casefold;
}

bool FolderKeepsInodes(const std::string& folder) {
  struct statfs fs {};
  if (statfs(folder.empty() ? "." : folder.c_str(), &fs) != 0) return false;
  const auto type = static_cast<unsigned long>(fs.f_type);
  return type != kCaseInsensitiveMagic[0] && type != kCaseInsensitiveMagic[1] && type != kFuseMagic;
}

}  // namespace velto::platform
