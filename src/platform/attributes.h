// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The four attribute bits of a file or folder as Linux can hold them. Read-only is the owner's
// missing write permission; hidden is a leading "." or a line in the folder's ".hidden" file
// (the list the desktop file managers honour); system and archive live in the file system's own
// store (the FAT attribute byte, the NTFS attribute of the ntfs3 and ntfs-3g drivers, the SMB
// client's attribute) and elsewhere in Samba's user.DOSATTRIB extended attribute. A bit that
// cannot be changed makes the whole change fail with an errno, and the path is left untouched
// wherever the failure can be known before the first change.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/fs.h"
#include "platform/hiddenlist.h"

namespace velto::platform {

inline constexpr std::uint32_t kAttribReadOnly = 1;
inline constexpr std::uint32_t kAttribHidden = 2;
inline constexpr std::uint32_t kAttribSystem = 4;
inline constexpr std::uint32_t kAttribDirectory = 16;
inline constexpr std::uint32_t kAttribArchive = 32;

// The attribute value of the path, the directory bit included; nothing when it does not exist.
std::optional<std::uint32_t> ReadAttributes(const std::string& path);
// The same, with the hidden bit taken from the names of the path's folder, read beforehand.
std::optional<std::uint32_t> ReadAttributes(const std::string& path, const HiddenNames& folderList);

// What the file system of each device offers for the system and archive bits, learnt from the
// first path read on it, for the length of one analysis; safe to share between threads.
class AttributeStores {
 public:
  AttributeStores();
  ~AttributeStores();
  AttributeStores(const AttributeStores&) = delete;
  AttributeStores& operator=(const AttributeStores&) = delete;

 private:
  struct Devices;
  std::unique_ptr<Devices> m_devices;
  friend std::optional<std::uint32_t> ReadAttributes(const std::string&, const FileFacts&,
                                                     const HiddenNames&, AttributeStores&);
};

// The same for a path whose look-up gave facts (its mode and device), so it is not looked up
// again, with the file system's store known from stores.
std::optional<std::uint32_t> ReadAttributes(const std::string& path, const FileFacts& facts,
                                            const HiddenNames& folderList, AttributeStores& stores);

// Makes the read-only, hidden, system and archive bits of the path those of `attributes`;
// other bits are ignored. Returns 0 or the errno of the failure: EPERM for a name that starts
// with "." and so cannot stop being hidden, ENOTSUP when system or archive must change and the
// file system has no place for them.
int WriteAttributes(const std::string& path, std::uint32_t attributes);
// The same, with the change of the hidden bit made in edits, for the caller to Save.
int WriteAttributes(const std::string& path, std::uint32_t attributes, HiddenListEdits& edits);

}  // namespace velto::platform
