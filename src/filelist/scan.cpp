#include "filelist/scan.h"

#include <set>
#include <utility>

#include "platform/collate.h"
#include "platform/fs.h"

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

void ScanFolder(std::string folder, bool withSubfolders, const std::vector<Mask>& masks,
                std::set<FolderId>& visited, const FolderFiles& found) {
  // An empty path names no folder (it would become the root).
  if (folder.empty()) return;
  if (folder.back() != '/') folder.push_back('/');
  if (withSubfolders) {
    const auto facts = platform::LookUp(folder);
    if (!facts || !visited.insert({facts->Device, facts->Inode}).second) return;
  }
  NameBlock files;
  NameBlock subfolders;
  const bool listed = platform::ForEachListed(folder, [&](std::string_view name, bool isDir) {
    // isDir follows links, so a link to a folder counts as the folder it names.
    if (!isDir) {
      for (const auto& mask : masks) {
        if (mask.Matches(name)) {
          files.Add(name);
          break;
        }
      }
    } else if (withSubfolders) {
      subfolders.Add(name);
    }
  });
  if (!listed) return;
  std::vector<std::string_view> names = files.Views();
  platform::SortNamesNoCase(folder, names);
  if (!names.empty()) found(folder, names);
  for (const auto& sub : subfolders.Views())
    ScanFolder(folder + std::string(sub), true, masks, visited, found);
}

}  // namespace

std::optional<MaskError> ScanDirectory(std::string_view folder, bool withSubfolders,
                                       const std::vector<std::string>& masks,
                                       const FolderFiles& found) {
  auto parsed = ParseMasks(masks);
  if (auto* error = std::get_if<MaskError>(&parsed)) return *error;
  std::set<FolderId> visited;
  ScanFolder(std::string(folder), withSubfolders, std::get<std::vector<Mask>>(parsed), visited,
             found);
  return std::nullopt;
}

std::optional<MaskError> ScanDirectory(std::string_view folder, bool withSubfolders,
                                       const std::vector<std::string>& masks,
                                       std::vector<std::string>& out) {
  return ScanDirectory(folder, withSubfolders, masks,
                       [&](std::string_view in, const std::vector<std::string_view>& names) {
                         for (const auto& name : names) {
                           std::string path(in);
                           path += name;
                           out.push_back(std::move(path));
                         }
                       });
}

}  // namespace velto::filelist
