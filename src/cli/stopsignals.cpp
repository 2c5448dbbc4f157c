// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/stopsignals.h"

#include <csignal>

namespace velto::cli {
namespace {

constexpr int kSignals[] = {SIGINT, SIGTERM, SIGHUP};

std::atomic<bool> g_stop{false};
volatile std::sig_atomic_t g_signal = 0;
struct sigaction g_previous[3];

void AskToStop(int signal) {
  g_signal = signal;
  g_stop.store(true);
}

}  // namespace

StopOnSignals::StopOnSignals() {
  static_assert(std::atomic<bool>::is_always_lock_free, "the flag is set in a signal handler");
  g_stop.store(false);
  g_signal = 0;
  struct sigaction action {};
  action.sa_handler = AskToStop;
  action.sa_flags = SA_RESTART;  // the output written meanwhile carries on
  sigemptyset(&action.sa_mask);
  for (int i = 0; i < 3; ++i) sigaction(kSignals[i], &action, &g_previous[i]);
}

StopOnSignals::~StopOnSignals() {
  for (int i = 0; i < 3; ++i) sigaction(kSignals[i], &g_previous[i], nullptr);
}

const std::atomic<bool>* StopOnSignals::Flag() const {
  return &g_stop;
}

int StopOnSignals::Signal() const {
  return g_signal;
}

}  // namespace velto::cli
