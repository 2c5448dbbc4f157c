// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/paths.h"

#include <vector>

namespace velto::platform {

std::string_view DirectoryView(std::string_view path) {
  const auto slash = path.rfind('/');
  return slash == std::string_view::npos ? std::string_view() : path.substr(0, slash + 1);
}

std::string_view FileNameView(std::string_view path) {
  const auto slash = path.rfind('/');
  return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

std::string_view ParentFolderView(std::string_view path) {
  std::string_view dir = DirectoryView(path);
  if (dir.size() > 1) dir.remove_suffix(1);
  return dir;
}

std::string DirectoryPart(std::string_view path) {
  return std::string(DirectoryView(path));
}

std::string FileNamePart(std::string_view path) {
  return std::string(FileNameView(path));
}

std::string ParentFolder(std::string_view path) {
  return std::string(ParentFolderView(path));
}

std::string HoldingFolderName(std::string_view path, std::string_view currentDirectory) {
  std::vector<std::string_view> parts;
  const auto walk = [&parts](std::string_view text) {
    std::size_t start = 0;
    while (start <= text.size()) {
      std::size_t end = text.find('/', start);
      if (end == std::string_view::npos) end = text.size();
      const std::string_view part = text.substr(start, end - start);
      if (part == "..") {
        if (!parts.empty()) parts.pop_back();
      } else if (!part.empty() && part != ".") {
        parts.push_back(part);
      }
      start = end + 1;
    }
  };
  if (path.empty() || path.front() != '/') walk(currentDirectory);
  walk(path);
  // The last part is the path's own name.
  return parts.size() < 2 ? std::string() : std::string(parts[parts.size() - 2]);
}

bool IsLexicallyNormal(std::string_view path) {
  // Byte by byte: on paths of a few dozen bytes this beats searching from slash to slash.
  const std::size_t first = path.starts_with('/') ? 1 : 0;
  if (path.size() == first) return false;
  std::size_t partStart = first;
  for (std::size_t i = first; i <= path.size(); ++i) {
    if (i != path.size() && path[i] != '/') continue;
    const std::size_t length = i - partStart;
    if (length == 0) return false;
    if (path[partStart] == '.' && (length == 1 || (length == 2 && path[partStart + 1] == '.')))
      return false;
    partStart = i + 1;
  }
  return true;
}

std::string LexicallyNormal(std::string_view path) {
  // Nearly every path a run handles is in its normal form already.
  if (IsLexicallyNormal(path)) return std::string(path);
  const bool absolute = path.starts_with('/');
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  while (start <= path.size()) {
    std::size_t end = path.find('/', start);
    if (end == std::string_view::npos) end = path.size();
    const std::string_view part = path.substr(start, end - start);
    if (part == "..") {
      if (!parts.empty() && parts.back() != "..") {
        parts.pop_back();
      } else if (!absolute) {
        parts.push_back(part);
      }
    } else if (!part.empty() && part != ".") {
      parts.push_back(part);
    }
    start = end + 1;
  }
  std::string result = absolute ? "/" : "";
  for (std::size_t i = 0; i < parts.size(); ++i) {
    if (i > 0) result += '/';
    result += parts[i];
  }
  return result.empty() ? "." : result;
}

std::string JoinPath(std::string_view folder, std::string_view name) {
  std::string result(folder);
  if (result.empty() || result.back() != '/') result += '/';
  result += name;
  return result;
}

}  // namespace velto::platform
