#include "platform/fs.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <random>

#include "platform/atpath.h"
#include "platform/openfolder.h"
#include "platform/paths.h"

namespace velto::platform {

std::optional<FileFacts> LookUp(const std::string& path) {
  struct statx sx {};
  const AtPath at(path);
  if (statx(at.Dir(), at.Name(), AT_STATX_SYNC_AS_STAT,
            STATX_TYPE | STATX_MODE | STATX_SIZE | STATX_MTIME | STATX_BTIME | STATX_INO,
            &sx) != 0) {
    return std::nullopt;
  }
  FileFacts f;
  f.IsDir = S_ISDIR(sx.stx_mode);
  f.Size = static_cast<std::int64_t>(sx.stx_size);
  f.Mode = sx.stx_mode;
  f.ModifiedSec = sx.stx_mtime.tv_sec;
  f.ModifiedNsec = sx.stx_mtime.tv_nsec;
  if ((sx.stx_mask & STATX_BTIME) != 0 && (sx.stx_btime.tv_sec != 0 || sx.stx_btime.tv_nsec != 0)) {
    f.CreatedSec = sx.stx_btime.tv_sec;
    f.CreatedNsec = sx.stx_btime.tv_nsec;
  } else {
    f.CreatedSec = f.ModifiedSec;
    f.CreatedNsec = f.ModifiedNsec;
  }
  f.Device = (static_cast<std::uint64_t>(sx.stx_dev_major) << 32) | sx.stx_dev_minor;
  f.Inode = sx.stx_ino;
  return f;
}

bool StatAt(const std::string& path, struct stat& st, int flags) {
  const AtPath at(path);
  if (at.Error() != 0) {
    errno = at.Error();
    return false;
  }
  return fstatat(at.Dir(), at.Name(), &st, flags) == 0;
}

bool FileExists(const std::string& path) {
  struct stat st {};
  return StatAt(path, st, 0) && !S_ISDIR(st.st_mode);
}

bool DirExists(const std::string& path) {
  struct stat st {};
  return StatAt(path, st, 0) && S_ISDIR(st.st_mode);
}

bool PathExists(const std::string& path) {
  struct stat st {};
  return StatAt(path, st, 0);
}

namespace {

bool EqualIgnoringAsciiCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    char x = a[i];
    char y = b[i];
    if (x >= 'A' && x <= 'Z') x = static_cast<char>(x + 32);
    if (y >= 'A' && y <= 'Z') y = static_cast<char>(y + 32);
    if (x != y) return false;
  }
  return true;
}

}  // namespace

bool IsSameEntry(const std::string& oldPath, const std::string& newPath) {
  if (oldPath == newPath) return true;
  struct stat a {};
  struct stat b {};
  if (!StatAt(oldPath, a, AT_SYMLINK_NOFOLLOW) || !StatAt(newPath, b, AT_SYMLINK_NOFOLLOW)) {
    return false;
  }
  if (a.st_dev == b.st_dev && a.st_ino == b.st_ino) return true;
  // exFAT and vfat may give one file a different inode per spelling: the new name names the
  // entry itself when only the case differs and the folder holds no file of the new spelling.
  if (DirectoryPart(oldPath) != DirectoryPart(newPath)) return false;
  const std::string oldName = FileNamePart(oldPath);
  const std::string newName = FileNamePart(newPath);
  if (!EqualIgnoringAsciiCase(oldName, newName)) return false;
  const auto listing = ListDirectory(ParentFolder(oldPath).empty() ? "." : ParentFolder(oldPath));
  if (!listing) return false;
  for (const auto& item : *listing) {
    if (item.Name != oldName && EqualIgnoringAsciiCase(item.Name, newName)) return false;
  }
  return true;
}

namespace {

// A listed name that leads to a folder, following a link the way opening it would.
bool IsListedFolder(DIR* dir, const dirent& e) {
  if (e.d_type == DT_DIR) return true;
  if (e.d_type != DT_UNKNOWN && e.d_type != DT_LNK) return false;
  struct stat st {};
  return fstatat(dirfd(dir), e.d_name, &st, 0) == 0 && S_ISDIR(st.st_mode);
}

bool IsDotOrDotDot(std::string_view name) {
  return name == "." || name == "..";
}

}  // namespace

std::optional<std::vector<DirItem>> ListDirectory(const std::string& folder) {
  std::vector<DirItem> items;
  const bool listed = ForEachListed(folder, [&](std::string_view name, bool isDir) {
    items.push_back(DirItem{std::string(name), isDir});
  });
  if (!listed) return std::nullopt;
  return items;
}

