// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/fs.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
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

std::uint64_t InodeAt(const std::string& path) {
  struct stat st {};
  return StatAt(path, st, AT_SYMLINK_NOFOLLOW) ? static_cast<std::uint64_t>(st.st_ino) : 0;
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

std::optional<std::string> ReadRegularFile(const std::string& path, Links links) {
  // Without O_NONBLOCK the open of a FIFO waits for a writer.
  const int fd = open(
      path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | (links == Links::Refuse ? O_NOFOLLOW : 0));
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

namespace {

int WriteAll(int fd, std::string_view content) {
  std::size_t done = 0;
  while (done < content.size()) {
    const ssize_t n = write(fd, content.data() + done, content.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    done += static_cast<std::size_t>(n);
  }
  return 0;
}

std::string TemporaryName(const std::string& path) {
  static thread_local std::mt19937_64 random{std::random_device{}()};
  char suffix[32];
  std::snprintf(suffix, sizeof suffix, ".%016llx.tmp", static_cast<unsigned long long>(random()));
  return DirectoryPart(path) + "." + FileNamePart(path) + suffix;
}

// The content in a file without a name until it is complete, so that a program killed while
// writing leaves nothing behind; the name it is given just before the rename over the target
// is the only trace a kill can leave, for the moment between the two calls. -1 with errno where
// the file system has no unnamed files.
// mode: the replaced file's permissions, or -1 for a new file (0644 less the umask).
int WriteUnnamed(const std::string& path, std::string_view content, int mode, std::string& temp) {
  const std::string folder = DirectoryPart(path);
  const int fd =
      open(folder.empty() ? "." : folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0644);
  if (fd < 0) return -1;
  int err = WriteAll(fd, content);
  if (err == 0 && mode >= 0 && fchmod(fd, static_cast<mode_t>(mode)) != 0) err = errno;
  if (err == 0 && fsync(fd) != 0) err = errno;
  if (err == 0) {
    const std::string self = "/proc/self/fd/" + std::to_string(fd);
    err = EEXIST;
    for (int attempt = 0; attempt < 100 && err == EEXIST; ++attempt) {
      temp = TemporaryName(path);
      err = linkat(AT_FDCWD, self.c_str(), AT_FDCWD, temp.c_str(), AT_SYMLINK_FOLLOW) == 0 ? 0
                                                                                           : errno;
    }
  }
  close(fd);
  errno = err;
  return err == 0 ? 0 : -1;
}

int WriteNamed(const std::string& path, std::string_view content, int mode, std::string& temp) {
  int fd = -1;
  for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
    temp = TemporaryName(path);
    fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0 && errno != EEXIST) return errno;
  }
  if (fd < 0) return EEXIST;
  if (mode >= 0) fchmod(fd, static_cast<mode_t>(mode));
  int err = WriteAll(fd, content);
  // The descriptor is closed whatever fsync says; its error is the one reported.
  if (err == 0 && fsync(fd) != 0) err = errno;
  if (close(fd) != 0 && err == 0) err = errno;
  if (err != 0) unlink(temp.c_str());
  return err;
}

}  // namespace

int WriteFileAtomic(const std::string& linkOrPath, std::string_view content, Links links) {
  // Renaming over a symbolic link would replace the link (a shared .hidden, a list file kept
  // elsewhere) by a copy; the file it points to is replaced instead. The program's own files
  // are never written through a link: the rename replaces the link.
  std::string path = linkOrPath;
  if (links == Links::Follow) {
    if (const int err = FollowLinks(path)) return err;
  }
  // Keep the permissions of the file being replaced.
  int mode = -1;
  struct stat st {};
  if (lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode))
    mode = static_cast<int>(st.st_mode & 07777);
  std::string temp;
  if (WriteUnnamed(path, content, mode, temp) != 0) {
    const int unnamedErr = errno;
    // No unnamed files here (vfat, some network file systems): a named temporary file.
    if (unnamedErr != EOPNOTSUPP && unnamedErr != EISDIR && unnamedErr != EINVAL) return unnamedErr;
    if (const int err = WriteNamed(path, content, mode, temp)) return err;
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

namespace {

// The name in the folder parent of what is (dev, ino), or nothing.
std::optional<std::string> NameIn(int parent, dev_t dev, ino_t ino) {
  const int listed = dup(parent);
  if (listed < 0) return std::nullopt;
  DIR* dir = fdopendir(listed);
  if (dir == nullptr) {
    close(listed);
    return std::nullopt;
  }
  std::optional<std::string> found;
  while (dirent* e = readdir(dir)) {
    const std::string_view name = e->d_name;
    if (name == "." || name == "..") continue;
    // A mount point lists the inode beneath it, so every candidate is asked itself.
    struct stat st {};
    if (fstatat(parent, e->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 && st.st_dev == dev &&
        st.st_ino == ino) {
      found.emplace(name);
      break;
    }
  }
  closedir(dir);
  return found;
}

// The working directory named by walking up from it folder by folder, for one deeper than
// getcwd can name (PATH_MAX); nothing when a folder on the way cannot be read.
std::optional<std::string> WalkUpToRoot() {
  int at = open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (at < 0) return std::nullopt;
  std::string path;
  for (;;) {
    struct stat here {};
    const int parent = openat(at, "..", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    struct stat above {};
    if (fstat(at, &here) != 0 || parent < 0 || fstat(parent, &above) != 0) {
      if (parent >= 0) close(parent);
      close(at);
      return std::nullopt;
    }
    close(at);
    at = parent;
    if (here.st_dev == above.st_dev && here.st_ino == above.st_ino) break;
    const auto name = NameIn(parent, here.st_dev, here.st_ino);
    if (!name) {
      close(at);
      return std::nullopt;
    }
    path.insert(0, "/" + *name);
  }
  close(at);
  return path.empty() ? std::string("/") : path;
}

}  // namespace

std::string CurrentDirectory() {
  std::string buffer(PATH_MAX, '\0');
  if (getcwd(buffer.data(), buffer.size()) == nullptr) {
    if (errno != ENAMETOOLONG && errno != ERANGE) return ".";
    return WalkUpToRoot().value_or(".");
  }
  buffer.resize(std::char_traits<char>::length(buffer.c_str()));
  return buffer;
}

std::optional<std::string> ResolvedFolder(const std::string& folder) {
  char* resolved = realpath(folder.c_str(), nullptr);
  if (resolved == nullptr) return std::nullopt;
  std::string path(resolved);
  std::free(resolved);
  return path;
}

}  // namespace velto::platform
