// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/diskfull.h"

#include <csignal>

namespace velto::test {

DiskFull::DiskFull() {
  // Past the limit the kernel sends SIGXFSZ, which would end the test; ignored, the write fails
  // with EFBIG instead.
  m_savedHandler = std::signal(SIGXFSZ, SIG_IGN);
  getrlimit(RLIMIT_FSIZE, &m_saved);
  rlimit none = m_saved;
  none.rlim_cur = 0;
  setrlimit(RLIMIT_FSIZE, &none);
}

DiskFull::~DiskFull() {
  setrlimit(RLIMIT_FSIZE, &m_saved);
  std::signal(SIGXFSZ, m_savedHandler);
}

}  // namespace velto::test
