#pragma once
// The ".hidden" file of a folder: one name per line, the names the desktop file managers do
// not show. Every change rewrites the file atomically and keeps every other line byte for byte.
#include <string>

namespace velto::platform {

inline constexpr char kHiddenListName[] = ".hidden";

// Whether the name is a line of the folder's ".hidden" file.
bool IsListedAsHidden(const std::string& folder, const std::string& name);

// Appends the name as a line, creating the file when needed. Returns 0 or an errno (EINVAL
// for a name with a line break, which no line can hold).
int AddToHiddenList(const std::string& folder, const std::string& name);

// Drops every line that is the name. Returns 0 (also when none was there) or an errno.
int RemoveFromHiddenList(const std::string& folder, const std::string& name);

// After a rename in the folder: the line of oldName in ".hidden", if there is one, becomes
// newName. Returns 0 (also when nothing was listed) or the errno of rewriting the file.
int RenameInHiddenList(const std::string& folder, const std::string& oldName,
                       const std::string& newName);

}  // namespace velto::platform
