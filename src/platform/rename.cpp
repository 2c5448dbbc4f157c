// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/rename.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <random>
#include <string_view>

#include "platform/atpath.h"
#include "platform/fs.h"
#include "platform/paths.h"

#ifndef RENAME_NOREPLACE
#define RENAME_NOREPLACE 1
#endif

namespace velto::platform {
namespace {

// Called through syscall() so it works whatever the C library declares.
int RenameAt2NoReplace(const std::string& oldPath, const std::string& newPath) {
  const AtPath from(oldPath);
  const AtPath to(newPath);
  if (from.Error() != 0) return from.Error();
  if (to.Error() != 0) return to.Error();
  if (syscall(SYS_renameat2, from.Dir(), from.Name(), to.Dir(), to.Name(), RENAME_NOREPLACE) == 0) {
    return 0;
  }
  return errno;
}

int RenameOnce(const std::string& oldPath, const std::string& newPath, const RenameSteps* steps) {
  if (steps != nullptr && steps->Before) {
    if (const int err = steps->Before(oldPath, newPath)) return err;
  }
  int err = RenameAt2NoReplace(oldPath, newPath);
  if (err == EINVAL) err = RenameWithoutNoReplaceFlag(oldPath, newPath);
  if (err != 0 && steps != nullptr && steps->Failed) steps->Failed();
  return err;
}

// A case-insensitive file system sees the new spelling as taken by the entry itself, so the
// entry steps aside to a free temporary name first and is put back when the second step fails.
int RenameThroughTemporary(const std::string& oldPath, const std::string& newPath,
                           const RenameSteps* steps) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    const std::string temp = TemporaryPathBeside(oldPath);
    const int toTemp = RenameOnce(oldPath, temp, steps);
    if (toTemp == EEXIST) continue;
    if (toTemp != 0) return toTemp;
    const int toNew = RenameOnce(temp, newPath, steps);
    if (toNew != 0) RenameOnce(temp, oldPath, steps);
    return toNew;
  }
  return EEXIST;
}

int Rename(const std::string& oldPath, const std::string& newPath, const RenameSteps* steps) {
  if (oldPath == newPath) {
    struct stat st {};
    return StatAt(oldPath, st, AT_SYMLINK_NOFOLLOW) ? 0 : errno;
  }
  const int err = RenameOnce(oldPath, newPath, steps);
  if (err == EEXIST && IsSameEntry(oldPath, newPath)) {
    return RenameThroughTemporary(oldPath, newPath, steps);
  }
  return err;
}

}  // namespace

namespace {

constexpr std::string_view kTemporaryStart = ".velto-rename-";
constexpr std::string_view kTemporaryEnd = ".tmp";
constexpr std::size_t kTemporaryDigits = 16;

bool IsTemporaryName(std::string_view name) {
  if (name.size() != kTemporaryStart.size() + kTemporaryDigits + kTemporaryEnd.size() ||
      !name.starts_with(kTemporaryStart) || !name.ends_with(kTemporaryEnd)) {
    return false;
  }
  const std::string_view digits = name.substr(kTemporaryStart.size(), kTemporaryDigits);
  return digits.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

}  // namespace

std::string TemporaryPathBeside(const std::string& path) {
  static thread_local std::mt19937_64 random{std::random_device{}()};
  char name[48];
  std::snprintf(name, sizeof name, "%s%016llx%s", std::string(kTemporaryStart).c_str(),
                static_cast<unsigned long long>(random()), std::string(kTemporaryEnd).c_str());
  return DirectoryPart(path) + name;
}

std::vector<TemporaryName> TemporaryNamesIn(const std::string& folder) {
  std::vector<TemporaryName> names;
  const std::string at = folder.empty() ? std::string(".") : folder;
  ForEachListed(at, [&](std::string_view name, bool) {
    if (IsTemporaryName(name)) names.push_back({std::string(name), 0});
  });
  for (TemporaryName& name : names) name.Inode = InodeAt(JoinPath(at, name.Name));
  return names;
}

namespace {

int RenameWithoutNoReplaceFlagAt(int fromDir, const char* fromName, int toDir, const char* toName) {
  struct stat st {};
  if (fstatat(fromDir, fromName, &st, AT_SYMLINK_NOFOLLOW) != 0) return errno;
  if (!S_ISDIR(st.st_mode)) {
    if (linkat(fromDir, fromName, toDir, toName, 0) == 0) {
      if (unlinkat(fromDir, fromName, 0) == 0) return 0;
      const int err = errno;
      unlinkat(toDir, toName, 0);
      return err;
    }
    if (errno == EEXIST) return EEXIST;
  }
  // No hard links here (vfat, some network file systems): the last resort leaves a short
  // window in which another program could create the target.
  if (fstatat(toDir, toName, &st, AT_SYMLINK_NOFOLLOW) == 0) return EEXIST;
  if (renameat(fromDir, fromName, toDir, toName) == 0) return 0;
  return errno;
}

}  // namespace

int RenameWithoutNoReplaceFlag(const std::string& oldPath, const std::string& newPath) {
  const AtPath from(oldPath);
  const AtPath to(newPath);
  if (from.Error() != 0) return from.Error();
  if (to.Error() != 0) return to.Error();
  return RenameWithoutNoReplaceFlagAt(from.Dir(), from.Name(), to.Dir(), to.Name());
}

int RenameNoReplace(const std::string& oldPath, const std::string& newPath) {
  return Rename(oldPath, newPath, nullptr);
}

int RenameNoReplace(const std::string& oldPath, const std::string& newPath,
                    const RenameSteps& steps) {
  return Rename(oldPath, newPath, &steps);
}

RenamesInFolder::RenamesInFolder(const std::string& folder) {
  // AtPath keeps a pointer into the path it was given.
  const std::string path = folder.empty() ? std::string(".") : folder;
  const AtPath at(path);
  // A folder that may be searched but not read is opened as well as any other.
  if (at.Error() == 0) m_fd = openat(at.Dir(), at.Name(), O_PATH | O_DIRECTORY | O_CLOEXEC);
}

RenamesInFolder::~RenamesInFolder() {
  if (m_fd >= 0) close(m_fd);
}

int RenamesInFolder::Rename(const std::string& oldPath, const std::string& newPath) const {
  if (m_fd < 0 || oldPath == newPath) return RenameNoReplace(oldPath, newPath);
  const std::string oldName(FileNameView(oldPath));
  const std::string newName(FileNameView(newPath));
  if (!m_withoutFlag) {
    if (syscall(SYS_renameat2, m_fd, oldName.c_str(), m_fd, newName.c_str(), RENAME_NOREPLACE) == 0)
      return 0;
    const int err = errno;
    // A name taken by the entry itself (a change of case where case does not count): the whole
    // paths' rename knows what to do.
    if (err == EEXIST) return RenameNoReplace(oldPath, newPath);
    if (err != EINVAL) return err;
    // The file system does not know the flag; it will not for the folder's other entries.
    m_withoutFlag = true;
  }
  return RenameWithoutNoReplaceFlagAt(m_fd, oldName.c_str(), m_fd, newName.c_str());
}

std::uint64_t RenamesInFolder::InodeOf(const std::string& path) const {
  if (m_fd < 0) return InodeAt(path);
  struct stat st {};
  const std::string name(FileNameView(path));
  return fstatat(m_fd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0
             ? static_cast<std::uint64_t>(st.st_ino)
             : 0;
}

}  // namespace velto::platform
