#include "engine/namechecks.h"

#include <algorithm>
#include <array>

#include "engine/errortexts.h"
#include "platform/fs.h"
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

void PathSet::reserve(std::size_t count) {
  m_paths.reserve(count);
  if (m_table.HasRoomFor(count)) return;
  m_table.Reset(count);
  for (std::size_t i = 0; i < m_paths.size(); ++i) {
    m_table.Place(PositionTable::HashOf(m_paths[i]), i);
  }
}

void PathSet::insert(std::string_view path) {
  if (count(path) != 0) return;
  if (!m_table.HasRoomFor(m_paths.size() + 1)) reserve(2 * (m_paths.size() + 1));
  m_table.Place(PositionTable::HashOf(path), m_paths.size());
  m_paths.push_back(m_texts.Keep(path).data());
}

std::size_t PathSet::count(std::string_view path) const {
  const bool found = m_table.Find(PositionTable::HashOf(path), [&](std::size_t position) {
    return std::string_view(m_paths[position]) == path;
  });
  return found ? 1 : 0;
}

int NameChecks::Run(const FileEntry& entry, const std::string& newName, int status,
                    std::string& newFullPath, bool restored) {
  newFullPath.clear();
  m_targetHeldByRun = false;
  if (newName.empty()) return kCodeNoName;
  if (!restored && newName != platform::FileNameView(entry.FullPath)) {
    if (HasForbiddenChar(newName)) status = kCodeForbiddenChar;
    if (HasControlChar(newName)) status = kCodeControlChar;
  }
  if (newName.size() > kMaxNameBytes) status = kCodeTooLong;

  // The entry's directory: FullPath up to and including its last "/".
  const std::size_t slash = entry.FullPath.rfind('/');
  const std::string_view directory =
      std::string_view(entry.FullPath).substr(0, slash == std::string::npos ? 0 : slash + 1);
  newFullPath.append(directory).append(newName);
  const platform::PathKind atNewPath = KindAt(directory, newName);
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
