// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TempTree: a fresh folder under /tmp for one test, removed with everything in it afterwards.
#include <string>
#include <string_view>

namespace velto::test {

class TempTree {
 public:
  TempTree();
  ~TempTree();
  TempTree(const TempTree&) = delete;
  TempTree& operator=(const TempTree&) = delete;

  // The folder itself, without a trailing "/".
  const std::string& Root() const { return m_root; }
  // Root() joined with a relative path.
  std::string Path(std::string_view relative) const;
  // Writes a file (creating its folders) and returns its full path.
  std::string File(std::string_view relative, std::string_view content = {}) const;
  // Creates a folder (and its parents) and returns its full path.
  std::string Folder(std::string_view relative) const;

 private:
  std::string m_root;
};

}  // namespace velto::test
