// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/appendfile.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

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
  m_used = 0;
  m_reserved = 0;
  m_allocated = 0;
  m_allocatedChunks = 0;
  // Always a new file, never through a link: whoever can write the folder must not be able to
  // point the record at another file. Read and write: a shared mapping of a file needs both.
  if (unlink(path.c_str()) != 0 && errno != ENOENT) return errno;
  m_fd = open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
  if (m_fd < 0) return errno;
  m_path = path;
  m_lastSync = std::chrono::steady_clock::now();
  m_syncer = std::thread([this] { SyncLoop(); });
  return 0;
}

int AppendFile::Append(std::string_view bytes, std::size_t records) {
  if (m_fd < 0) return EBADF;
  if (m_writeError != 0) return m_writeError;
  // The room for the whole append first: on a full disk nothing of it reaches the file, which
  // ends where the last whole append ended, and a shorter append may still fit.
  if (const int err = Allocate(m_used + bytes.size())) return err;
  while (!bytes.empty()) {
    if (m_used == m_reserved) {
      if (const int err = MapNext()) {
        // Part of the bytes may be in the file: it ends there for its readers.
        m_writeError = err;
        return err;
      }
    }
    const std::size_t offset = m_used - (m_reserved - m_chunk.Size);
    const std::size_t n = std::min(bytes.size(), m_chunk.Size - offset);
    std::memcpy(m_chunk.Bytes + offset, bytes.data(), n);
    m_used += n;
    bytes.remove_prefix(n);
  }
  if (records == 0) return 0;
  m_unsynced += records;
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

std::size_t AppendFile::ChunkSize(std::size_t chunk) {
  return std::min(kLargestChunk, kFirstChunk << std::min<std::size_t>(chunk, 16));
}

// The room is written as zeros before it is mapped: a write into a mapped hole on a full disk
// would end the program with SIGBUS instead of failing, and blocks that hold data already let
// a sync write the appended bytes alone, without committing the file system's journal as
// reserved but unwritten blocks would.
int AppendFile::Allocate(std::size_t end) {
  static const std::string zeros(kLargestChunk, '\0');
  while (m_allocated < end) {
    const std::size_t size = ChunkSize(m_allocatedChunks);
    std::size_t done = 0;
    while (done < size) {
      const ssize_t n =
          pwrite(m_fd, zeros.data(), size - done, static_cast<off_t>(m_allocated + done));
      if (n < 0) {
        if (errno == EINTR) continue;
        return errno;
      }
      done += static_cast<std::size_t>(n);
    }
    m_allocated += size;
    ++m_allocatedChunks;
  }
  return 0;
}

int AppendFile::MapNext() {
  const std::size_t size = ChunkSize(m_chunkCount);
  void* bytes =
      mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_SHARED, m_fd, static_cast<off_t>(m_reserved));
  if (bytes == MAP_FAILED) return errno;
  Unmap();
  m_chunk = {static_cast<char*>(bytes), size};
  ++m_chunkCount;
  m_reserved += size;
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

void AppendFile::StopSyncs() {
  {
    const std::lock_guard lock(m_mutex);
    m_closing = true;
  }
  m_wake.notify_one();
  m_syncer.join();
  Unmap();
  m_chunkCount = 0;
}

void AppendFile::Unmap() {
  if (m_chunk.Bytes != nullptr) munmap(m_chunk.Bytes, m_chunk.Size);
  m_chunk = {nullptr, 0};
}

int AppendFile::Close() {
  if (m_fd < 0) return m_writeError;
  StopSyncs();
  if (fdatasync(m_fd) != 0 && m_syncError == 0) m_syncError = errno;
  if (close(m_fd) != 0 && m_syncError == 0) m_syncError = errno;
  m_fd = -1;
  return m_writeError != 0 ? m_writeError : m_syncError;
}

void AppendFile::Discard() {
  if (m_fd < 0) return;
  StopSyncs();
  close(m_fd);
  m_fd = -1;
  unlink(m_path.c_str());
}

}  // namespace velto::platform
