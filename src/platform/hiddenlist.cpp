#include "platform/hiddenlist.h"

#include <cerrno>
#include <optional>
#include <string_view>

#include "platform/fs.h"
#include "platform/paths.h"

namespace velto::platform {
namespace {

std::string ListPath(const std::string& folder) {
  return JoinPath(folder.empty() ? "." : folder, kHiddenListName);
}

// Calls visit(line, lineWithBreak) for each line, the last one possibly without a break.
template <typename Visit>
void ForEachLine(std::string_view content, Visit visit) {
  std::size_t start = 0;
  while (start < content.size()) {
    std::size_t end = content.find('\n', start);
    const std::size_t next = end == std::string_view::npos ? content.size() : end + 1;
    if (end == std::string_view::npos) end = content.size();
    visit(content.substr(start, end - start), content.substr(start, next - start));
    start = next;
  }
}

// Rewrites the lines equal to name: replacement text in their place, or nothing. Returns 0
// without touching the file when no line matches.
int ReplaceLines(const std::string& folder, const std::string& name,
                 std::optional<std::string_view> replacement) {
  const std::string path = ListPath(folder);
  const auto content = ReadFile(path);
  if (!content) return 0;
  std::string result;
  bool found = false;
  ForEachLine(*content, [&](std::string_view line, std::string_view whole) {
    if (line != name) {
      result.append(whole);
      return;
    }
    found = true;
    if (!replacement) return;
    result.append(*replacement);
    result.append(whole.substr(line.size()));
  });
  return found ? WriteFileAtomic(path, result) : 0;
}

}  // namespace

bool IsListedAsHidden(const std::string& folder, const std::string& name) {
  if (name.empty()) return false;
  const auto content = ReadFile(ListPath(folder));
  if (!content) return false;
  bool found = false;
  ForEachLine(*content, [&](std::string_view line, std::string_view) { found |= line == name; });
  return found;
}

int AddToHiddenList(const std::string& folder, const std::string& name) {
  if (name.empty() || name.find('\n') != std::string::npos) return EINVAL;
  if (IsListedAsHidden(folder, name)) return 0;
  const std::string path = ListPath(folder);
  const auto existing = ReadFile(path);
  // A list that exists but cannot be read is never replaced by one holding this name alone.
  if (!existing && PathExists(path)) return EACCES;
  std::string content = existing.value_or("");
  if (!content.empty() && content.back() != '\n') content.push_back('\n');
  content.append(name);
  content.push_back('\n');
  return WriteFileAtomic(path, content);
}

int RemoveFromHiddenList(const std::string& folder, const std::string& name) {
  return ReplaceLines(folder, name, std::nullopt);
}

int RenameInHiddenList(const std::string& folder, const std::string& oldName,
                       const std::string& newName) {
  if (oldName.empty()) return 0;
  // A name with a line break cannot be listed; its old line names nothing any more.
  if (newName.find('\n') != std::string::npos) return ReplaceLines(folder, oldName, std::nullopt);
  return ReplaceLines(folder, oldName, newName);
}

}  // namespace velto::platform
