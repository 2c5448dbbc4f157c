// SPDX-License-Identifier: GPL-3.0-or-later
// The settings file at the moments the window touches it most: the first start (default column
// layouts and widths), a whole start-up read, and the exit write (main window, methods, both
// column layouts). Every group is loaded from the file and every group written replaces it, so
// these figures are what the user waits for.
#include <chrono>
#include <cstdio>
#include <string>

#include "platform/fs.h"
#include "settings/columns.h"
#include "settings/generalsettings.h"
#include "settings/mainwindowsettings.h"
#include "settings/methodsettings.h"

namespace {

using namespace velto::settings;

double Milliseconds(std::chrono::steady_clock::time_point since) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - since)
      .count();
}

}  // namespace

int main() {
  const std::string folder = "/tmp/velto-settings-bench";
  velto::platform::MakeFolders(folder);
  const std::string path = folder + "/settings.ini";
  constexpr int kRounds = 5;
  double first = 0;
  double start = 0;
  double exit = 0;
  for (int round = 0; round < kRounds; ++round) {
    velto::platform::DeleteFile(path);
    IniStore ini(path);
    auto t = std::chrono::steady_clock::now();
    ini.Edit(PrepareColumnSections);
    first += Milliseconds(t);

    // Each group is read from the file as it is then, as the window's start reads them.
    t = std::chrono::steady_clock::now();
    const MainWindowSettings window = ReadMainWindowSettings(ini.Load());
    const MethodSettings methods = ReadMethodSettings(ini.Load());
    const GeneralSettings general = ReadGeneralSettings(ini.Load(), true);
    const ColumnLayout files = ApplyColumnLayout(ini.Load(), true);
    const ColumnLayout folders = ApplyColumnLayout(ini.Load(), false);
    start += Milliseconds(t);

    t = std::chrono::steady_clock::now();
    ini.Edit([&](IniDocument& doc) { WriteMainWindowSettings(doc, window, general.FileInfoShow); });
    ini.Edit([&](IniDocument& doc) { WriteMethodSettings(doc, methods); });
    ini.Edit([&](IniDocument& doc) { SaveColumnLayout(doc, true, files); });
    ini.Edit([&](IniDocument& doc) { SaveColumnLayout(doc, false, folders); });
    exit += Milliseconds(t);
  }
  std::printf("first start, column defaults: %8.2f ms\n", first / kRounds);
  std::printf("start-up reads:               %8.2f ms\n", start / kRounds);
  std::printf("exit writes:                  %8.2f ms\n", exit / kRounds);
  std::printf("file size after exit:         %8zu bytes\n",
              velto::platform::ReadFile(path).value_or("").size());
  velto::platform::DeleteFile(path);
  return 0;
}
