// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a name of a folder names, answered from one listing of the folder instead of one
// look-up per name. A pass over thousands of entries of one folder asks about each entry and
// its new name; reading the folder once and keeping its names in a hash set saves a system
// call per question. The answer is only as fresh as the listing: a name that appears after it
// is not seen, so the rename itself (which never replaces anything) stays the last word.
//
// The first questions about a folder are answered by look-ups, so that a few entries of a large
// folder do not read all of it. A folder is answered by look-ups throughout when it cannot be
// listed (search permission without read permission) or when its file system matches names
// without regard to letter case (vfat, exFAT, a case-folding ext4 folder), where a name absent
// from the listing may still be taken by another spelling.
#include <cstddef>
#include <list>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/nametable.h"
#include "platform/pathkind.h"

namespace velto::platform {

class FolderListings {
 public:
  // lookUpsFirst: the questions about a folder answered by look-ups before it is listed.
  explicit FolderListings(std::size_t lookUpsFirst = 16) : m_lookUpsFirst(lookUpsFirst) {}

  // The kind at directory + name, where directory is empty (the working directory) or ends in
  // "/"; a name with a "/" of its own is looked up by itself.
  PathKind KindAt(std::string_view directory, std::string_view name);
  // The same as stat sees it: a link counts as what it leads to, and a link that leads nowhere
  // as nothing.
  PathKind FollowedKindAt(std::string_view directory, std::string_view name);
  // After directory + oldName was renamed to directory + newName by the caller; isFolder when
  // it is a folder, whose listings inside are then dropped.
  void Renamed(std::string_view directory, std::string_view oldName, std::string_view newName,
               bool isFolder);
  // After the caller moved oldPath to newPath in another folder, or made the folder at path.
  void Moved(std::string_view oldPath, std::string_view newPath, bool isFolder);
  void FolderMade(std::string_view path);
  // Files the caller is about to rename, in a batch: until PendingDone, the questions about
  // their old and new names are answered as if the renames were done. Only for folders whose
  // names keep their letter case, where a name is one spelling.
  void RenamePending(std::string_view directory, std::string_view oldName,
                     std::string_view newName);
  void PendingDone() { m_pending.clear(); }
  // Drops every listing; the next question lists its folder again.
  void Clear();

 private:
  struct Listing {
    std::string Directory;
    // False when the folder is answered by look-ups: not listed yet, or not to be trusted.
    bool Usable = false;
    bool Listed = false;
    std::size_t Questions = 0;
    NameTable Names;
  };

  Listing& ListingOf(std::string_view directory);
  static constexpr int kLookUp = -1;
  static constexpr int kAbsent = -2;
  // The listed type of the name, kAbsent, or kLookUp when the folder must be asked by a look-up.
  int Listed(std::string_view directory, std::string_view name);
  // The kind a listed type tells, or nothing when only a look-up can tell.
  static std::optional<PathKind> ListedKind(int type);

  std::optional<PathKind> PendingKind(std::string_view directory, std::string_view name);
  // Path -> whether a pending rename takes it (true) or frees it (false).
  std::unordered_map<std::string, bool> m_pending;
  std::string m_pendingKey;

  // Most recently used first; passes take their entries folder by folder, so a few suffice.
  std::list<Listing> m_listings;
  std::size_t m_lookUpsFirst;
};

}  // namespace velto::platform
