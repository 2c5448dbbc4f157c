// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// OpenFolder: a folder held by a descriptor for listing it. It is opened by its path, of any
// length, or by a name inside another open folder, so that a walk down a tree never hands the
// kernel a whole path and lists folders whose paths are longer than PATH_MAX as any other.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace velto::platform {

class OpenFolder {
 public:
  // A final symbolic link is followed, as opening the folder by its path would.
  explicit OpenFolder(const std::string& path);
  OpenFolder(const OpenFolder& parent, std::string_view name);
  ~OpenFolder();
  OpenFolder(OpenFolder&& other) noexcept;
  OpenFolder& operator=(OpenFolder&&) = delete;
  OpenFolder(const OpenFolder&) = delete;
  OpenFolder& operator=(const OpenFolder&) = delete;

  bool IsOpen() const { return m_fd >= 0; }
  // The errno of the open that failed; 0 while open.
  int Error() const { return m_error; }
  // The folder's device and inode; false when they cannot be read.
  bool Identity(std::uint64_t& device, std::uint64_t& inode) const;
  // Hands every entry but "." and ".." to visit(name, isDir) in the order the file system
  // gives, each name valid only during its call; isDir follows a link. Returns 0, or the errno
  // of the read that failed, after the entries read before it.
  int ForEach(const std::function<void(std::string_view name, bool isDir)>& visit);
  // Gives the descriptor back; the folder can then be listed no more.
  void Close();

 private:
  int m_fd = -1;
  int m_error = 0;
};

}  // namespace velto::platform
