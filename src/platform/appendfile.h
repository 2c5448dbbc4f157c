#pragma once
// A file that grows by appending, for records that must survive the process: each Append is
// handed to the kernel at once, so a killed or crashed program loses none of it, and it
// reaches the disk itself in batches (after kSyncEvery appends or kSyncAfter since the last
// sync, whichever comes first), so that a power cut loses at most the last batch.
#include <chrono>
#include <cstddef>
#include <string>
#include <string_view>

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
  // Syncs what is not on the disk yet and closes the file.
  int Close();

 private:
  int Sync();

  int m_fd = -1;
  int m_error = 0;
  std::size_t m_unsynced = 0;
  std::chrono::steady_clock::time_point m_lastSync;
};

}  // namespace velto::platform
