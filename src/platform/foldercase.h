// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Whether a folder's names ignore letter case: FAT, exFAT, HFS+ and SMB shares, and ext4 or f2fs
// folders with the casefold flag. On such a folder "Photo.jpg" and "photo.jpg" are one name,
// so a run that plans renames within it has to compare its names that way. Behind FUSE
// (exfat-fuse) the folder is asked directly, by looking up one of its names in the other case.
#include <string>

namespace velto::platform {

// False when the folder cannot be asked, which is what most Linux file systems are.
bool FolderIgnoresCase(const std::string& folder);

// Whether a file keeps its inode number across renames and over time in this folder: not on
// FAT and exFAT, which make the numbers up from where a name is written, nor behind FUSE, where
// the number is whatever the file system behind it hands out.
bool FolderKeepsInodes(const std::string& folder);

}  // namespace velto::platform
