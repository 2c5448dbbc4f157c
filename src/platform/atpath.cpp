// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/atpath.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <string_view>

namespace velto::platform {

AtPath::AtPath(const std::string& path) : m_dir(AT_FDCWD), m_name(path.c_str()) {
  if (path.size() < PATH_MAX) return;
  const std::size_t slash = path.rfind('/');
  const std::string_view folder = std::string_view(path).substr(0, slash);
  m_lastName = path.substr(slash + 1);
  // A folder written with its trailing "/".
  if (m_lastName.empty()) m_lastName = ".";
  m_name = m_lastName.c_str();
  std::size_t start = 0;
  if (folder.starts_with('/')) {
    m_dir = open("/", O_PATH | O_DIRECTORY | O_CLOEXEC);
    start = 1;
  }
  while (m_dir != -1 && start < folder.size()) {
    std::size_t end = folder.size();
    // The last "/" that keeps the piece short enough; no single name is longer than 255 bytes.
    if (end - start >= PATH_MAX) end = folder.rfind('/', start + PATH_MAX - 1);
    if (end == std::string_view::npos || end <= start) {
      Fail(ENAMETOOLONG);
      return;
    }
    const std::string piece(folder.substr(start, end - start));
    const int next = openat(m_dir, piece.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (next < 0) {
      Fail(errno);
      return;
    }
    if (m_dir != AT_FDCWD) close(m_dir);
    m_dir = next;
    start = end + 1;
  }
  if (m_dir == -1) Fail(errno);
}

void AtPath::Fail(int err) {
  if (m_dir >= 0) close(m_dir);
  m_dir = -1;
  m_error = err;
}

AtPath::~AtPath() {
  if (m_dir >= 0) close(m_dir);
}

}  // namespace velto::platform
