#include "ui/support/settingsstores.h"

#include <future>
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

}  // namespace

settings::IniStore SettledSettings() {
  if (const std::future<void>& last = LastStore(); last.valid()) last.wait();
  return settings::OpenSettings();
}

void EditSettingsElsewhere(std::function<void(settings::IniDocument&)> change) {
  std::future<void>& last = LastStore();
  last = std::async(std::launch::async, [before = std::move(last), store = settings::OpenSettings(),
                                         change = std::move(change)]() mutable {
    if (before.valid()) before.wait();
    try {
      store.Edit(change);
    } catch (const settings::WriteError&) {
      // Only conveniences come here: the next window does without this one.
    }
  });
}

}  // namespace velto::ui
