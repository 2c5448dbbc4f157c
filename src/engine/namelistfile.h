// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The name-list files of the List method: plain text, one name per line. Loading keeps every
// line as it stands (empty lines, blanks, quotation marks) except that a line with a directory
// part is cut to its file-name part; saving ends every line with CR LF.
#include <optional>
#include <string>
#include <string_view>

namespace velto::engine {

// The file's lines as the name list's text, each line ended by LF; nothing when the file cannot
// be read.
std::optional<std::string> LoadNameList(const std::string& path);
// The name list of a file's bytes: its lines, or with nulSeparated the names that NUL bytes end
// (the last may end without one); each cut to its file-name part. Nothing when such a name
// holds a line break, which would make it two lines of the list.
std::optional<std::string> NameListOf(std::string_view content, bool nulSeparated);

// The bytes a name list is saved as.
std::string NameListFileContent(std::string_view nameList);
// Writes the name list to the file, replacing it; 0 or the errno of the failing step.
int SaveNameList(const std::string& path, std::string_view nameList);

}  // namespace velto::engine
