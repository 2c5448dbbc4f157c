// SPDX-License-Identifier: GPL-3.0-or-later
#include "filelist/spellings.h"

#include "platform/fs.h"
#include "platform/paths.h"

namespace velto::filelist {
namespace {

bool HasParentPart(std::string_view path) {
  for (std::size_t at = path.find(".."); at != std::string_view::npos;
       at = path.find("..", at + 1)) {
    const bool starts = at == 0 || path[at - 1] == '/';
    const bool ends = at + 2 == path.size() || path[at + 2] == '/';
    if (starts && ends) return true;
  }
  return false;
}

}  // namespace

Spellings::Spellings(std::string currentDirectory)
    : m_currentDirectory(std::move(currentDirectory)) {}

std::string Spellings::Of(std::string_view path) {
  // Nearly every path comes from a file dialog, a drop or a scan, in this form already.
  if (path.starts_with('/') && platform::IsLexicallyNormal(path)) return std::string(path);
  std::string absolute =
      path.starts_with('/') ? std::string(path) : platform::JoinPath(m_currentDirectory, path);
  std::string normal = platform::LexicallyNormal(absolute);
  if (!HasParentPart(absolute)) return normal;
  // The path's own name stays as written: the entry may be a link itself. Only a path that
  // ends in "." or ".." names its folder by those.
  std::string_view name = platform::FileNameView(absolute);
  std::string_view folder = platform::ParentFolderView(absolute);
  while (name.empty() && folder.size() > 1) {
    absolute.resize(folder.size());
    name = platform::FileNameView(absolute);
    folder = platform::ParentFolderView(absolute);
  }
  if (name == "." || name == "..") {
    folder = absolute;
    name = {};
  }
  if (folder != m_lastFolder) {
    const std::optional<std::string> resolved = platform::ResolvedFolder(std::string(folder));
    if (!resolved) return normal;
    m_lastFolder = folder;
    m_lastResolved = *resolved;
  }
  return name.empty() ? m_lastResolved : platform::JoinPath(m_lastResolved, name);
}

}  // namespace velto::filelist
