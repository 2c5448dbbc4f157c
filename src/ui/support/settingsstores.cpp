// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/support/settingsstores.h"

#include <future>
#include <system_error>
#include <utility>

#include "settings/settingsfile.h"

namespace velto::ui {

namespace {

// The last store sent elsewhere. Each one waits for the one before it, so they land in the
// order they were sent; the program's end waits for the last one.
std::future<void>& LastStore() {
  static std::future<void> last;
  return last;
}

void StoreNow(settings::IniStore store, const std::function<void(settings::IniDocument&)>& change) {
  try {
    store.Edit(change);
  } catch (const settings::WriteError&) {
    // Only conveniences come here: the next window does without this one.
  }
}

}  // namespace

settings::IniStore SettledSettings() {
  if (const std::future<void>& last = LastStore(); last.valid()) last.wait();
  return settings::OpenSettings();
}

void EditSettingsElsewhere(std::function<void(settings::IniDocument&)> change) {
  std::future<void>& last = LastStore();
  const settings::IniStore store = settings::OpenSettings();
  try {
    last = std::async(std::launch::async, [before = std::move(last), store, change] {
      if (before.valid()) before.wait();
      StoreNow(store, change);
    });
  } catch (const std::system_error&) {
    // No thread to be had: the store is made here, after the one before it, which the failed
    // start has waited for.
    StoreNow(store, change);
  }
}

}  // namespace velto::ui
