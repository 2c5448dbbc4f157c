#include "platform/foldercase.h"

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <array>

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

}  // namespace

bool FolderIgnoresCase(const std::string& folder) {
  struct statfs fs {};
  if (statfs(folder.empty() ? "." : folder.c_str(), &fs) != 0) return false;
  for (unsigned long magic : kCaseInsensitiveMagic) {
    if (static_cast<unsigned long>(fs.f_type) == magic) return true;
  }
  const int fd = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  int flags = 0;
  const bool casefold = ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0 && (flags & kCasefoldFlag) != 0;
  close(fd);
  return casefold;
}

}  // namespace velto::platform
