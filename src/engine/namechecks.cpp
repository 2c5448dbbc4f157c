#include "engine/namechecks.h"

#include "engine/errortexts.h"
#include "platform/fs.h"
#include "platform/pathkind.h"
#include "platform/paths.h"

namespace velto::engine {
namespace {

// NAME_MAX of the Linux file systems, in bytes.
constexpr std::size_t kMaxNameBytes = 255;

bool HasForbiddenChar(const std::string& name) {
  return name.find_first_of(kForbiddenChars) != std::string::npos;
}

bool HasControlChar(const std::string& name) {
  for (char c : name) {
    if (static_cast<unsigned char>(c) < 32) return true;
  }
  return false;
}

}  // namespace

int NameChecks::Run(const FileEntry& entry, const std::string& newName, int status,
                    std::string& newFullPath, bool restored) {
  newFullPath.clear();
  m_targetHeldByRun = false;
  if (newName.empty()) return kCodeNoName;
  if (!restored && newName != platform::FileNamePart(entry.FullPath)) {
    if (HasForbiddenChar(newName)) status = kCodeForbiddenChar;
    if (HasControlChar(newName)) status = kCodeControlChar;
  }
  if (newName.size() > kMaxNameBytes) status = kCodeTooLong;

  const std::string directory = EntryDirectory(entry);
  newFullPath = directory + newName;
  const platform::PathKind atNewPath = platform::KindAt(newFullPath);
  const platform::PathKind blocking =
      entry.IsFile ? platform::PathKind::File : platform::PathKind::Folder;
  if (atNewPath == blocking && !platform::IsSameEntry(entry.FullPath, newFullPath)) {
    if (!m_heldByRun || !m_heldByRun(newFullPath)) return kCodeExists;
    m_targetHeldByRun = true;
  }
  if (!DirectoryExists(directory)) return kCodeNoDirectory;
  if (platform::KindAt(entry.FullPath) == platform::PathKind::None) return kCodeNoSource;
  if (m_planned != nullptr && m_planned->count(newFullPath) != 0) return kCodeDuplicate;
  return status;
}

bool NameChecks::DirectoryExists(const std::string& directory) {
  if (!m_haveLastDirectory || directory != m_lastDirectory) {
    // A path without a directory part lies in the working directory.
    m_lastDirectoryExists = platform::DirExists(directory.empty() ? "." : directory);
    m_lastDirectory = directory;
    m_haveLastDirectory = true;
  }
  return m_lastDirectoryExists;
}

}  // namespace velto::engine
