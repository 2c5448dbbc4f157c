// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/attributes.h"

#include <fcntl.h>
#include <linux/magic.h>
#include <linux/msdos_fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <mutex>
#include <unordered_map>

#include "platform/dosattrib.h"
#include "platform/paths.h"

namespace velto::platform {
namespace {

constexpr std::uint32_t kFourBits =
    kAttribReadOnly | kAttribHidden | kAttribSystem | kAttribArchive;
constexpr std::uint32_t kStoreBits = kAttribSystem | kAttribArchive;

constexpr char kSambaName[] = "user.DOSATTRIB";

// Where the system and archive bits of a path live.
enum class StoreKind { None, Fat, Xattr, Samba };

struct Store {
  StoreKind Kind = StoreKind::None;
  // The xattr of the file system's own store, and its size (1 or 4 bytes).
  const char* XattrName = nullptr;
  std::size_t XattrSize = 4;
  // The attribute value found there (for Samba, only when the record holds one).
  std::optional<std::uint32_t> Value;
  std::optional<DosAttribRecord> Record;
};

int FatAttributes(const std::string& path, std::uint32_t* value, bool set) {
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return errno;
  const int rc = ioctl(fd, set ? FAT_IOCTL_SET_ATTRIBUTES : FAT_IOCTL_GET_ATTRIBUTES, value);
  const int err = rc == 0 ? 0 : errno;
  close(fd);
  return err;
}

// The drivers' own xattrs hold the value in the machine's byte order, in one or four bytes.
bool ReadXattrValue(const std::string& path, const char* name, Store& store) {
  unsigned char buffer[4] = {};
  errno = 0;
  const ssize_t n = getxattr(path.c_str(), name, buffer, sizeof buffer);
  if (n != 1 && n != 4) return false;
  std::uint32_t value = buffer[0];
  if (n == 4) std::memcpy(&value, buffer, 4);
  store.Kind = StoreKind::Xattr;
  store.XattrName = name;
  store.XattrSize = static_cast<std::size_t>(n);
  store.Value = value;
  return true;
}

// What one device's file system answered that holds for every path on it, so each is asked
// once: its type, and whether it refuses the NTFS names or user attributes altogether.
struct DeviceAnswers {
  bool HaveType = false;
  unsigned long Type = 0;
  bool RefusesNtfsNames = false;
  bool RefusesUserXattrs = false;
};

bool Refused(int err) {
  return err == EOPNOTSUPP || err == ENOTSUP;
}

Store FindStore(const std::string& path, DeviceAnswers* device = nullptr) {
  DeviceAnswers own;
  DeviceAnswers& answers = device != nullptr ? *device : own;
  Store store;
  if (!answers.HaveType) {
    struct statfs fs {};
    if (statfs(path.c_str(), &fs) != 0) return store;
    answers.Type = static_cast<unsigned long>(fs.f_type);
    answers.HaveType = true;
  }
  const unsigned long type = answers.Type;
  if (type == MSDOS_SUPER_MAGIC) {
    std::uint32_t value = 0;
    if (FatAttributes(path, &value, false) == 0) {
      store.Kind = StoreKind::Fat;
      store.Value = value;
    }
    return store;
  }
  if (type == CIFS_SUPER_MAGIC || type == SMB2_SUPER_MAGIC) {
    ReadXattrValue(path, "user.cifs.dosattrib", store);
    return store;
  }
  // Only the NTFS drivers answer to these names; elsewhere the system namespace refuses them.
  if (!answers.RefusesNtfsNames) {
    if (ReadXattrValue(path, "system.dos_attrib", store)) return store;
    const bool first = Refused(errno);
    if (ReadXattrValue(path, "system.ntfs_attrib", store)) return store;
    answers.RefusesNtfsNames = first && Refused(errno);
  }
  if (answers.RefusesUserXattrs) return store;
  char buffer[4096];
  const ssize_t n = getxattr(path.c_str(), kSambaName, buffer, sizeof buffer);
  if (n < 0 && errno != ENODATA && errno != ERANGE) {
    answers.RefusesUserXattrs = Refused(errno);
    return store;
  }
  store.Kind = StoreKind::Samba;
  if (n >= 0) {
    store.Record = ParseDosAttrib(std::string_view(buffer, static_cast<std::size_t>(n)));
    if (store.Record && (store.Record->ValidFlags & kDosInfoAttrib) != 0) {
      store.Value = store.Record->Attrib;
    }
  }
  return store;
}

bool StartsWithDot(const std::string& name) {
  return !name.empty() && name[0] == '.';
}

std::uint32_t Compose(mode_t mode, bool hidden, const Store& store) {
  std::uint32_t value = 0;
  if ((mode & S_IWUSR) == 0) value |= kAttribReadOnly;
  if (hidden) value |= kAttribHidden;
  if (S_ISDIR(mode)) value |= kAttribDirectory;
  return value | (store.Value.value_or(0) & kStoreBits);
}

int WriteStore(const std::string& path, const Store& store, std::uint32_t wanted, bool isDir) {
  switch (store.Kind) {
    case StoreKind::None:
      return ENOTSUP;
    case StoreKind::Fat: {
      std::uint32_t value = 0;
      if (const int err = FatAttributes(path, &value, false)) return err;
      value = (value & ~kStoreBits) | (wanted & kStoreBits);
      return FatAttributes(path, &value, true);
    }
    case StoreKind::Xattr: {
      unsigned char buffer[4] = {};
      if (getxattr(path.c_str(), store.XattrName, buffer, store.XattrSize) < 0) return errno;
      std::uint32_t value = buffer[0];
      if (store.XattrSize == 4) std::memcpy(&value, buffer, 4);
      value = (value & ~kStoreBits) | (wanted & kStoreBits);
      if (store.XattrSize == 4) {
        std::memcpy(buffer, &value, 4);
      } else {
        buffer[0] = static_cast<unsigned char>(value);
      }
      return setxattr(path.c_str(), store.XattrName, buffer, store.XattrSize, 0) == 0 ? 0 : errno;
    }
    case StoreKind::Samba: {
      // Samba shows its clients every bit of the record, so all four follow the change.
      DosAttribRecord record = store.Record.value_or(DosAttribRecord{});
      if ((record.ValidFlags & kDosInfoAttrib) == 0) record.Attrib = isDir ? kAttribDirectory : 0;
      record.Attrib = (record.Attrib & ~kFourBits) | (wanted & kFourBits);
      record.ValidFlags |= kDosInfoAttrib;
      const std::string bytes = EncodeDosAttribV4(record);
      return setxattr(path.c_str(), kSambaName, bytes.data(), bytes.size(), 0) == 0 ? 0 : errno;
    }
  }
  return ENOTSUP;
}

int ChangeMode(const std::string& path, mode_t mode) {
  return chmod(path.c_str(), mode & 07777) == 0 ? 0 : errno;
}

// isListed(name) says whether the folder's ".hidden" names it; asked only for a name without
// a leading ".".
template <typename IsListed>
std::optional<std::uint32_t> ReadWith(const std::string& path, IsListed isListed) {
  struct stat st {};
  if (stat(path.c_str(), &st) != 0) return std::nullopt;
  const std::string name = FileNamePart(path);
  const bool hidden = StartsWithDot(name) || isListed(name);
  return Compose(st.st_mode, hidden, FindStore(path));
}

}  // namespace

std::optional<std::uint32_t> ReadAttributes(const std::string& path) {
  return ReadWith(
      path, [&](const std::string& name) { return IsListedAsHidden(ParentFolder(path), name); });
}

std::optional<std::uint32_t> ReadAttributes(const std::string& path,
                                            const HiddenNames& folderList) {
  return ReadWith(path, [&](const std::string& name) { return folderList.Has(name); });
}

struct AttributeStores::Devices {
  std::mutex Mutex;
  std::unordered_map<std::uint64_t, DeviceAnswers> Answers;
};

AttributeStores::AttributeStores() : m_devices(std::make_unique<Devices>()) {}
AttributeStores::~AttributeStores() = default;

std::optional<std::uint32_t> ReadAttributes(const std::string& path, const FileFacts& facts,
                                            const HiddenNames& folderList,
                                            AttributeStores& stores) {
  const std::string name = FileNamePart(path);
  const bool hidden = StartsWithDot(name) || folderList.Has(name);
  DeviceAnswers answers;
  {
    std::lock_guard lock(stores.m_devices->Mutex);
    answers = stores.m_devices->Answers[facts.Device];
  }
  const Store store = FindStore(path, &answers);
  {
    std::lock_guard lock(stores.m_devices->Mutex);
    stores.m_devices->Answers[facts.Device] = answers;
  }
  return Compose(static_cast<mode_t>(facts.Mode), hidden, store);
}

int WriteAttributes(const std::string& path, std::uint32_t attributes) {
  HiddenListEdits edits;
  if (const int err = WriteAttributes(path, attributes, edits)) return err;
  const auto failed = edits.Save();
  return failed.empty() ? 0 : failed.front().second;
}

int WriteAttributes(const std::string& path, std::uint32_t attributes, HiddenListEdits& edits) {
  struct stat st {};
  if (stat(path.c_str(), &st) != 0) return errno;
  const std::string name = FileNamePart(path);
  const std::string folder = ParentFolder(path);
  const Store store = FindStore(path);
  const bool hidden = StartsWithDot(name) || edits.IsListed(folder, name);
  const std::uint32_t have = Compose(st.st_mode, hidden, store) & kFourBits;
  const std::uint32_t want = attributes & kFourBits;
  const std::uint32_t diff = have ^ want;
  // A Samba record that already exists keeps telling Windows clients the truth.
  const bool storeChanges =
      (diff & kStoreBits) != 0 ||
      (store.Kind == StoreKind::Samba && store.Value && (*store.Value & kFourBits) != want);
  if (diff == 0 && !storeChanges) return 0;

  // Refuse what cannot be done before anything changes.
  const bool unhide = (diff & kAttribHidden) != 0 && (want & kAttribHidden) == 0;
  if (unhide && StartsWithDot(name)) return EPERM;
  if ((diff & kStoreBits) != 0 && store.Kind == StoreKind::None) return ENOTSUP;
  // Changing the mode to itself fails exactly when the real change would.
  if ((diff & kAttribReadOnly) != 0) {
    if (const int err = ChangeMode(path, st.st_mode)) return err;
  }
  if ((diff & kAttribHidden) != 0) {
    if (!unhide && name.find('\n') != std::string::npos) return EINVAL;
    if (!unhide && !edits.IsReadable(folder)) return EACCES;
    if (faccessat(AT_FDCWD, folder.empty() ? "." : folder.c_str(), W_OK | X_OK, AT_EACCESS) != 0) {
      return errno;
    }
  }

  // Write permission first and read-only last, so the changes in between are allowed.
  mode_t mode = st.st_mode;
  if ((diff & kAttribReadOnly) != 0 && (want & kAttribReadOnly) == 0) {
    mode |= S_IWUSR;
    if (const int err = ChangeMode(path, mode)) return err;
  }
  if (storeChanges) {
    int err = WriteStore(path, store, want, S_ISDIR(st.st_mode));
    // User xattrs need write permission, which the owner of a read-only file may lend itself.
    if ((err == EACCES || err == EPERM) && (mode & S_IWUSR) == 0 && st.st_uid == geteuid() &&
        ChangeMode(path, mode | S_IWUSR) == 0) {
      err = WriteStore(path, store, want, S_ISDIR(st.st_mode));
      const int restore = ChangeMode(path, mode);
      if (err == 0) err = restore;
    }
    if (err != 0) return err;
  }
  if ((diff & kAttribReadOnly) != 0 && (want & kAttribReadOnly) != 0) {
    const int err = ChangeMode(path, mode & ~static_cast<mode_t>(S_IWUSR | S_IWGRP | S_IWOTH));
    if (err != 0) return err;
  }
  // Last, so that a failed change leaves no edit for the caller to save; checked above.
  if ((diff & kAttribHidden) != 0)
    return unhide ? edits.Remove(folder, name) : edits.Add(folder, name);
  return 0;
}

}  // namespace velto::platform
