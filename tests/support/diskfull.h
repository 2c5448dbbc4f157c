// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// DiskFull: while it lives, every write of file content by this process fails (the file-size
// limit is set to nothing), as on a full disk; reading, creating empty files and renaming still
// work. Unlike permissions, the limit holds for root too.
#include <sys/resource.h>

namespace velto::test {

class DiskFull {
 public:
  DiskFull();
  ~DiskFull();
  DiskFull(const DiskFull&) = delete;
  DiskFull& operator=(const DiskFull&) = delete;

 private:
  rlimit m_saved{};
  void (*m_savedHandler)(int) = nullptr;
};

}  // namespace velto::test
