// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/temptree.h"

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace velto::test {

TempTree::TempTree() {
  std::string pattern = "/tmp/velto-test-XXXXXX";
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  m_root = pattern;
}

TempTree::~TempTree() {
  std::error_code ec;
  // Tests may leave folders without write or execute permission; give them back first.
  for (auto it = std::filesystem::recursive_directory_iterator(
           m_root, std::filesystem::directory_options::skip_permission_denied, ec);
       !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
    std::filesystem::permissions(it->path(), std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ec);
  }
  std::filesystem::remove_all(m_root, ec);
}

std::string TempTree::Path(std::string_view relative) const {
  return m_root + "/" + std::string(relative);
}

std::string TempTree::File(std::string_view relative, std::string_view content) const {
  const std::string path = Path(relative);
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  std::ofstream out(path, std::ios::binary);
  out.write(content.data(), static_cast<std::streamsize>(content.size()));
  return path;
}

std::string TempTree::Folder(std::string_view relative) const {
  const std::string path = Path(relative);
  std::filesystem::create_directories(path);
  return path;
}

}  // namespace velto::test
