// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One run at a time over a data folder's journals: a run holds an exclusive lock (flock) on
// journal.lock in the data folder from before its first rename until its journal is saved,
// and writes who it is into the file, so that a second run can say whom it waits for. The lock
// goes with the process, however it ends.
#include <chrono>
#include <string>

namespace velto::platform {

class JournalLock {
 public:
  JournalLock() = default;
  ~JournalLock();
  JournalLock(const JournalLock&) = delete;
  JournalLock& operator=(const JournalLock&) = delete;

  // Takes the lock on the file at path, trying for up to wait; who: the words that name this
  // run to the others ("velto-cli rename"). 0, or the errno of the failure: EWOULDBLOCK while
  // another run holds it, and Holder() then names that run.
  int Acquire(const std::string& path, std::chrono::milliseconds wait, const std::string& who);
  void Release();
  bool Held() const { return m_fd >= 0; }
  // "velto-cli rename (process 1234)", or empty when the holder did not say.
  const std::string& Holder() const { return m_holder; }

 private:
  int m_fd = -1;
  std::string m_holder;
};

// journal.lock in the data folder.
std::string JournalLockPath();

}  // namespace velto::platform
