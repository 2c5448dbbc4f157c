// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Folders nested so deep that their full path is longer than PATH_MAX, made a folder at a time
// with openat, as no single path can name them.
#include <string>

namespace velto::test {

// levels folders of 250-byte names under root, the deepest holding the file "f" with content;
// returns the deepest folder's path. Removing root's first folder (rm -rf) removes them.
std::string MakeDeepFolders(const std::string& root, int levels, const std::string& content);

// Writes a file at an absolute path of any length, making the folders on the way; returns the
// path.
std::string MakeFileAt(const std::string& path, const std::string& content = {});

// Runs rm -rf on the path, which walks any depth.
void RemoveTree(const std::string& path);

}  // namespace velto::test
