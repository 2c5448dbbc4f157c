#include "platform/appendfile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace velto::platform {

AppendFile::~AppendFile() {
  Close();
}

int AppendFile::Create(const std::string& path) {
  Close();
  m_error = 0;
  m_unsynced = 0;
  m_fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_APPEND | O_CLOEXEC, 0644);
  if (m_fd < 0) return errno;
  m_lastSync = std::chrono::steady_clock::now();
  return 0;
}

int AppendFile::Append(std::string_view bytes) {
  if (m_fd < 0) return EBADF;
  if (m_error != 0) return m_error;
  while (!bytes.empty()) {
    const ssize_t n = write(m_fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      m_error = errno;
      return m_error;
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  ++m_unsynced;
  if (m_unsynced >= kSyncEvery || std::chrono::steady_clock::now() - m_lastSync >= kSyncAfter) {
    return Sync();
  }
  return 0;
}

int AppendFile::Sync() {
  m_unsynced = 0;
  m_lastSync = std::chrono::steady_clock::now();
  if (m_error == 0 && fdatasync(m_fd) != 0) m_error = errno;
  return m_error;
}

int AppendFile::Close() {
  if (m_fd < 0) return m_error;
  if (m_unsynced > 0) Sync();
  if (close(m_fd) != 0 && m_error == 0) m_error = errno;
  m_fd = -1;
  return m_error;
}

}  // namespace velto::platform
