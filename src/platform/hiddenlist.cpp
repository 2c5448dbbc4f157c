#include "platform/hiddenlist.h"

#include <cerrno>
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

bool HasLine(std::string_view content, std::string_view name) {
  if (name.empty()) return false;
  bool found = false;
  ForEachLine(content, [&](std::string_view line, std::string_view) { found |= line == name; });
  return found;
}

void AppendLine(std::string& content, std::string_view name) {
  if (!content.empty() && content.back() != '\n') content.push_back('\n');
  content.append(name);
  content.push_back('\n');
}

// The content with the lines equal to name replaced by the replacement, or dropped; nothing
// when no line matches.
std::optional<std::string> ReplaceLines(std::string_view content, std::string_view name,
                                        std::optional<std::string_view> replacement) {
  std::string result;
  bool found = false;
  ForEachLine(content, [&](std::string_view line, std::string_view whole) {
    if (line != name) {
      result.append(whole);
      return;
    }
    found = true;
    if (!replacement) return;
    result.append(*replacement);
    result.append(whole.substr(line.size()));
  });
  if (!found) return std::nullopt;
  return result;
}

// The list of a folder as it is on disk: empty when there is none, nothing when it cannot be
// read.
std::optional<std::string> ReadList(const std::string& folder) {
  const std::string path = ListPath(folder);
  auto content = ReadFile(path);
  if (!content && !PathExists(path)) return std::string();
  return content;
}

bool CanBeListed(const std::string& name) {
  return !name.empty() && name.find('\n') == std::string::npos;
}

}  // namespace

bool IsListedAsHidden(const std::string& folder, const std::string& name) {
  const auto content = ReadFile(ListPath(folder));
  return content && HasLine(*content, name);
}

HiddenNames HiddenNames::Read(const std::string& folder) {
  HiddenNames names;
  if (const auto content = ReadFile(ListPath(folder))) {
    ForEachLine(*content, [&](std::string_view line, std::string_view) {
      if (!line.empty()) names.m_names.emplace(line);
    });
  }
  return names;
}

int AddToHiddenList(const std::string& folder, const std::string& name) {
  HiddenListEdits edits;
  if (const int err = edits.Add(folder, name)) return err;
  const auto failed = edits.Save();
  return failed.empty() ? 0 : failed.front().second;
}

int RenameInHiddenList(const std::string& folder, const std::string& oldName,
                       const std::string& newName) {
  HiddenListEdits edits;
  edits.Rename(folder, oldName, newName);
  const auto failed = edits.Save();
  return failed.empty() ? 0 : failed.front().second;
}

HiddenListEdits::List& HiddenListEdits::Load(const std::string& folder) {
  const auto found = m_lists.find(folder);
  if (found != m_lists.end()) return found->second;
  return m_lists.emplace(folder, List{ReadList(folder), false}).first->second;
}

bool HiddenListEdits::IsListed(const std::string& folder, const std::string& name) {
  const List& list = Load(folder);
  return list.Content && HasLine(*list.Content, name);
}

bool HiddenListEdits::IsReadable(const std::string& folder) {
  return Load(folder).Content.has_value();
}

int HiddenListEdits::Add(const std::string& folder, const std::string& name) {
  if (!CanBeListed(name)) return EINVAL;
  List& list = Load(folder);
  // A list that exists but cannot be read is never replaced by one holding this name alone.
  if (!list.Content) return EACCES;
  if (HasLine(*list.Content, name)) return 0;
  AppendLine(*list.Content, name);
  list.Changed = true;
  return 0;
}

int HiddenListEdits::Remove(const std::string& folder, const std::string& name) {
  List& list = Load(folder);
  if (!list.Content) return 0;
  if (auto replaced = ReplaceLines(*list.Content, name, std::nullopt)) {
    list.Content = std::move(*replaced);
    list.Changed = true;
  }
  return 0;
}

void HiddenListEdits::Rename(const std::string& folder, const std::string& oldName,
                             const std::string& newName) {
  if (oldName.empty()) return;
  List& list = Load(folder);
  if (!list.Content) return;
  // A name with a line break cannot be listed; its old line names nothing any more.
  auto replaced = CanBeListed(newName) ? ReplaceLines(*list.Content, oldName, newName)
                                       : ReplaceLines(*list.Content, oldName, std::nullopt);
  if (!replaced) return;
  list.Content = std::move(*replaced);
  list.Changed = true;
}

std::vector<std::pair<std::string, int>> HiddenListEdits::Save() {
  std::vector<std::pair<std::string, int>> failed;
  for (const auto& [folder, list] : m_lists) {
    if (!list.Changed) continue;
    if (const int err = WriteFileAtomic(ListPath(folder), *list.Content)) {
      failed.emplace_back(folder, err);
    }
  }
  m_lists.clear();
  return failed;
}

}  // namespace velto::platform
