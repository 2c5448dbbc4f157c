// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The ".hidden" file of a folder: one name per line, the names the desktop file managers do
// not show. Every change rewrites the file atomically and keeps every other line byte for byte.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <utility>
#include <vector>

namespace velto::platform {

inline constexpr char kHiddenListName[] = ".hidden";

// Whether the name is a line of the folder's ".hidden" file.
bool IsListedAsHidden(const std::string& folder, const std::string& name);

// The names of one folder's ".hidden" file, read once, for telling many of its entries apart
// without reading the file for each. A list that is missing or cannot be read names nothing,
// as IsListedAsHidden has it.
class HiddenNames {
 public:
  static HiddenNames Read(const std::string& folder);
  bool Has(const std::string& name) const { return m_names.contains(name); }

 private:
  std::unordered_set<std::string> m_names;
};

// Appends the name as a line, creating the file when needed. Returns 0 or an errno (EINVAL
// for a name with a line break, which no line can hold).
int AddToHiddenList(const std::string& folder, const std::string& name);

// After a rename in the folder: the line of oldName in ".hidden", if there is one, becomes
// newName. Returns 0 (also when nothing was listed) or the errno of rewriting the file.
int RenameInHiddenList(const std::string& folder, const std::string& oldName,
                       const std::string& newName);

// Changes of several folders' lists made in memory and written by Save, so that marking a
// thousand files of one folder rewrites its list once instead of a thousand times. Until Save
// the lists on disk are as they were; Save forgets every list, written or not.
class HiddenListEdits {
 public:
  bool IsListed(const std::string& folder, const std::string& name);
  // False when the folder's list exists but cannot be read, so nothing can be added to it.
  bool IsReadable(const std::string& folder);
  // 0 or an errno, as AddToHiddenList; Remove drops every line that is the name. Nothing is
  // written yet.
  int Add(const std::string& folder, const std::string& name);
  int Remove(const std::string& folder, const std::string& name);
  // After a rename in the folder: the lines of oldName become newName, or are dropped when no
  // line can hold newName. A folder without a list gets none. True when a line of oldName was
  // there.
  bool Rename(const std::string& folder, std::string_view oldName, const std::string& newName);
  // Writes every list that changed; gives the folders whose list could not be written, each
  // with its errno.
  std::vector<std::pair<std::string, int>> Save();

 private:
  struct List {
    // Nothing when the list exists but cannot be read: it is never replaced then.
    std::optional<std::string> Content;
    // The names of Content's lines but those in Dropped, gathered when first asked for, so
    // that telling a thousand names apart does not search the text a thousand times.
    std::optional<std::unordered_set<std::string>> Names;
    // Names whose lines leave Content when it is written: dropping them one at a time would
    // move the rest of a long text once per name.
    std::unordered_set<std::string> Dropped;
    bool Changed = false;
  };
  List& Load(const std::string& folder);
  static std::unordered_set<std::string>& NamesOf(List& list);
  static void DropLines(List& list);

  std::map<std::string, List> m_lists;
};

}  // namespace velto::platform
