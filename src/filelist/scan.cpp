#include "filelist/scan.h"

#include <set>
#include <utility>

#include "platform/collate.h"
#include "platform/fs.h"

namespace velto::filelist {
namespace {

using FolderId = std::pair<std::uint64_t, std::uint64_t>;

void ScanFolder(std::string folder, bool withSubfolders, const std::vector<Mask>& masks,
                std::set<FolderId>& visited, std::vector<std::string>& out) {
  // An empty path names no folder (it would become the root).
  if (folder.empty()) return;
  if (folder.back() != '/') folder.push_back('/');
  if (withSubfolders) {
    const auto facts = platform::LookUp(folder);
    if (!facts || !visited.insert({facts->Device, facts->Inode}).second) return;
  }
  const auto items = platform::ListDirectory(folder);
  if (!items) return;
  std::vector<std::string> files;
  std::vector<std::string> subfolders;
  for (const auto& item : *items) {
    // IsDir follows links, so a link to a folder counts as the folder it names.
    if (!item.IsDir) {
      for (const auto& mask : masks) {
        if (mask.Matches(item.Name)) {
          files.push_back(folder + item.Name);
          break;
        }
      }
    } else if (withSubfolders) {
      subfolders.push_back(folder + item.Name);
    }
  }
  platform::SortNoCase(files);
  for (auto& f : files) out.push_back(std::move(f));
  for (auto& sub : subfolders) ScanFolder(std::move(sub), true, masks, visited, out);
}

}  // namespace

std::optional<MaskError> ScanDirectory(std::string_view folder, bool withSubfolders,
                                       const std::vector<std::string>& masks,
                                       std::vector<std::string>& out) {
  auto parsed = ParseMasks(masks);
  if (auto* error = std::get_if<MaskError>(&parsed)) return *error;
  std::set<FolderId> visited;
  ScanFolder(std::string(folder), withSubfolders, std::get<std::vector<Mask>>(parsed), visited,
             out);
  return std::nullopt;
}

}  // namespace velto::filelist
