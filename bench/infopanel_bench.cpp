// SPDX-License-Identifier: GPL-3.0-or-later
// The file info panel showing a 6000x4000 JPEG, a 1600x1200 PNG and a 1600x1200 PSD, against a
// plain full decode of the same file (Qt's reader; ImageMagick for the PSD, which Qt cannot
// read). The panel decodes at the size it shows, so it should cost a fraction of the decode,
// and on a worker, so the window's event loop should never wait long for it (the longest gap).
// Then the arrow key held down through 1,000 photos in the main window: the panel should load
// once, after the last move, and a move should cost what it costs with the panel hidden.
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QImageReader>
#include <QKeyEvent>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "filelist/analysis.h"
#include "pictures/magickdecoder.h"
#include "ui/main/mainwindow.h"
#include "ui/widgets/fileinfopanel.h"
#include "uitestsupport.h"
#include "windowaccess.h"

namespace {

const std::string kRoot = "/tmp/velto-infopanel-bench";
constexpr int kRuns = 9;

double MedianMs(const std::function<void()>& work) {
  std::vector<double> times;
  for (int i = 0; i < kRuns; ++i) {
    QElapsedTimer timer;
    timer.start();
    work();
    times.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
  }
  std::sort(times.begin(), times.end());
  return times[times.size() / 2];
}

// Shows the entry and runs the event loop until the panel shows it whole, noting the longest
// time the loop went without turning, the showing itself included.
void ShowWhole(velto::ui::FileInfoPanel& panel, const velto::engine::FileEntry& entry,
               double& longestGap) {
  bool whole = false;
  const QMetaObject::Connection shown =
      QObject::connect(&panel, &velto::ui::FileInfoPanel::EntryShown, [&whole] { whole = true; });
  QElapsedTimer gap;
  gap.start();
  panel.ShowFileInfo(&entry);
  while (!whole) {
    QApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    longestGap = std::max(longestGap, static_cast<double>(gap.nsecsElapsed()) / 1e6);
    gap.restart();
  }
  QObject::disconnect(shown);
}

bool Make(const std::string& name, const std::string& arguments) {
  std::string command = "test -s " + kRoot + "/" + name + " || convert-im6.q16 " + arguments + " " +
                        kRoot + "/" + name;
  return std::system(command.c_str()) == 0;
}

// X's key repeat at 30 characters a second, a common desktop setting.
constexpr int kRepeatMs = 33;
constexpr int kPhotos = 1000;

void Wait(int ms) {
  QEventLoop loop;
  QTimer::singleShot(ms, &loop, &QEventLoop::quit);
  loop.exec();
}

struct HeldKey {
  int Loads = 0;
  double MoveMs = 0;       // handling all the moves, the waits between them left out
  double LongestMove = 0;  // the slowest single move
  double SettleMs = 0;     // from the last move to the panel showing the photo
};

// Down from the first photo to the last, one move per repeat of the held key.
HeldKey HoldDown(velto::ui::TMain& window, bool panelShown) {
  auto* panel = velto::test::Child<velto::ui::FileInfoPanel>(window, "FileInfoPanel");
  panel->setVisible(panelShown);
  velto::ui::EntryListView* view = velto::test::View(window, velto::ui::kFilesTab);
  std::vector<bool> first(kPhotos, false);
  first[0] = true;
  view->SelectRows(first);
  view->SetCurrentRow(0);
  view->setFocus();
  Wait(300);
  HeldKey held;
  const QMetaObject::Connection counting =
      QObject::connect(panel, &velto::ui::FileInfoPanel::EntryShown, [&held] { ++held.Loads; });
  for (int i = 1; i < kPhotos; ++i) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier, QString(), true);
    QElapsedTimer move;
    move.start();
    QApplication::sendEvent(view, &press);
    const double ms = static_cast<double>(move.nsecsElapsed()) / 1e6;
    held.MoveMs += ms;
    held.LongestMove = std::max(held.LongestMove, ms);
    Wait(kRepeatMs);
  }
  QKeyEvent release(QEvent::KeyRelease, Qt::Key_Down, Qt::NoModifier);
  QApplication::sendEvent(view, &release);
  QElapsedTimer settle;
  settle.start();
  if (panelShown) {
    while (held.Loads == 0 && settle.elapsed() < 2000) QApplication::processEvents();
    // The last move was one repeat before the key went up.
    held.SettleMs = static_cast<double>(settle.nsecsElapsed()) / 1e6 + kRepeatMs;
  }
  Wait(500);
  QObject::disconnect(counting);
  return held;
}

