// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/folderlistings.h"

#include <dirent.h>
#include <sys/stat.h>

#include <cerrno>

#include "platform/fs.h"
#include "platform/paths.h"

namespace velto::platform {
namespace {

constexpr std::size_t kListingsKept = 8;

bool IsDotOrDotDot(std::string_view name) {
  return name == "." || name == "..";
}

// The name with the case of its ASCII letters swapped; empty when it has none.
std::string CaseSwapped(const std::string& name) {
  std::string swapped = name;
  bool changed = false;
  for (char& c : swapped) {
    if (c >= 'a' && c <= 'z') {
      c = static_cast<char>(c - 32);
      changed = true;
    } else if (c >= 'A' && c <= 'Z') {
      c = static_cast<char>(c + 32);
      changed = true;
    }
  }
  return changed ? swapped : std::string();
}

}  // namespace

FolderListings::Listing& FolderListings::ListingOf(std::string_view directory) {
  Listing* found = nullptr;
  for (auto it = m_listings.begin(); it != m_listings.end(); ++it) {
    if (it->Directory == directory) {
      if (it != m_listings.begin()) m_listings.splice(m_listings.begin(), m_listings, it);
      found = &m_listings.front();
      break;
    }
  }
  if (found == nullptr) {
    if (m_listings.size() >= kListingsKept) m_listings.pop_back();
    found = &m_listings.emplace_front();
    found->Directory = directory;
  }
  Listing& listing = *found;
  // A few names of a large folder are cheaper to look up one by one than to list the folder.
  if (listing.Listed || listing.Questions++ < m_lookUpsFirst) return listing;
  listing.Listed = true;
  const std::string folder = directory.empty() ? "." : std::string(directory);
  DIR* dir = opendir(folder.c_str());
  if (dir == nullptr) return listing;
  while (const dirent* e = readdir(dir)) {
    if (!IsDotOrDotDot(e->d_name)) listing.Names.Add(e->d_name, e->d_type);
  }
  closedir(dir);
  // One look-up shows that names of the folder can be looked up at all (a folder may be
  // readable without search permission) and, for a name with letters asked for in the other
  // case, that the file system does not fold case. A folder whose names hold no letters has no
  // other spelling to be found.
  std::string probe;
  std::string swapped;
  listing.Names.ForEach([&](std::string_view name) {
    if (probe.empty()) probe = name;
    swapped = CaseSwapped(std::string(name));
    if (!swapped.empty() && listing.Names.TypeOf(swapped) < 0) return false;
    swapped.clear();
    return true;
  });
  struct stat st {};
  if (!swapped.empty()) {
    listing.Usable = lstat((folder + "/" + swapped).c_str(), &st) != 0 && errno == ENOENT;
  } else {
    listing.Usable = probe.empty() || lstat((folder + "/" + probe).c_str(), &st) == 0;
  }
  if (!listing.Usable) listing.Names.Clear();
  return listing;
}

int FolderListings::Listed(std::string_view directory, std::string_view name) {
  if (name.empty() || IsDotOrDotDot(name) || name.find('/') != std::string_view::npos)
    return kLookUp;
  const Listing& listing = ListingOf(directory);
  if (!listing.Usable) return kLookUp;
  const int type = listing.Names.TypeOf(name);
  return type < 0 ? kAbsent : type;
}

std::optional<PathKind> FolderListings::ListedKind(int type) {
  if (type == kAbsent) return PathKind::None;
  if (type == DT_DIR) return PathKind::Folder;
  if (type != kLookUp && type != DT_LNK && type != DT_UNKNOWN) return PathKind::File;
  return std::nullopt;
}

std::optional<PathKind> FolderListings::PendingKind(std::string_view directory,
                                                    std::string_view name) {
  m_pendingKey.assign(directory).append(name);
  const auto it = m_pending.find(m_pendingKey);
  if (it == m_pending.end()) return std::nullopt;
  return it->second ? PathKind::File : PathKind::None;
}

void FolderListings::RenamePending(std::string_view directory, std::string_view oldName,
                                   std::string_view newName) {
  m_pending.insert_or_assign(std::string(directory).append(oldName), false);
  m_pending.insert_or_assign(std::string(directory).append(newName), true);
}

PathKind FolderListings::KindAt(std::string_view directory, std::string_view name) {
  if (!m_pending.empty()) {
    if (const auto kind = PendingKind(directory, name)) return *kind;
  }
  if (const auto kind = ListedKind(Listed(directory, name))) return *kind;
  return platform::KindAt(std::string(directory) + std::string(name));
}

PathKind FolderListings::FollowedKindAt(std::string_view directory, std::string_view name) {
  if (!m_pending.empty()) {
    if (const auto kind = PendingKind(directory, name)) return *kind;
  }
  if (const auto kind = ListedKind(Listed(directory, name))) return *kind;
  struct stat st {};
  // StatAt: the path may be longer than PATH_MAX.
  if (!StatAt(std::string(directory) + std::string(name), st, 0)) return PathKind::None;
  return S_ISDIR(st.st_mode) ? PathKind::Folder : PathKind::File;
}

void FolderListings::Renamed(std::string_view directory, std::string_view oldName,
                             std::string_view newName, bool isFolder) {
  if (isFolder) {
    // The listings of folders inside a renamed folder name paths that are gone.
    const std::string oldInside = std::string(directory).append(oldName) + "/";
    const std::string newInside = std::string(directory).append(newName) + "/";
    std::erase_if(m_listings, [&](const Listing& listing) {
      return listing.Directory.starts_with(oldInside) || listing.Directory.starts_with(newInside);
    });
  }
  for (Listing& listing : m_listings) {
    if (listing.Directory != directory || !listing.Usable) continue;
    // The new name keeps the old one's type; one listed already stays as it is.
    const int type = listing.Names.Remove(oldName);
    listing.Names.Add(newName, static_cast<unsigned char>(type < 0 ? DT_UNKNOWN : type));
    return;
  }
}

void FolderListings::Moved(std::string_view oldPath, std::string_view newPath, bool isFolder) {
  const std::string_view oldFolder = DirectoryView(oldPath);
  const std::string_view newFolder = DirectoryView(newPath);
  if (isFolder) {
    const std::string oldInside = std::string(oldPath) + "/";
    std::erase_if(m_listings,
                  [&](const Listing& listing) { return listing.Directory.starts_with(oldInside); });
  }
  int type = -1;
  for (Listing& listing : m_listings) {
    if (listing.Directory == oldFolder && listing.Usable)
      type = listing.Names.Remove(oldPath.substr(oldFolder.size()));
  }
  for (Listing& listing : m_listings) {
    if (listing.Directory != newFolder || !listing.Usable) continue;
    const unsigned char known = isFolder ? DT_DIR : DT_REG;
    listing.Names.Add(newPath.substr(newFolder.size()),
                      static_cast<unsigned char>(type < 0 ? known : type));
  }
}

void FolderListings::FolderMade(std::string_view path) {
  const std::string_view folder = DirectoryView(path);
  for (Listing& listing : m_listings) {
    if (listing.Directory == folder && listing.Usable)
      listing.Names.Add(path.substr(folder.size()), DT_DIR);
  }
}

void FolderListings::Clear() {
  m_listings.clear();
}

}  // namespace velto::platform
