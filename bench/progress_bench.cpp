// SPDX-License-Identifier: GPL-3.0-or-later
// A real rename run over 100,000 files with the progress window counting along, next to the same
// run without a window, and the cost the window would add if it repainted after every entry.
#include <fcntl.h>
#include <unistd.h>

#include <QApplication>
#include <QElapsedTimer>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "filelist/adding.h"
#include "journal/renamerun.h"
#include "platform/fs.h"
#include "ui/dialogs/progress.h"

namespace {

constexpr int kFolders = 100;
constexpr int kFilesPerFolder = 1000;
constexpr int kRepaintSample = 2000;
const std::string kRoot = "/tmp/velto-progress-bench";

double Seconds(std::chrono::steady_clock::time_point since) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

void FillList(velto::engine::EntryList& list, const char* prefix) {
  for (int d = 0; d < kFolders; ++d) {
    for (int f = 0; f < kFilesPerFolder; ++f) {
      velto::filelist::AddOnePath(
          list, kRoot + "/d" + std::to_string(d) + "/" + prefix + std::to_string(f) + ".txt");
    }
  }
}

double Run(const char* fromPrefix, const char* pattern, velto::ui::TProgress* window) {
  const velto::engine::ErrorTexts texts;
  velto::engine::RenameSettings settings;
  settings.Pattern = pattern;
  velto::engine::EntryList list;
  FillList(list, fromPrefix);
  const auto start = std::chrono::steady_clock::now();
  if (window != nullptr) window->Begin(list.Entries.size());
  const auto result = velto::journal::RunRealRenamePass(
      list, {.Settings = settings, .Texts = texts}, kRoot + "/undo.dat",
      [window](const velto::engine::RunStep& step) {
        if (window != nullptr) window->Step(step.Remaining, step.ErrorCount);
      });
  if (window != nullptr) window->Finish(result);
  const double seconds = Seconds(start);
  if (result.ErrorCount != 0) std::printf("  %d errors\n", result.ErrorCount);
  return seconds;
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  setenv("VELTO_DATA_DIR", kRoot.c_str(), 1);
  QApplication app(argc, argv);
  std::filesystem::remove_all(kRoot);
  for (int d = 0; d < kFolders; ++d) {
    velto::platform::MakeFolders(kRoot + "/d" + std::to_string(d));
    for (int f = 0; f < kFilesPerFolder; ++f) {
      const std::string path = kRoot + "/d" + std::to_string(d) + "/f" + std::to_string(f) + ".txt";
      const int fd = open(path.c_str(), O_CREAT | O_WRONLY | O_CLOEXEC, 0644);
      if (fd >= 0) close(fd);
    }
  }

  const double bare = Run("f", "g<Name>.<Ext>", nullptr);
  auto* window = new velto::ui::TProgress(velto::ui::TProgress::RunKind::Rename, 0, nullptr);
  window->show();
  QApplication::processEvents();
  const double withWindow = Run("gf", "h<Name>.<Ext>", window);
  const int repaints = window->Repaints();

  // What drawing after every entry would cost: a sample of forced repaints, scaled up.
  QElapsedTimer clock;
  clock.start();
  for (int i = 0; i < kRepaintSample; ++i) window->repaint();
  const double perRepaint = static_cast<double>(clock.nsecsElapsed()) / 1e9 / kRepaintSample;
  delete window;

  const int total = kFolders * kFilesPerFolder;
  std::printf("files:                              %d\n", total);
  std::printf("real run without a window:          %.3f s\n", bare);
  std::printf("real run with the progress window:  %.3f s (%d repaints)\n", withWindow, repaints);
  std::printf("one repaint of the window:          %.3f ms\n", perRepaint * 1000);
  std::printf("a repaint after every entry would add %.1f s\n", perRepaint * total);
  std::filesystem::remove_all(kRoot);
  return 0;
}
