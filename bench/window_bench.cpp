// The main window with 100,000 files on the Files tab and 20,000 folders on the Folders tab:
// each command a user gives on such a list, timed from the command to the window being idle
// and painted again, with the longest time the event loop went unanswered while it worked.
// bench/filelist_bench and bench/preview_bench time the same core work without the window.
#include <fcntl.h>
#include <unistd.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "filelist/adding.h"
#include "filelist/analysis.h"
#include "platform/fs.h"
#include "ui/dialogs/progress.h"
#include "ui/entrylistview.h"
#include "ui/mainwindow.h"
#include "ui/methodpanel.h"

#include "runanswerer.h"

namespace {

using velto::ui::TMain;

constexpr int kFolders = 100;
constexpr int kFilesPerFolder = 1000;
constexpr int kFolderEntries = 20000;
const std::string kRoot = "/tmp/velto-window-bench";

// The longest gap between two ticks of a 5 ms timer: how long the window went unanswered.
class StallMeter : public QObject {
 public:
  StallMeter() {
    m_timer.setInterval(5);
    connect(&m_timer, &QTimer::timeout, this,
            [this] { m_longest = std::max(m_longest, m_clock.restart()); });
  }
  void Start() {
    m_longest = 0;
    m_clock.start();
    m_timer.start();
  }
  qint64 Stop() {
    m_timer.stop();
    return std::max(m_longest, m_clock.elapsed());
  }

