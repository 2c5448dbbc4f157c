// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/namechecks.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "engine/errortexts.h"
#include "platform/fs.h"
#include "platform/newfolders.h"
#include "platform/pathkind.h"
#include "platform/paths.h"

namespace velto::engine {
namespace {

// NAME_MAX of the Linux file systems, in bytes.
constexpr std::size_t kMaxNameBytes = 255;

// One look-up per byte, instead of a search through the forbidden characters for each.
constexpr std::array<bool, 256> kForbidden = [] {
  std::array<bool, 256> forbidden{};
  for (const char c : std::string_view(kForbiddenChars))
    forbidden[static_cast<unsigned char>(c)] = true;
  return forbidden;
}();

// Both look at every byte without stopping early: names are short, and the second then takes
// many bytes at once.
bool HasForbiddenChar(const std::string& name) {
  bool found = false;
  for (const char c : name) found |= kForbidden[static_cast<unsigned char>(c)];
  return found;
}

bool HasControlChar(const std::string& name) {
  unsigned char found = 0;
  for (const char c : name) found |= static_cast<unsigned char>(static_cast<unsigned char>(c) < 32);
  return found != 0;
}

}  // namespace

PathSet::PathSet(std::initializer_list<std::string_view> paths) {
  for (const std::string_view path : paths) insert(path);
}

namespace {

std::pair<std::string_view, std::string_view> FolderAndName(std::string_view path) {
  const std::size_t slash = path.rfind('/');
  const std::size_t split = slash == std::string_view::npos ? 0 : slash + 1;
  return {path.substr(0, split), path.substr(split)};
}

std::uint32_t FolderNumber(const char* record) {
  std::uint32_t folder = 0;
  std::memcpy(&folder, record, sizeof folder);
  return folder;
}

}  // namespace

std::size_t PathSet::HashOf(std::uint32_t folder, std::string_view name) const {
  return PositionTable::HashOf(name) + 0x9E3779B97F4A7C15u * (std::size_t{folder} + 1);
}

std::optional<std::uint32_t> PathSet::FolderOf(std::string_view folder) const {
  const auto found = m_folders.find(folder);
  if (found == m_folders.end()) return std::nullopt;
  return found->second;
}

void PathSet::reserve(std::size_t count) {
  // Where there are entries, the paths copied are the few whose names hold a "/".
  if (m_entries != nullptr) {
    GrowEntryPaths(count);
  } else {
    GrowCopies(count);
  }
}

void PathSet::GrowEntryPaths(std::size_t count) {
  if (!m_entryTable.HasRoomFor(count)) {
    std::vector<std::size_t> positions;
    positions.reserve(m_entryPaths);
    m_entryTable.ForEachPosition([&](std::size_t position) { positions.push_back(position); });
    m_entryTable.Reset(count);
    std::string path;
    for (const std::size_t position : positions) {
      const FileEntry& entry = (*m_entries)[position];
      path.assign(platform::DirectoryView(entry.FullPath)).append(entry.NewName);
      m_entryTable.Place(PositionTable::HashOf(path), position);
    }
  }
}

void PathSet::GrowCopies(std::size_t count) {
  m_paths.reserve(count);
  if (m_table.HasRoomFor(count)) return;
  m_table.Reset(count);
  for (std::size_t i = 0; i < m_paths.size(); ++i) {
    m_table.Place(HashOf(FolderNumber(m_paths[i]), m_paths[i] + 4), i);
  }
}

void PathSet::insert(std::string_view path) {
  if (count(path) != 0) return;
  if (!m_table.HasRoomFor(m_paths.size() + 1)) GrowCopies(2 * (m_paths.size() + 1));
  const auto [folderText, name] = FolderAndName(path);
  std::optional<std::uint32_t> folder = FolderOf(folderText);
  if (!folder) {
    folder = static_cast<std::uint32_t>(m_folders.size());
    m_folders.emplace(m_texts.Keep(folderText), *folder);
  }
  m_record.assign(reinterpret_cast<const char*>(&*folder), sizeof *folder);
  m_record.append(name);
  m_table.Place(HashOf(*folder, name), m_paths.size());
  m_paths.push_back(m_texts.Keep(m_record).data());
}

void PathSet::insertEntry(std::size_t position, std::string_view path) {
  if (!m_entryTable.HasRoomFor(m_entryPaths + 1)) GrowEntryPaths(2 * (m_entryPaths + 1));
  m_entryTable.Place(PositionTable::HashOf(path), position);
  ++m_entryPaths;
}

bool PathSet::IsEntryPath(std::size_t position, std::string_view path) const {
  const FileEntry& entry = (*m_entries)[position];
  const std::string_view directory = platform::DirectoryView(entry.FullPath);
  return path.size() == directory.size() + entry.NewName.size() && path.starts_with(directory) &&
         path.ends_with(entry.NewName);
}

std::size_t PathSet::count(std::string_view path) const {
  if (m_entryPaths != 0 &&
      m_entryTable.Find(PositionTable::HashOf(path),
                        [&](std::size_t position) { return IsEntryPath(position, path); })) {
    return 1;
  }
  if (m_paths.empty()) return 0;
  // Not a structured binding: the lambda below reads the name, and clang before 16 cannot
  // capture one.
  const std::pair<std::string_view, std::string_view> parts = FolderAndName(path);
  const std::string_view name = parts.second;
  const std::optional<std::uint32_t> folder = FolderOf(parts.first);
  if (!folder) return 0;
  const bool found = m_table.Find(HashOf(*folder, name), [&](std::size_t position) {
    const char* record = m_paths[position];
    return FolderNumber(record) == *folder && std::string_view(record + 4) == name;
  });
  return found ? 1 : 0;
}

int NameChecks::Run(const FileEntry& entry, const std::string& newName, int status,
                    std::string& newFullPath, bool restored) {
  newFullPath.clear();
  m_targetHeldByRun = false;
  if (newName.empty()) return kCodeNoName;
  if (newName.find('/') != std::string::npos && (m_folders || restored))
    return RunWithFolders(entry, newName, status, newFullPath, restored);
  if (!restored && newName != platform::FileNameView(entry.FullPath)) {
    if (m_anyCharacter ? newName.find('/') != std::string::npos : HasForbiddenChar(newName))
      status = kCodeForbiddenChar;
    if (HasControlChar(newName)) status = kCodeControlChar;
  }
  if (newName.size() > kMaxNameBytes) status = kCodeTooLong;

  // The entry's directory: FullPath up to and including its last "/".
  const std::size_t slash = entry.FullPath.rfind('/');
  const std::string_view directory =
      std::string_view(entry.FullPath).substr(0, slash == std::string::npos ? 0 : slash + 1);
  newFullPath.append(directory).append(newName);
  return CheckTarget(entry, directory, directory, newName, newFullPath, status, true);
}

int NameChecks::CheckTarget(const FileEntry& entry, std::string_view directory,
                            std::string_view targetFolder, std::string_view targetName,
                            const std::string& newFullPath, int status, bool targetFolderThere) {
  const platform::PathKind atNewPath =
      targetFolderThere ? KindAt(targetFolder, targetName) : platform::PathKind::None;
  const platform::PathKind blocking =
      entry.IsFile ? platform::PathKind::File : platform::PathKind::Folder;
  if (atNewPath == blocking && !platform::IsSameEntry(entry.FullPath, newFullPath)) {
    if (!m_heldByRun || !m_heldByRun(newFullPath)) return kCodeExists;
    m_targetHeldByRun = true;
  }
  if (!DirectoryExists(directory)) return kCodeNoDirectory;
  const std::string_view name = std::string_view(entry.FullPath).substr(directory.size());
  if (KindAt(directory, name) == platform::PathKind::None) return kCodeNoSource;
  if (m_planned != nullptr && m_planned->count(newFullPath) != 0) return kCodeDuplicate;
  return status;
}

int NameChecks::RunWithFolders(const FileEntry& entry, const std::string& newName, int status,
                               std::string& newFullPath, bool restored) {
  const std::string_view directory = platform::DirectoryView(entry.FullPath);
  if (restored && newName.starts_with('/')) {
    newFullPath = newName;
  } else {
    // Each part names a folder below the last, and the last the entry: none may be empty,
    // stand for a folder itself ("." and "..") or lead out of the entry's folder.
    for (std::size_t begin = 0; begin <= newName.size();) {
      const std::size_t end = std::min(newName.find('/', begin), newName.size());
      const std::string_view part = std::string_view(newName).substr(begin, end - begin);
      if (part.empty() || part == "." || part == "..") {
        status = kCodeForbiddenChar;
      } else if (!restored) {
        const std::string text(part);
        if (!m_anyCharacter && HasForbiddenChar(text)) status = kCodeForbiddenChar;
        if (HasControlChar(text)) status = kCodeControlChar;
      }
      if (part.size() > kMaxNameBytes) status = kCodeTooLong;
      begin = end + 1;
    }
    newFullPath.append(directory).append(newName);
    // A folder cannot go into itself.
    if (!entry.IsFile && newFullPath.starts_with(entry.FullPath + "/")) status = kCodeForbiddenChar;
  }
  const std::string_view target = platform::DirectoryView(newFullPath);
  const std::string_view name = std::string_view(newFullPath).substr(target.size());
  // The folders the name leads through below the entry's folder: a file or a link that holds
  // one of their names keeps it from being made or entered. An undo's old folder elsewhere
  // must be there still.
  bool targetThere = true;
  if (target.size() > directory.size() && target.starts_with(directory)) {
    for (std::size_t at = directory.size(); at < target.size() && targetThere;) {
      const std::size_t slash = target.find('/', at);
      const platform::FolderStep step =
          platform::FolderStepAt(std::string(target.substr(0, slash)));
      if (step == platform::FolderStep::Blocked) return kCodeExists;
      // The rest is made by the run, and nothing can be in the way inside it yet.
      targetThere = step == platform::FolderStep::Folder;
      at = slash + 1;
    }
  } else if (!platform::DirExists(std::string(target))) {
    return kCodeNoDirectory;
  }
  return CheckTarget(entry, directory, target, name, newFullPath, status, targetThere);
}

platform::PathKind NameChecks::KindAt(std::string_view directory, std::string_view name) {
  return m_listings != nullptr ? m_listings->KindAt(directory, name)
                               : platform::KindAt(std::string(directory) + std::string(name));
}

bool NameChecks::DirectoryExists(std::string_view directory) {
  if (!m_haveLastDirectory || directory != m_lastDirectory) {
    // A path without a directory part lies in the working directory.
    m_lastDirectoryExists = platform::DirExists(directory.empty() ? "." : std::string(directory));
    m_lastDirectory = directory;
    m_haveLastDirectory = true;
  }
  return m_lastDirectoryExists;
}

}  // namespace velto::engine
