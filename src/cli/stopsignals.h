// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Ctrl+C, a closed terminal or a plain kill during a real run: instead of ending the process
// between two renames, with the renames done and no journal to undo them, the signal asks the
// run to stop before its next rename. The run then writes the journal of what it did.
#include <atomic>

namespace velto::cli {

class StopOnSignals {
 public:
  StopOnSignals();  // catches SIGINT, SIGTERM and SIGHUP until destroyed
  ~StopOnSignals();
  StopOnSignals(const StopOnSignals&) = delete;
  StopOnSignals& operator=(const StopOnSignals&) = delete;

  const std::atomic<bool>* Flag() const;
  // The signal that asked for the stop, or 0.
  int Signal() const;
};

}  // namespace velto::cli
