#pragma once
// A file that grows by appending, for records that must survive the process: each Append is
// handed to the kernel at once, so a killed or crashed program loses none of it, and it
// reaches the disk itself in batches (after kSyncEvery appends or kSyncAfter since the last
// sync, whichever comes first), so that a power cut loses at most the last batch. The syncs
// run on a thread of their own: the appending never waits for the disk.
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

  AppendFile() = default;
  ~AppendFile();
  AppendFile(const AppendFile&) = delete;
  AppendFile& operator=(const AppendFile&) = delete;

  // Creates the file, or empties it; 0 or the errno of the refusal.
  int Create(const std::string& path);
  bool IsOpen() const { return m_fd >= 0; }
  // 0 or the errno of the first write that failed; after a failure nothing more is written,
  // so the file holds exactly what came before it.
  int Append(std::string_view bytes);
  // Syncs what is not on the disk yet and closes the file; 0 or the first errno of a write or
  // a sync.
  int Close();

 private:
  void SyncLoop();

  int m_fd = -1;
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
