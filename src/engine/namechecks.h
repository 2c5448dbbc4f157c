// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The ten name checks every new name goes through, in their order. Statuses 102, 103 and 104
// do not end the checks, so a later check can replace them; the status an entry gets is the
// last one that applied. The checks ask the disk through the platform layer and change nothing.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/entry.h"
#include "engine/positiontable.h"
#include "engine/textarena.h"
#include "platform/folderlistings.h"

namespace velto::engine {

// The new full paths of the entries a preview has processed so far; compared exactly, since
// Linux file systems tell Photo.jpg from photo.jpg.
class PathSet {
 public:
  PathSet() = default;
  PathSet(std::initializer_list<std::string_view> paths);
  // A set that may also hold the paths of these entries by their positions (insertEntry).
  explicit PathSet(const std::vector<FileEntry>& entries) : m_entries(&entries) {}

  void reserve(std::size_t count);
  void insert(std::string_view path);
  // Adds path, which is entries[position]'s directory followed by its NewName, a name without
  // "/". Only the position is kept, so that entry's FullPath and NewName must stay as they are
  // while the set is in use. A path held already may be added again; it still counts once.
  void insertEntry(std::size_t position, std::string_view path);
  std::size_t count(std::string_view path) const;

 private:
  // A path's folder (up to its last "/") once per folder, and its name; the hash is made
  // from both.
  std::size_t HashOf(std::uint32_t folder, std::string_view name) const;
  std::optional<std::uint32_t> FolderOf(std::string_view folder) const;
  void GrowCopies(std::size_t count);
  void GrowEntryPaths(std::size_t count);

  // Each path once: its folder's number, 32 bits wide, then its name ended by a NUL byte, in
  // the arena, as the paths of a preview share a few folders.
  std::vector<const char*> m_paths;
  std::unordered_map<std::string_view, std::uint32_t> m_folders;
  std::string m_record;
  TextArena m_texts;
  PositionTable m_table;
  // The entries' paths: their positions by the hash of the whole path. A preview keeps a copy
  // of only the few paths whose names hold a "/".
  bool IsEntryPath(std::size_t position, std::string_view path) const;
  const std::vector<FileEntry>* m_entries = nullptr;
  PositionTable m_entryTable;
  std::size_t m_entryPaths = 0;
};

class NameChecks {
 public:
  // planned: the preview's planned paths for the duplicate check; nullptr in a real pass, which
  // has no duplicate check.
  // listings: where the existence checks look names up; nullptr asks the disk for each.
  explicit NameChecks(const PathSet* planned, platform::FolderListings* listings = nullptr)
      : m_planned(planned), m_listings(listings) {}

  // Checks newName (a name without directory) for the entry, starting from the working status
  // (100, 111 or 112), and returns the resulting status. newFullPath becomes the entry's
  // directory followed by newName, or stays empty when the name is empty. A name that existed
  // on disk a moment ago (restored, the one an undo gives back; or the entry's own name, left
  // as it is) is not checked for forbidden and control characters: Linux names may hold them,
  // and a run and its undo must not strand such a name.
  int Run(const FileEntry& entry, const std::string& newName, int status, std::string& newFullPath,
          bool restored = false);

  // With chains resolved: a target that is taken by what heldByRun names (an entry of the
  // same run, which may leave it) does not stop the checks; TargetHeldByRun then says so for
  // the last entry checked, and the caller decides once the whole run is known.
  void AllowTargetsHeldByRun(std::function<bool(const std::string& path)> heldByRun) {
    m_heldByRun = std::move(heldByRun);
  }
  bool TargetHeldByRun() const { return m_targetHeldByRun; }

  // "New names may name folders": each "/" of a new name starts a subfolder of the entry's
  // folder, which the checks look through (one missing is made by the run). A restored name
  // always may: an undo gives back the whole old path of an entry the run moved into a folder.
  void AllowFolders(bool allow) { m_folders = allow; }
  // Names may hold every character Linux allows but "/": only "/" gives 102.
  void AllowAnyCharacter() { m_anyCharacter = true; }

 private:
  int RunWithFolders(const FileEntry& entry, const std::string& newName, int status,
                     std::string& newFullPath, bool restored);
  // The checks both kinds of name end with, on the new full path, its folder and its name.
  int CheckTarget(const FileEntry& entry, std::string_view directory, std::string_view targetFolder,
                  std::string_view targetName, const std::string& newFullPath, int status,
                  bool targetFolderThere);
  bool DirectoryExists(std::string_view directory);
  platform::PathKind KindAt(std::string_view directory, std::string_view name);

  const PathSet* m_planned;
  platform::FolderListings* m_listings;
  std::function<bool(const std::string& path)> m_heldByRun;
  bool m_targetHeldByRun = false;
  bool m_folders = false;
  bool m_anyCharacter = false;
  // Entries come in folders, so the last directory looked up is asked about again and again; a
  // pass never removes the directory of the entry it renames.
  std::string m_lastDirectory;
  bool m_lastDirectoryExists = false;
  bool m_haveLastDirectory = false;
};

}  // namespace velto::engine
