// The file info panel showing a 6000x4000 JPEG, a 1600x1200 PNG and a 1600x1200 PSD, against a
// plain full decode of the same file (Qt's reader; ImageMagick for the PSD, which Qt cannot
// read). The panel decodes at the size it shows, so it should cost a fraction of the decode.
#include <QApplication>
#include <QElapsedTimer>
#include <QImageReader>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "filelist/analysis.h"
#include "preview/magickdecoder.h"
#include "ui/widgets/fileinfopanel.h"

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

bool Make(const std::string& name, const std::string& arguments) {
  std::string command = "test -s " + kRoot + "/" + name + " || convert-im6.q16 " + arguments + " " +
                        kRoot + "/" + name;
  return std::system(command.c_str()) == 0;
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
  std::printf("%-12s %14s %16s %8s\n", "picture", "panel (ms)", "full decode (ms)", "ratio");
  for (const char* name : {"camera.jpg", "screen.png", "layers.psd"}) {
    velto::engine::EntryList list;
    list.Entries.push_back(velto::engine::MakeEntry(kRoot + "/" + name, true, 0));
    velto::filelist::AnalyseList(list, {});
    const velto::engine::FileEntry& entry = list.Entries.front();
    double shown = MedianMs([&] {
      panel.ShowFileInfo(&entry);
      QApplication::processEvents();
    });
    double decoded = MedianMs([&] {
      if (entry.Ext == "psd") {
        velto::preview::DecodeWithMagick(entry.FullPath, entry.Ext, 1 << 20, 1 << 20);
      } else {
        QImageReader(QString::fromStdString(entry.FullPath)).read();
      }
    });
    std::printf("%-12s %14.1f %16.1f %8.2f%s\n", name, shown, decoded, shown / decoded,
                entry.Ext == "psd" ? "  (ImageMagick)" : "  (QImageReader)");
  }
  return 0;
}
