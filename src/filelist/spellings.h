// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One spelling for each file a list can hold. "a.txt", "./a.txt", "d/../a.txt", "d//a.txt" and
// the full path name one file; listed twice, the file would be renamed twice, the second time
// from a name it no longer has.
#include <string>
#include <string_view>

namespace velto::filelist {

class Spellings {
 public:
  // Relative paths are taken from this folder.
  explicit Spellings(std::string currentDirectory);

  // The absolute path without empty or "." parts that names the file the path names. A ".."
  // is resolved by the system, as it is where the path is opened: after a link to a folder it
  // leads to the parent of the link's target, not back to the folder of the link. A path that
  // cannot be resolved (a folder on the way is missing) is resolved as text.
  std::string Of(std::string_view path);

 private:
  std::string m_currentDirectory;
  // The folder resolved last, with its answer: the paths of a batch come folder by folder.
  std::string m_lastFolder;
  std::string m_lastResolved;
};

}  // namespace velto::filelist
