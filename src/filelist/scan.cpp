// SPDX-License-Identifier: GPL-3.0-or-later
#include "filelist/scan.h"

#include <cerrno>
#include <set>
#include <utility>

#include "platform/collate.h"
#include "platform/openfolder.h"

namespace velto::filelist {
namespace {

using FolderId = std::pair<std::uint64_t, std::uint64_t>;

// Names kept one after the other in one block while a folder is listed, so that a folder of
// thousands of files costs a few allocations instead of one per name.
class NameBlock {
 public:
  void Add(std::string_view name) {
    m_text += name;
    m_ends.push_back(m_text.size());
  }
  std::vector<std::string_view> Views() const {
    std::vector<std::string_view> views;
    views.reserve(m_ends.size());
    std::size_t start = 0;
    for (const std::size_t end : m_ends) {
      views.push_back(std::string_view(m_text).substr(start, end - start));
      start = end;
    }
    return views;
  }

 private:
  std::string m_text;
  std::vector<std::size_t> m_ends;
};

// A walk holds one descriptor per level down to here; deeper folders are opened by their
// paths, so a tree of any depth stays within the process's limit of open files.
constexpr int kLevelsKeptOpen = 64;

struct Walk {
  bool withSubfolders;
  const std::vector<Mask>& masks;
  const FolderFiles& found;
  const FolderUnread& unread;
  std::set<FolderId> visited;

  void Unread(std::string path, int error) const {
    if (unread) unread(UnreadFolder{std::move(path), error});
  }
};

// folder is the path of dir, ending in "/".
void ScanFolder(platform::OpenFolder dir, const std::string& folder, int level, Walk& walk) {
  if (walk.withSubfolders) {
    FolderId id;
    if (!dir.Identity(id.first, id.second) || !walk.visited.insert(id).second) return;
  }
  NameBlock files;
  NameBlock subfolders;
  const int readError = dir.ForEach([&](std::string_view name, bool isDir) {
    // isDir follows links, so a link to a folder counts as the folder it names.
    if (!isDir) {
      for (const auto& mask : walk.masks) {
        if (mask.Matches(name)) {
          files.Add(name);
          break;
        }
      }
    } else if (walk.withSubfolders) {
      subfolders.Add(name);
    }
  });
  if (readError != 0)
    walk.Unread(folder.size() > 1 ? folder.substr(0, folder.size() - 1) : folder, readError);
  std::vector<std::string_view> names = files.Views();
  platform::SortNamesNoCase(folder, names);
  if (!names.empty()) walk.found(folder, names);
  if (level >= kLevelsKeptOpen) dir.Close();
  for (const auto& sub : subfolders.Views()) {
    std::string path = folder + std::string(sub);
    platform::OpenFolder child =
        dir.IsOpen() ? platform::OpenFolder(dir, sub) : platform::OpenFolder(path);
    // ENOENT: the folder went away since it was listed, and took its files with it.
    if (!child.IsOpen()) {
      if (child.Error() != ENOENT) walk.Unread(std::move(path), child.Error());
      continue;
    }
    path.push_back('/');
    ScanFolder(std::move(child), path, level + 1, walk);
  }
}

}  // namespace

std::optional<MaskError> ScanDirectory(std::string_view folder, bool withSubfolders,
                                       const std::vector<std::string>& masks,
                                       const FolderFiles& found, const FolderUnread& unread) {
  auto parsed = ParseMasks(masks);
  if (auto* error = std::get_if<MaskError>(&parsed)) return *error;
  // An empty path names no folder (it would become the root).
  if (folder.empty()) return std::nullopt;
  Walk walk{withSubfolders, std::get<std::vector<Mask>>(parsed), found, unread, {}};
  std::string path(folder);
  platform::OpenFolder dir(path);
  if (!dir.IsOpen()) {
    walk.Unread(std::move(path), dir.Error());
    return std::nullopt;
  }
  if (path.back() != '/') path.push_back('/');
  ScanFolder(std::move(dir), path, 0, walk);
  return std::nullopt;
}

std::optional<MaskError> ScanDirectory(std::string_view folder, bool withSubfolders,
                                       const std::vector<std::string>& masks,
                                       std::vector<std::string>& out,
                                       std::vector<UnreadFolder>* unread) {
  return ScanDirectory(
      folder, withSubfolders, masks,
      [&](std::string_view in, const std::vector<std::string_view>& names) {
        for (const auto& name : names) {
          std::string path(in);
          path += name;
          out.push_back(std::move(path));
        }
      },
      [unread](const UnreadFolder& missed) {
        if (unread != nullptr) unread->push_back(missed);
      });
}

}  // namespace velto::filelist
