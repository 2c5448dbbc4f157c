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
  m_writeError = 0;
  m_syncError = 0;
  m_unsynced = 0;
  m_syncDue = false;
  m_closing = false;
  m_fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_APPEND | O_CLOEXEC, 0644);
  if (m_fd < 0) return errno;
  m_lastSync = std::chrono::steady_clock::now();
  m_syncer = std::thread([this] { SyncLoop(); });
  return 0;
}

int AppendFile::Append(std::string_view bytes) {
  if (m_fd < 0) return EBADF;
  if (m_writeError != 0) return m_writeError;
  while (!bytes.empty()) {
    const ssize_t n = write(m_fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      m_writeError = errno;
      return m_writeError;
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  ++m_unsynced;
  const auto now = std::chrono::steady_clock::now();
  if (m_unsynced >= kSyncEvery || now - m_lastSync >= kSyncAfter) {
    m_unsynced = 0;
    m_lastSync = now;
    {
      const std::lock_guard lock(m_mutex);
      m_syncDue = true;
    }
    m_wake.notify_one();
  }
  return 0;
}

void AppendFile::SyncLoop() {
  std::unique_lock lock(m_mutex);
  for (;;) {
    m_wake.wait(lock, [this] { return m_syncDue || m_closing; });
    if (m_closing) return;
    m_syncDue = false;
    lock.unlock();
    const int err = fdatasync(m_fd) == 0 ? 0 : errno;
    lock.lock();
    if (m_syncError == 0) m_syncError = err;
  }
}

int AppendFile::Close() {
  if (m_fd < 0) return m_writeError;
  {
    const std::lock_guard lock(m_mutex);
    m_closing = true;
  }
  m_wake.notify_one();
  m_syncer.join();
  if (fdatasync(m_fd) != 0 && m_syncError == 0) m_syncError = errno;
  if (close(m_fd) != 0 && m_syncError == 0) m_syncError = errno;
  m_fd = -1;
  return m_writeError != 0 ? m_writeError : m_syncError;
}

}  // namespace velto::platform
