// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A file that grows by appending, for records that must survive the process: each Append is
// in the kernel's page cache when it returns (the file is mapped, space for it reserved ahead
// as zeros written in chunks), so a killed or crashed program loses none of it, and it reaches the
// disk itself in batches (after kSyncEvery appends or kSyncAfter since the last sync, whichever
// comes first), so that a power cut loses at most the last batch. The syncs run on a thread of
// their own: appending costs a copy into memory and never waits for the disk. The file holds zero
// bytes after the appended ones, up to the end of the space reserved, so its readers stop at
// the first zero where a record would start.
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

namespace velto::platform {

class AppendFile {
 public:
  static constexpr std::size_t kSyncEvery = 256;
  static constexpr std::chrono::milliseconds kSyncAfter{50};
  // The room reserved grows from the first chunk's size, doubling, up to the largest.
  static constexpr std::size_t kFirstChunk = 16 * 1024;
  static constexpr std::size_t kLargestChunk = 1024 * 1024;

  AppendFile() = default;
  ~AppendFile();
  AppendFile(const AppendFile&) = delete;
  AppendFile& operator=(const AppendFile&) = delete;

  // Creates the file anew, removing what was at the path (a link itself, not what it leads
  // to); 0 or the errno of the refusal.
  int Create(const std::string& path);
  bool IsOpen() const { return m_fd >= 0; }
  // 0 or the errno of the write that failed (no room for the bytes); then none of the bytes is
  // in the file, which holds exactly what came before them, and a shorter append may still
  // fit. records: how many of the records that the syncs count the bytes hold (0 for bytes that
  // need no sync of their own).
  int Append(std::string_view bytes, std::size_t records = 1);
  // Syncs what is not on the disk yet and closes the file; 0 or the first errno of a write or
  // a sync.
  int Close();
  // Closes the file without syncing it and removes it.
  void Discard();

 private:
  static std::size_t ChunkSize(std::size_t chunk);
  // Writes zeros up to at least end, a chunk at a time.
  int Allocate(std::size_t end);
  // Maps the chunk after the last one mapped, which Allocate has written already.
  int MapNext();
  // Stops the syncs and unmaps the file; the descriptor stays open.
  void StopSyncs();
  void Unmap();
  void SyncLoop();

  int m_fd = -1;
  std::string m_path;
  struct Chunk {
    char* Bytes;
    std::size_t Size;
  };
  // Only the chunk being filled is mapped: the full ones are in the page cache, where the syncs
  // reach them through the descriptor, and mappings kept of them would hold the whole record
  // of a long run in the process's memory.
  Chunk m_chunk{nullptr, 0};
  std::size_t m_chunkCount = 0;
  std::size_t m_reserved = 0;   // the bytes of all chunks mapped so far
  std::size_t m_allocated = 0;  // the bytes written as zeros, a chunk at a time
  std::size_t m_allocatedChunks = 0;
  std::size_t m_used = 0;
  int m_writeError = 0;
  std::size_t m_unsynced = 0;
  std::chrono::steady_clock::time_point m_lastSync;
  std::thread m_syncer;
  std::mutex m_mutex;
  std::condition_variable m_wake;
  bool m_syncDue = false;
  bool m_closing = false;
  int m_syncError = 0;
};

}  // namespace velto::platform