 private:
  QTimer m_timer;
  QElapsedTimer m_clock;
  qint64 m_longest = 0;
};

long ResidentKiB() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0;
  long resident = 0;
  statm >> pages >> resident;
  return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// Lets the window handle everything the command queued, paints included, until done() holds
// and nothing is left to do.
template <typename Done>
void Settle(Done done) {
  while (!done()) QApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
  for (int i = 0; i < 3; ++i) QApplication::processEvents();
}

template <typename Command, typename Done>
void Time(const char* what, Command command, Done done) {
  StallMeter stalls;
  QElapsedTimer clock;
  clock.start();
  stalls.Start();
  command();
  Settle(done);
  const qint64 longest = stalls.Stop();
  std::printf("%-44s %9.3f s   longest stall %6lld ms\n", what,
              static_cast<double>(clock.nsecsElapsed()) / 1e9, static_cast<long long>(longest));
  std::fflush(stdout);
}

void Touch(const std::string& path) {
  const int fd = open(path.c_str(), O_CREAT | O_WRONLY | O_CLOEXEC, 0644);
  if (fd >= 0) close(fd);
}

void Key(QWidget* target, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QKeyEvent press(QEvent::KeyPress, key, modifiers);
  QApplication::sendEvent(target, &press);
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  std::filesystem::remove_all(kRoot);
  const std::string home = kRoot + "/home";
  velto::platform::MakeFolders(home + "/data");
  setenv("HOME", home.c_str(), 1);
  setenv("XDG_CONFIG_HOME", (home + "/.config").c_str(), 1);
  setenv("VELTO_DATA_DIR", (home + "/data").c_str(), 1);
  QApplication app(argc, argv);

  std::vector<std::string> files;
  for (int d = 0; d < kFolders; ++d) {
    const std::string dir = kRoot + "/files/d" + std::to_string(d);
    velto::platform::MakeFolders(dir);
    for (int f = 0; f < kFilesPerFolder; ++f) {
      files.push_back(dir + "/photo " + std::to_string(f) + ".jpg");
      Touch(files.back());
    }
  }
  std::vector<std::string> folders;
  for (int d = 0; d < kFolderEntries; ++d) {
    folders.push_back(kRoot + "/folders/f" + std::to_string(d));
    velto::platform::MakeFolders(folders.back());
  }

  velto::test::RunAnswerer answerer;
  TMain window;
  window.resize(1280, 900);
  window.show();
  Settle([] { return true; });
  std::printf("%-44s %9ld KiB\n", "resident at start", ResidentKiB());

  int batches = 0;
  int previews = 0;
  int runs = 0;
  QObject::connect(&window, &TMain::BatchFinished, [&] { ++batches; });
  QObject::connect(&window, &TMain::PreviewFinished, [&] { ++previews; });
  QObject::connect(&window, &TMain::RunFinished, [&] { ++runs; });
  auto previewed = [&](int before) { return [&, before] { return previews > before; }; };

  velto::ui::EntryListView* view = window.View(velto::ui::kFilesTab);
  auto popupItem = [&](int item) {
    emit view->PopupRequested(QPoint(0, 0));
    window.ListPopup()->hide();
    return window.ListPopup()->actions()[item];
  };

  {
    // The same adding and analysing without the window, for comparison.
    velto::engine::EntryList bare;
    bare.Columns = window.FilesList().Columns;
    QElapsedTimer clock;
    clock.start();
    velto::filelist::AddBatch batch(bare, files);
    while (batch.Step()) {
    }
    velto::filelist::AnalyseRun run(bare, velto::filelist::AnalyseOptions{});
    while (run.Step()) {
    }
    std::printf("%-44s %9.3f s\n", "core alone: add and analyse 100,000 files",
                static_cast<double>(clock.nsecsElapsed()) / 1e9);
  }
  int p = previews;
  int b = batches;
  QElapsedTimer sinceAdding;
  qint64 filledAt = 0;
  const auto filled =
      QObject::connect(&window, &TMain::BatchFinished, [&] { filledAt = sinceAdding.elapsed(); });
  Time(
      "add 100,000 files (add, analyse, preview)",
      [&] {
        sinceAdding.start();
        window.AddPathBatch(files);
      },
      [&] { return batches > b && previews > p && window.isEnabled(); });
  QObject::disconnect(filled);
  std::printf("%-44s %9.3f s\n", "  of which adding and analysing",
              static_cast<double>(filledAt) / 1e3);
  std::printf("%-44s %9ld KiB\n", "resident after adding", ResidentKiB());

  p = previews;
  Time(
      "preview (default pattern)", [&] { window.StartPass(true); }, previewed(p));

  p = previews;
  Time(
      "pattern edit: delay + preview",
      [&] { window.Methods()->PatternBox()->insert(QStringLiteral("x")); }, previewed(p));

  p = previews;
  Time(
      "switch to New Case", [&] { window.Methods()->SetMethod(1); }, previewed(p));
  p = previews;
  Time(
      "switch to Attributes", [&] { window.Methods()->SetMethod(6); }, previewed(p));
  p = previews;
  Time(
      "switch back to New Name", [&] { window.Methods()->SetMethod(0); }, previewed(p));

  p = previews;
  Time(
      "header click: sort by name", [&] { emit view->header()->sectionClicked(0); }, previewed(p));
  p = previews;
  Time(
      "header click: sort by name again", [&] { emit view->header()->sectionClicked(0); },
      previewed(p));

  std::vector<bool> block(files.size(), false);
  std::fill(block.begin() + 50000, block.begin() + 60000, true);
  std::vector<bool> alternate(files.size(), false);
  for (std::size_t row = 50000; row < 60000; row += 2) alternate[row] = true;
  Time(
      "select 10,000 in one block", [&] { view->SelectRows(block); }, [] { return true; });
  view->setFocus();
  p = previews;
  Time(
      "Ctrl+Up on 10,000 in one block", [&] { Key(view, Qt::Key_Up, Qt::ControlModifier); },
      previewed(p));
  p = previews;
  Time(
      "Ctrl+Up again on the moved 10,000", [&] { Key(view, Qt::Key_Up, Qt::ControlModifier); },
      previewed(p));
  view->clearSelection();
  Time(
      "select 5,000 every other row", [&] { view->SelectRows(alternate); }, [] { return true; });
  p = previews;
  Time(
      "Ctrl+Up on 5,000 every other row", [&] { Key(view, Qt::Key_Up, Qt::ControlModifier); },
      previewed(p));
  view->SelectRows(alternate);
  p = previews;
  Time(
      "Delete of 5,000 every other row", [&] { Key(view, Qt::Key_Delete); }, previewed(p));
  view->SelectRows(std::vector<bool>(window.FilesList().Entries.size(), false));

  p = previews;
  b = batches;
  Time(
      "Refresh (analyse again, preview)", [&] { popupItem(10)->trigger(); },
      [&] { return batches >= b && previews > p && window.isEnabled(); });

  p = previews;
  Time(
      "Clear List", [&] { popupItem(8)->trigger(); }, previewed(p));
  std::printf("%-44s %9ld KiB\n", "resident after clearing", ResidentKiB());

  p = previews;
  b = batches;
  Time(
      "add 100,000 files again", [&] { window.AddPathBatch(files); },
      [&] { return batches > b && previews > p && window.isEnabled(); });
  std::printf("%-44s %9ld KiB\n", "resident after adding again", ResidentKiB());

  window.Methods()->PatternBox()->setText(QStringLiteral("r<Name>.<Ext>"));
  p = previews;
  Settle(previewed(p));
  int r = runs;
  Time(
      "real run of 100,000 renames", [&] { window.StartRenamingAction()->trigger(); },
      [&] { return runs > r; });
  b = batches;
  Time(
      "close progress, add renamed files back",
      [&] {
        window.Progress()->SetAddFilesChoice(1);
        window.Progress()->OkButton()->click();
      },
      [&] { return batches > b && window.isEnabled() && window.Progress() == nullptr; });
  r = runs;
  Time(
      "undo of 100,000 renames", [&] { window.UndoAction()->trigger(); }, [&] { return runs > r; });
  window.Progress()->SetAddFilesChoice(0);
  window.Progress()->OkButton()->click();
  Settle([&] { return window.Progress() == nullptr && window.isEnabled(); });
  std::printf("%-44s %9ld KiB\n", "resident after run and undo", ResidentKiB());

  window.SetActiveTab(velto::ui::kFoldersTab);
  p = previews;
  b = batches;
  Time(
      "Folders tab: add 20,000 folders", [&] { window.AddPathBatch(folders); },
      [&] { return batches > b && previews > p && window.isEnabled(); });
  p = previews;
  Time(
      "Folders tab: preview", [&] { window.StartPass(true); }, previewed(p));

  answerer.deleteLater();
  std::filesystem::remove_all(kRoot);
  std::quick_exit(0);
}
