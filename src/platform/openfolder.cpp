// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/openfolder.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>

#include "platform/atpath.h"

namespace velto::platform {
namespace {

constexpr int kOpenFlags = O_RDONLY | O_DIRECTORY | O_CLOEXEC;

}  // namespace

OpenFolder::OpenFolder(const std::string& path) {
  const AtPath at(path);
  if (at.Error() != 0) {
    m_error = at.Error();
    return;
  }
  m_fd = openat(at.Dir(), at.Name(), kOpenFlags);
  if (m_fd < 0) m_error = errno;
}

OpenFolder::OpenFolder(const OpenFolder& parent, std::string_view name) {
  const std::string own(name);
  m_fd = parent.IsOpen() ? openat(parent.m_fd, own.c_str(), kOpenFlags) : -1;
  if (m_fd < 0) m_error = parent.IsOpen() ? errno : EBADF;
}

OpenFolder::OpenFolder(OpenFolder&& other) noexcept : m_fd(other.m_fd), m_error(other.m_error) {
  other.m_fd = -1;
}

OpenFolder::~OpenFolder() {
  Close();
}

void OpenFolder::Close() {
  if (m_fd >= 0) close(m_fd);
  m_fd = -1;
}

bool OpenFolder::Identity(std::uint64_t& device, std::uint64_t& inode) const {
  struct stat st {};
  if (m_fd < 0 || fstat(m_fd, &st) != 0) return false;
  device = st.st_dev;
  inode = st.st_ino;
  return true;
}

int OpenFolder::ForEach(const std::function<void(std::string_view name, bool isDir)>& visit) {
  if (m_fd < 0) return EBADF;
  // The listing read straight into one buffer: a stream of the C library would cost a status
  // query and a mode query of the descriptor per folder on top.
  alignas(dirent64) char buffer[32768];
  for (;;) {
    const ssize_t n = getdents64(m_fd, buffer, sizeof buffer);
    if (n == 0) return 0;
    if (n < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    for (ssize_t at = 0; at < n;) {
      const auto* e = reinterpret_cast<const dirent64*>(buffer + at);
      at += e->d_reclen;
      const std::string_view name(e->d_name);
      if (name == "." || name == "..") continue;
      bool isDir = e->d_type == DT_DIR;
      if (e->d_type == DT_UNKNOWN || e->d_type == DT_LNK) {
        struct stat st {};
        isDir = fstatat(m_fd, e->d_name, &st, 0) == 0 && S_ISDIR(st.st_mode);
      }
      visit(name, isDir);
    }
  }
}

}  // namespace velto::platform
