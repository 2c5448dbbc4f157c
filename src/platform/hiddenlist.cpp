// SPDX-License-Identifier: GPL-3.0-or-later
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

void AppendLine(std::string& content, std::string_view name) {
  if (!content.empty() && content.back() != '\n') content.push_back('\n');
  content.append(name);
  content.push_back('\n');
}

// Replaces the lines equal to name by the replacement, or drops them with their line break when
// there is none; false when no line matches. Lists run to thousands of lines and a run edits one
// line at a time, so the edit is made in place.
bool ReplaceLines(std::string& content, std::string_view name, const std::string* replacement) {
  // No line holds a line break, so such a name matches none.
  if (name.empty() || name.find('\n') != std::string_view::npos) return false;
  bool found = false;
  std::size_t pos = 0;
  while ((pos = content.find(name, pos)) != std::string::npos) {
    const std::size_t end = pos + name.size();
    const bool wholeLine =
        (pos == 0 || content[pos - 1] == '\n') && (end == content.size() || content[end] == '\n');
    if (!wholeLine) {
      ++pos;
      continue;
    }
    found = true;
    if (replacement) {
      content.replace(pos, name.size(), *replacement);
      pos += replacement->size();
    } else {
      content.erase(pos, name.size() + (end < content.size() ? 1 : 0));
    }
  }
  return found;
}

// The list of a folder as it is on disk: empty when there is none, nothing when it cannot be
// read.
std::optional<std::string> ReadList(const std::string& folder) {
  const std::string path = ListPath(folder);
  auto content = ReadRegularFile(path);
  if (!content && !PathExists(path)) return std::string();
  return content;
}

bool CanBeListed(const std::string& name) {
  return !name.empty() && name.find('\n') == std::string::npos;
}

// The text without the lines that are one of the names, each with its line break.
std::string WithoutLines(std::string_view content, const std::unordered_set<std::string>& names) {
  std::string kept;
  kept.reserve(content.size());
  ForEachLine(content, [&](std::string_view line, std::string_view withBreak) {
    if (!names.contains(std::string(line))) kept.append(withBreak);
  });
  return kept;
}

// The names of the non-empty lines of a list's text.
std::unordered_set<std::string> ListedNames(std::string_view content) {
  std::unordered_set<std::string> names;
  ForEachLine(content, [&](std::string_view line, std::string_view) {
    if (!line.empty()) names.emplace(line);
  });
  return names;
}

}  // namespace

bool IsListedAsHidden(const std::string& folder, const std::string& name) {
  const auto content = ReadRegularFile(ListPath(folder));
  if (!content || !CanBeListed(name)) return false;
  bool found = false;
  ForEachLine(*content, [&](std::string_view line, std::string_view) { found |= line == name; });
  return found;
}

HiddenNames HiddenNames::Read(const std::string& folder) {
  HiddenNames names;
  if (const auto content = ReadRegularFile(ListPath(folder))) {
    names.m_names = ListedNames(*content);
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
  List list;
  list.Content = ReadList(folder);
  return m_lists.emplace(folder, std::move(list)).first->second;
}

std::unordered_set<std::string>& HiddenListEdits::NamesOf(List& list) {
  if (!list.Names) list.Names = ListedNames(list.Content.value_or(""));
  return *list.Names;
}

void HiddenListEdits::DropLines(List& list) {
  if (list.Dropped.empty()) return;
  *list.Content = WithoutLines(*list.Content, list.Dropped);
  list.Dropped.clear();
}

bool HiddenListEdits::IsListed(const std::string& folder, const std::string& name) {
  List& list = Load(folder);
  return list.Content && NamesOf(list).contains(name);
}

bool HiddenListEdits::IsReadable(const std::string& folder) {
  return Load(folder).Content.has_value();
}

int HiddenListEdits::Add(const std::string& folder, const std::string& name) {
  if (!CanBeListed(name)) return EINVAL;
  List& list = Load(folder);
  // A list that exists but cannot be read is never replaced by one holding this name alone.
  if (!list.Content) return EACCES;
  auto& names = NamesOf(list);
  if (!names.insert(name).second) return 0;
  // Its old lines go first, so that it ends up where a new name would.
  if (list.Dropped.contains(name)) DropLines(list);
  AppendLine(*list.Content, name);
  list.Changed = true;
  return 0;
}

int HiddenListEdits::Remove(const std::string& folder, const std::string& name) {
  List& list = Load(folder);
  if (!list.Content || NamesOf(list).erase(name) == 0) return 0;
  list.Dropped.insert(name);
  list.Changed = true;
  return 0;
}

bool HiddenListEdits::Rename(const std::string& folder, std::string_view oldName,
                             const std::string& newName) {
  if (oldName.empty()) return false;
  List& list = Load(folder);
  if (!list.Content) return false;
  DropLines(list);
  // A name with a line break cannot be listed; its old line names nothing any more.
  if (!ReplaceLines(*list.Content, oldName, CanBeListed(newName) ? &newName : nullptr)) {
    return false;
  }
  list.Changed = true;
  if (list.Names) {
    list.Names->erase(std::string(oldName));
    if (CanBeListed(newName)) list.Names->insert(newName);
  }
  return true;
}

std::vector<std::pair<std::string, int>> HiddenListEdits::Save() {
  std::vector<std::pair<std::string, int>> failed;
  for (auto& [folder, list] : m_lists) {
    if (!list.Changed) continue;
    DropLines(list);
    if (const int err = WriteFileAtomic(ListPath(folder), *list.Content)) {
      failed.emplace_back(folder, err);
    }
  }
  m_lists.clear();
  return failed;
}

}  // namespace velto::platform
