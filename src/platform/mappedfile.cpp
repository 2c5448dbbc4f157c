// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/mappedfile.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace velto::platform {

MappedFile::~MappedFile() {
  Close();
}

void MappedFile::Close() {
  if (m_data != nullptr) munmap(const_cast<std::uint8_t*>(m_data), m_size);
  m_data = nullptr;
  m_size = 0;
}

bool MappedFile::Open(const std::string& path) {
  Close();
  // O_NONBLOCK so that opening a FIFO does not wait for a writer; it is refused below.
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) return false;
  struct stat st {};
  void* data = MAP_FAILED;
  if (fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0) {
    data = mmap(nullptr, static_cast<std::size_t>(st.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
  }
  close(fd);
  if (data == MAP_FAILED) return false;
  m_data = static_cast<const std::uint8_t*>(data);
  m_size = static_cast<std::size_t>(st.st_size);
  return true;
}

}  // namespace velto::platform