void HeldArrowKey() {
  const std::string folder = kRoot + "/photos";
  std::system(("mkdir -p " + folder).c_str());
  if (!Make("photos/0000.jpg", "-size 1600x1200 plasma:fractal -quality 90")) return;
  std::vector<std::string> paths;
  for (int i = 0; i < kPhotos; ++i) {
    char name[16];
    std::snprintf(name, sizeof name, "/%04d.jpg", i);
    paths.push_back(folder + name);
    if (i > 0)
      std::system(
          ("test -e " + paths.back() + " || ln " + paths.front() + " " + paths.back()).c_str());
  }
  velto::test::PrivateHome home;
  velto::test::MessageBoxAnswerer answerer(QMessageBox::Ok);
  velto::ui::TMain window(paths);
  bool added = false;
  QObject::connect(&window, &velto::ui::TMain::BatchFinished, [&added] { added = true; });
  window.resize(1000, 720);
  window.show();
  while (!added) QApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
  std::printf("\nthe Down key held through %d photos, one move each %d ms:\n", kPhotos, kRepeatMs);
  std::printf("%-14s %6s %14s %16s %18s\n", "panel", "loads", "moves (ms)", "slowest move (ms)",
              "last move to shown (ms)");
  for (const bool shown : {true, false}) {
    const HeldKey held = HoldDown(window, shown);
    std::printf("%-14s %6d %14.1f %16.2f", shown ? "shown" : "hidden (floor)", held.Loads,
                held.MoveMs, held.LongestMove);
    if (shown)
      std::printf(" %18.1f\n", held.SettleMs);
    else
      std::printf(" %18s\n", "-");
  }
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  std::system(("mkdir -p " + kRoot).c_str());
  const std::string noise = "-seed 1 +noise Random -blur 0x2";
  if (!Make("camera.jpg", "-size 6000x4000 plasma:fractal " + noise + " -quality 90") ||
      !Make("screen.png", "-size 1600x1200 plasma:fractal") ||
      !Make("layers.psd", "-size 1600x1200 plasma:fractal -size 400x300 xc:red")) {
    std::fprintf(stderr, "infopanel_bench: convert-im6.q16 could not make the pictures\n");
    return 1;
  }
  velto::ui::FileInfoPanel panel;
  panel.resize(300, 420);
  panel.show();
  QApplication::processEvents();
  std::printf("%-12s %14s %16s %8s %17s\n", "picture", "panel (ms)", "full decode (ms)", "ratio",
              "longest gap (ms)");
  for (const char* name : {"camera.jpg", "screen.png", "layers.psd"}) {
    velto::engine::EntryList list;
    list.Entries.push_back(velto::engine::MakeEntry(kRoot + "/" + name, true, 0));
    velto::filelist::AnalyseList(list, {});
    const velto::engine::FileEntry& entry = list.Entries.front();
    double longestGap = 0;
    double shown = MedianMs([&] { ShowWhole(panel, entry, longestGap); });
    double decoded = MedianMs([&] {
      if (entry.Ext() == "psd") {
        velto::pictures::DecodeWithMagick(entry.FullPath, entry.Ext(), 1 << 20, 1 << 20);
      } else {
        QImageReader(QString::fromStdString(entry.FullPath)).read();
      }
    });
    std::printf("%-12s %14.1f %16.1f %8.2f %17.1f%s\n", name, shown, decoded, shown / decoded,
                longestGap, entry.Ext() == "psd" ? "  (ImageMagick)" : "  (QImageReader)");
  }
  HeldArrowKey();
  return 0;
}