bool ForEachListed(const std::string& folder,
                   const std::function<void(std::string_view name, bool isDir)>& visit) {
  OpenFolder dir(folder);
  return dir.IsOpen() && dir.ForEach(visit) == 0;
}

bool HasSubfolder(const std::string& folder) {
  DIR* dir = opendir(folder.c_str());
  if (dir == nullptr) return false;
  bool found = false;
  while (dirent* e = readdir(dir)) {
    if (!IsDotOrDotDot(e->d_name) && IsListedFolder(dir, *e)) {
      found = true;
      break;
    }
  }
  closedir(dir);
  return found;
}

namespace {

std::optional<std::string> ReadAll(int fd) {
  std::string content;
  char buffer[65536];
  for (;;) {
    const ssize_t n = read(fd, buffer, sizeof buffer);
    if (n < 0) {
      if (errno == EINTR) continue;
      close(fd);
      return std::nullopt;
    }
    if (n == 0) break;
    content.append(buffer, static_cast<std::size_t>(n));
  }
  close(fd);
  return content;
}

}  // namespace

std::optional<std::string> ReadFile(const std::string& path) {
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  return ReadAll(fd);
}

std::optional<std::string> ReadRegularFile(const std::string& path) {
  // Without O_NONBLOCK the open of a FIFO waits for a writer.
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return std::nullopt;
  struct stat st {};
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    close(fd);
    return std::nullopt;
  }
  return ReadAll(fd);
}

namespace {

// The file a chain of symbolic links ends at, existing or not; ELOOP past the kernel's limit.
int FollowLinks(std::string& path) {
  for (int hop = 0; hop < 40; ++hop) {
    struct stat st {};
    if (lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return 0;
    std::string target(PATH_MAX, '\0');
    const ssize_t n = readlink(path.c_str(), target.data(), target.size());
    if (n < 0) return errno;
    target.resize(static_cast<std::size_t>(n));
    path = target.starts_with('/') ? target : DirectoryPart(path) + target;
  }
  return ELOOP;
}

}  // namespace

int WriteFileAtomic(const std::string& linkOrPath, std::string_view content) {
  static thread_local std::mt19937_64 random{std::random_device{}()};
  // Renaming over a symbolic link would replace the link (a shared .hidden, a settings file
  // kept with the user's other dotfiles) by a copy; the file it points to is replaced instead.
  std::string path = linkOrPath;
  if (const int err = FollowLinks(path)) return err;
  std::string temp;
  int fd = -1;
  for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
    char suffix[32];
    std::snprintf(suffix, sizeof suffix, ".%016llx.tmp", static_cast<unsigned long long>(random()));
    temp = DirectoryPart(path) + "." + FileNamePart(path) + suffix;
    fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0 && errno != EEXIST) return errno;
  }
  if (fd < 0) return EEXIST;
  // Keep the permissions of the file being replaced.
  struct stat st {};
  if (stat(path.c_str(), &st) == 0) fchmod(fd, st.st_mode & 07777);
  std::size_t done = 0;
  while (done < content.size()) {
    const ssize_t n = write(fd, content.data() + done, content.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      const int err = errno;
      close(fd);
      unlink(temp.c_str());
      return err;
    }
    done += static_cast<std::size_t>(n);
  }
  // The descriptor is closed whatever fsync says; its error is the one reported.
  const int syncErr = fsync(fd) == 0 ? 0 : errno;
  const int closeErr = close(fd) == 0 ? 0 : errno;
  if (syncErr != 0 || closeErr != 0) {
    unlink(temp.c_str());
    return syncErr != 0 ? syncErr : closeErr;
  }
  if (rename(temp.c_str(), path.c_str()) != 0) {
    const int err = errno;
    unlink(temp.c_str());
    return err;
  }
  return 0;
}

bool DeleteFile(const std::string& path) {
  return RemoveFile(path) == 0;
}

int RemoveFile(const std::string& path) {
  // ENOTDIR: a folder on the way is a file, so nothing can be there.
  return unlink(path.c_str()) == 0 || errno == ENOENT || errno == ENOTDIR ? 0 : errno;
}

bool MakeFolders(const std::string& folder) {
  if (folder.empty() || DirExists(folder)) return !folder.empty();
  const std::string parent = ParentFolder(folder);
  if (!parent.empty() && parent != folder && !DirExists(parent)) MakeFolders(parent);
  return mkdir(folder.c_str(), 0755) == 0 || DirExists(folder);
}

std::string CurrentDirectory() {
  std::string buffer(PATH_MAX, '\0');
  if (getcwd(buffer.data(), buffer.size()) == nullptr) return ".";
  buffer.resize(std::char_traits<char>::length(buffer.c_str()));
  return buffer;
}

}  // namespace velto::platform
