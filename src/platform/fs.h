// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The file system as the core sees it: look-ups, existence tests, folder listings, whole-file
// reads and atomic writes. Every call goes to the disk; nothing is cached here.
#include <sys/stat.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velto::platform {

// Whether a call goes through a symbolic link at the path. The program's own files (the data
// folder's settings, lists and journals) never do: whoever can write the folder could
// otherwise point them at any file of the user's.
enum class Links { Follow, Refuse };

struct FileFacts {
  bool IsDir = false;
  std::int64_t Size = 0;
  // Birth time where the file system reports it, else the last-modification time.
  std::int64_t CreatedSec = 0;
  std::int64_t CreatedNsec = 0;
  std::int64_t ModifiedSec = 0;
  std::int64_t ModifiedNsec = 0;
  std::uint32_t Mode = 0;
  std::uint64_t Device = 0;
  std::uint64_t Inode = 0;
};

// One statx of the path, following a final symbolic link; nothing when it does not exist.
std::optional<FileFacts> LookUp(const std::string& path);
// A stat of the path (flags as fstatat takes them), of any length; false with errno set when
// it fails.
bool StatAt(const std::string& path, struct stat& st, int flags);
// The inode of what is at the path itself (a link is not followed); 0 when nothing is there.
std::uint64_t InodeAt(const std::string& path);
// Something that is not a folder exists at the path.
bool FileExists(const std::string& path);
bool DirExists(const std::string& path);
bool PathExists(const std::string& path);

// Whether what exists at newPath is the entry at oldPath itself: the same string, the same
// file by device and inode, or a case-insensitive file system where the new name differs only
// in ASCII letter case and the folder lists only the old spelling.
bool IsSameEntry(const std::string& oldPath, const std::string& newPath);

struct DirItem {
  std::string Name;
  bool IsDir = false;
};
// Every entry of the folder in the order the file system gives, dot files included, without
// "." and "..". Nothing when the folder cannot be opened.
std::optional<std::vector<DirItem>> ListDirectory(const std::string& folder);
// The same entries handed to visit(name, isDir) one by one, each name valid only during its
// call, so a scan of a large folder keeps only the names it wants. The folder's path may be
// longer than PATH_MAX. False when the folder cannot be opened or read to its end.
bool ForEachListed(const std::string& folder,
                   const std::function<void(std::string_view name, bool isDir)>& visit);
// Whether the folder holds at least one folder (a link to one counts); reads only as far as the
// first. False when the folder cannot be opened.
bool HasSubfolder(const std::string& folder);

// Whole-file read; nothing when the file cannot be read.
std::optional<std::string> ReadFile(const std::string& path);
// The same for a regular file (a final symbolic link followed, unless refused) and nothing for
// anything else, so a FIFO or a device put in a file's place neither blocks the read nor floods
// the memory.
std::optional<std::string> ReadRegularFile(const std::string& path, Links links = Links::Follow);
// Writes a temporary file beside the target and renames it over, so readers see the old or
// the new content, never a part. A symbolic link stays and the file it leads to is the target,
// unless links are refused: then the link is replaced. A kill while writing leaves no
// temporary file where the file system has unnamed ones. Returns 0 or the errno of the failing
// step.
int WriteFileAtomic(const std::string& path, std::string_view content, Links links = Links::Follow);
// Removes a file; true when it is gone afterwards.
bool DeleteFile(const std::string& path);
// The same, giving 0 when it is gone afterwards and else the errno of the refusal.
int RemoveFile(const std::string& path);
// Creates the folder and its missing parents; true when it exists afterwards.
bool MakeFolders(const std::string& folder);

// The working directory, without a trailing "/" (except "/"), however deep; "." when it
// cannot be named (a folder on the way that may not be read).
std::string CurrentDirectory();
// The folder's absolute path with every link and "." or ".." part resolved by the system;
// nothing when it cannot be resolved (it is missing, may not be searched, or is too deep).
std::optional<std::string> ResolvedFolder(const std::string& folder);

}  // namespace velto::platform
