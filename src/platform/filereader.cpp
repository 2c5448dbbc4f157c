// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/filereader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace velto::platform {

FileReader::~FileReader() {
  if (m_fd >= 0) close(m_fd);
}

bool FileReader::Open(const std::string& path) {
  if (m_fd >= 0) {
    close(m_fd);
    m_fd = -1;
  }
  // O_NONBLOCK so that opening a FIFO does not wait for a writer; it is refused below.
  int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) return false;
  struct stat st {};
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    close(fd);
    return false;
  }
  m_fd = fd;
  m_size = static_cast<std::uint64_t>(st.st_size);
  return true;
}

bool FileReader::ReadAt(std::uint64_t offset, void* out, std::size_t count) const {
  if (m_fd < 0 || offset > m_size || count > m_size - offset) return false;
  auto* dest = static_cast<char*>(out);
  while (count > 0) {
    ssize_t got = pread(m_fd, dest, count, static_cast<off_t>(offset));
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) return false;
    dest += got;
    offset += static_cast<std::uint64_t>(got);
    count -= static_cast<std::size_t>(got);
  }
  return true;
}

}  // namespace velto::platform
