// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/journallock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <thread>

#include "platform/datafolder.h"
#include "platform/paths.h"

namespace velto::platform {
namespace {

std::string ReadHolder(int fd) {
  char buffer[512];
  const ssize_t n = pread(fd, buffer, sizeof buffer - 1, 0);
  if (n <= 0) return {};
  std::string text(buffer, static_cast<std::size_t>(n));
  while (!text.empty() && (text.back() == '\n' || text.back() == '\0')) text.pop_back();
  return text;
}

}  // namespace

JournalLock::~JournalLock() {
  Release();
}

int JournalLock::Acquire(const std::string& path, std::chrono::milliseconds wait,
                         const std::string& who) {
  Release();
  m_holder.clear();
  const int fd = open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
  if (fd < 0) return errno;
  const auto until = std::chrono::steady_clock::now() + wait;
  for (;;) {
    if (flock(fd, LOCK_EX | LOCK_NB) == 0) break;
    if (errno != EWOULDBLOCK && errno != EINTR) {
      const int err = errno;
      close(fd);
      return err;
    }
    if (std::chrono::steady_clock::now() >= until) {
      m_holder = ReadHolder(fd);
      close(fd);
      return EWOULDBLOCK;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  const std::string text = who + " (process " + std::to_string(getpid()) + ")\n";
  if (ftruncate(fd, 0) == 0) {
    const ssize_t written = pwrite(fd, text.data(), text.size(), 0);
    static_cast<void>(written);
  }
  m_fd = fd;
  return 0;
}

void JournalLock::Release() {
  if (m_fd < 0) return;
  // The holder's words go before the lock does, so a waiter never reads a finished run's name;
  // the lock goes with the descriptor whatever the truncation gives.
  const int cleared = ftruncate(m_fd, 0);
  static_cast<void>(cleared);
  close(m_fd);
  m_fd = -1;
}

std::string JournalLockPath() {
  return JoinPath(DataFolder(), "journal.lock");
}

}  // namespace velto::platform
