// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Path strings as the program keeps them: bytes, "/" the only separator, no trailing "/" on a
// folder except the root. Nothing here touches the disk.
#include <string>
#include <string_view>

namespace velto::platform {

// Up to and including the last "/"; empty when there is none.
std::string DirectoryPart(std::string_view path);
// The text after the last "/".
std::string FileNamePart(std::string_view path);
// The directory without its trailing "/", the root staying "/"; empty when there is none.
std::string ParentFolder(std::string_view path);
// The same three as views into path.
std::string_view DirectoryView(std::string_view path);
std::string_view FileNameView(std::string_view path);
std::string_view ParentFolderView(std::string_view path);
// The name of the folder that holds path, empty for a path directly in "/". A relative path is
// taken from currentDirectory; "." and ".." and doubled "/" are resolved as text, without asking
// the disk about links.
std::string HoldingFolderName(std::string_view path, std::string_view currentDirectory);
// The path with its "." parts, repeated and trailing "/" taken out and each ".." removing the
// part before it, as text, without asking the disk about links: "./a.txt", "a.txt" and
// "x/../a.txt" are one path. A relative path stays relative (the empty path becomes "."), and
// ".." parts it starts with are kept; "/.." is "/".
std::string LexicallyNormal(std::string_view path);
// True when LexicallyNormal gives the path back as it is: it has no empty, "." or ".." part and
// no trailing "/" ("/" itself and the empty path are not).
bool IsLexicallyNormal(std::string_view path);
// Joins a folder and a name with exactly one "/" between them.
std::string JoinPath(std::string_view folder, std::string_view name);

}  // namespace velto::platform
