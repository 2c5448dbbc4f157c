// SPDX-License-Identifier: GPL-3.0-or-later
// The main window with 100,000 files on the Files tab and 20,000 folders on the Folders tab:
// each command a user gives on such a list, timed from the command to the window being idle
// and painted again, with the longest time the event loop went unanswered while it worked.
// bench/filelist_bench and bench/preview_bench time the same core work without the window.
//
// --files N (a multiple of 1,000; 1,000,000 for the large figures): only the work a user waits
// for on a list that long (adding, analysing, the preview, the real run, adding the renamed
// files back, Delete and Clear List, the undo), each with its longest stall, and the resident
// memory per entry after adding.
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
#include "filelist/listfacts.h"
#include "platform/fs.h"
#include "ui/dialogs/progress.h"
#include "ui/main/mainwindow.h"
#include "ui/main/methodpanel.h"
#include "ui/main/steprunner.h"
#include "ui/widgets/entrylistview.h"

#include "runanswerer.h"
#include "windowaccess.h"

namespace {

using velto::ui::TMain;

constexpr int kFolders = 100;
constexpr int kFilesPerFolder = 1000;
// What a user can bear: the window answers within this.
constexpr long long kStallGoalMs = 100;
constexpr int kFolderEntries = 20000;
// Of this run alone: benchmarks of other builds may run beside it.
const std::string kRoot = "/tmp/velto-window-bench-" + std::to_string(getpid());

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
  // The longest stall since the start or the last split; the meter goes on.
  qint64 Split() {
    const qint64 longest = std::max(m_longest, m_clock.restart());
    m_longest = 0;
    return longest;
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

// The same without the events after done(): the next stage's work stays in the next stage.
template <typename Done>
void WaitFor(Done done) {
  while (!done()) QApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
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

// Where the benchmark's files live: a private home, 100 folders of 1,000 files, 20,000 folders.
void UsePrivateHome() {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  std::filesystem::remove_all(kRoot);
  const std::string home = kRoot + "/home";
  velto::platform::MakeFolders(home + "/data");
  setenv("HOME", home.c_str(), 1);
  setenv("XDG_CONFIG_HOME", (home + "/.config").c_str(), 1);
  setenv("VELTO_DATA_DIR", (home + "/data").c_str(), 1);
}

std::vector<std::string> MakeFiles(int folders = kFolders) {
  std::vector<std::string> files;
  files.reserve(static_cast<std::size_t>(folders) * kFilesPerFolder);
  for (int d = 0; d < folders; ++d) {
    const std::string dir = kRoot + "/files/d" + std::to_string(d);
    velto::platform::MakeFolders(dir);
    for (int f = 0; f < kFilesPerFolder; ++f) {
      files.push_back(dir + "/photo " + std::to_string(f) + ".jpg");
      Touch(files.back());
    }
  }
  return files;
}

// 10 folders of 1,000 copies of one small photo with its EXIF facts; none when ImageMagick or
// exiftool is missing.
std::vector<std::string> MakePhotos() {
  const std::string folder = kRoot + "/photos";
  const std::string first = folder + "/first.jpg";
  velto::platform::MakeFolders(folder);
  const std::string make = "convert -size 640x480 gradient:red-blue '" + first +
                           "' && exiftool -q -overwrite_original "
                           "'-DateTimeOriginal=2024:07:15 14:30:05' -Make=Canon "
                           "'-Model=Canon EOS 5D' '" +
                           first + "' >/dev/null 2>&1";
  if (std::system(make.c_str()) != 0) return {};
  std::vector<std::string> photos;
  for (int d = 0; d < 10; ++d) {
    const std::string dir = folder + "/p" + std::to_string(d);
    velto::platform::MakeFolders(dir);
    for (int f = 0; f < kFilesPerFolder; ++f) {
      photos.push_back(dir + "/IMG_" + std::to_string(f) + ".jpg");
      std::filesystem::copy_file(first, photos.back());
    }
  }
  return photos;
}

std::vector<std::string> MakeFolders() {
  std::vector<std::string> folders;
  for (int d = 0; d < kFolderEntries; ++d) {
    folders.push_back(kRoot + "/folders/f" + std::to_string(d));
    velto::platform::MakeFolders(folders.back());
  }
  return folders;
}

// The list popup's item, enabled as the popup enables it.
QAction* PopupItem(const TMain& window, velto::ui::EntryListView* view, const char* action) {
  emit view->PopupRequested(QPoint(0, 0));
  velto::test::Child<QMenu>(window, "ListPopup")->hide();
  return velto::test::Action(window, action);
}

// The same adding and analysing without the window, for comparison: the analysis reads every
// fact, then only those of the window's first columns and pattern.
void TimeCoreAlone(const std::vector<std::string>& files,
                   const std::vector<velto::engine::ListColumn>& columns) {
  velto::engine::EntryList bare;
  bare.Columns = columns;
  QElapsedTimer clock;
  clock.start();
  velto::filelist::AddBatch batch(bare, files);
  while (batch.Step()) {
  }
  std::printf("%-44s %9.3f s\n", "core alone: add 100,000 files",
              static_cast<double>(clock.nsecsElapsed()) / 1e9);
  velto::filelist::AnalyseOptions shown;
  shown.Needs = velto::filelist::FactsOfColumns(columns);
  for (const auto& [what, options] :
       {std::pair{"core alone: analyse, every fact", velto::filelist::AnalyseOptions{}},
        std::pair{"core alone: analyse, the facts shown", shown}}) {
    clock.start();
    velto::filelist::AnalyseRun run(bare, options);
    while (run.Step()) {
    }
    std::printf("%-44s %9.3f s\n", what, static_cast<double>(clock.nsecsElapsed()) / 1e9);
  }
}

// One main window, the counts of what it reported, and each group of commands timed on it.
class WindowBench {
 public:
  WindowBench(std::vector<std::string> files, std::vector<std::string> folders)
      : m_files(std::move(files)), m_folders(std::move(folders)) {
    m_window.resize(1280, 900);
    m_window.show();
    Settle([] { return true; });
    std::printf("%-44s %9ld KiB\n", "resident at start", ResidentKiB());
    QObject::connect(&m_window, &TMain::BatchFinished, [this] { ++m_batches; });
    QObject::connect(&m_window, &TMain::PreviewFinished, [this] { ++m_previews; });
    QObject::connect(&m_window, &TMain::RunFinished, [this] { ++m_runs; });
    m_view = velto::test::View(m_window, velto::ui::kFilesTab);
  }

  const std::vector<std::string>& Files() const { return m_files; }
  const std::vector<velto::engine::ListColumn>& Columns() const {
    return velto::test::FilesList(m_window).Columns;
  }

  void AddFiles() {
    const int p = m_previews;
    const int b = m_batches;
    QElapsedTimer sinceAdding;
    qint64 filledAt = 0;
    const auto filled = QObject::connect(&m_window, &TMain::BatchFinished,
                                         [&] { filledAt = sinceAdding.elapsed(); });
    Time(
        "add 100,000 files (add, analyse, preview)",
        [&] {
          sinceAdding.start();
          velto::test::AddPaths(m_window, m_files);
        },
        [&] { return m_batches > b && m_previews > p && m_window.isEnabled(); });
    QObject::disconnect(filled);
    std::printf("%-44s %9.3f s\n", "  of which adding and analysing",
                static_cast<double>(filledAt) / 1e3);
    std::printf("%-44s %9ld KiB\n", "resident after adding", ResidentKiB());
  }

  void PreviewsAndMethods() {
    velto::ui::MethodPanel* methods = velto::test::Methods(m_window);
    TimePreview("preview (default pattern)", [&] { velto::test::Passes(m_window)->Start(true); });
    TimePreview("pattern edit: delay + preview",
                [&] { velto::test::PatternBox(m_window)->insert(QStringLiteral("x")); });
    TimePreview("switch to New Case",
                [&] { methods->SetMethod(velto::engine::MethodId::NewCase); });
    TimePreview("switch to Attributes",
                [&] { methods->SetMethod(velto::engine::MethodId::Attributes); });
    TimePreview("switch back to New Name",
                [&] { methods->SetMethod(velto::engine::MethodId::NewName); });
  }

  void Sorting() {
    TimePreview("header click: sort by name", [&] { emit m_view->header()->sectionClicked(0); });
    TimePreview("header click: sort by name again",
                [&] { emit m_view->header()->sectionClicked(0); });
  }

  void MovingAndDeleting() {
    std::vector<bool> block(m_files.size(), false);
    std::fill(block.begin() + 50000, block.begin() + 60000, true);
    std::vector<bool> alternate(m_files.size(), false);
    for (std::size_t row = 50000; row < 60000; row += 2) alternate[row] = true;
    Time(
        "select 10,000 in one block", [&] { m_view->SelectRows(block); }, [] { return true; });
    m_view->setFocus();
    TimePreview("Ctrl+Up on 10,000 in one block",
                [&] { Key(m_view, Qt::Key_Up, Qt::ControlModifier); });
    TimePreview("Ctrl+Up again on the moved 10,000",
                [&] { Key(m_view, Qt::Key_Up, Qt::ControlModifier); });
    m_view->clearSelection();
    Time(
        "select 5,000 every other row", [&] { m_view->SelectRows(alternate); },
        [] { return true; });
    TimePreview("Ctrl+Up on 5,000 every other row",
                [&] { Key(m_view, Qt::Key_Up, Qt::ControlModifier); });
    m_view->SelectRows(alternate);
    TimePreview("Delete of 5,000 every other row", [&] { Key(m_view, Qt::Key_Delete); });
    m_view->SelectRows(std::vector<bool>(velto::test::FilesList(m_window).Entries.size(), false));
  }

  void RefreshAndClear() {
    const int p = m_previews;
    const int b = m_batches;
    Time(
        "Refresh (analyse again, preview)", [&] { PopupItem("Refresh")->trigger(); },
        [&] { return m_batches >= b && m_previews > p && m_window.isEnabled(); });
    TimePreview("Clear List", [&] { PopupItem("PopupClearList")->trigger(); });
    std::printf("%-44s %9ld KiB\n", "resident after clearing", ResidentKiB());
  }

  void RunAndUndo() {
    const int p = m_previews;
    const int b = m_batches;
    Time(
        "add 100,000 files again", [&] { velto::test::AddPaths(m_window, m_files); },
        [&] { return m_batches > b && m_previews > p && m_window.isEnabled(); });
    std::printf("%-44s %9ld KiB\n", "resident after adding again", ResidentKiB());

    velto::test::PatternBox(m_window)->setText(QStringLiteral("r<Name>.<Ext>"));
    const int q = m_previews;
    Settle([&] { return m_previews > q; });
    TimeRun("real run of 100,000 renames", "StartRenaming");
    const int c = m_batches;
    Time(
        "close progress, add renamed files back", [] { CloseProgress(1); },
        [&] {
          return m_batches > c && m_window.isEnabled() && velto::test::Progress() == nullptr;
        });
    TimeRun("undo of 100,000 renames", "Undo");
    CloseProgress(0);
    Settle([&] { return velto::test::Progress() == nullptr && m_window.isEnabled(); });
    std::printf("%-44s %9ld KiB\n", "resident after run and undo", ResidentKiB());
  }

  // Photos on the Files tab, first with the default columns and pattern, which use none of
  // their facts, then with a column and a pattern that use them.
  void PhotoFolder() {
    const std::vector<std::string> photos = MakePhotos();
    if (photos.empty()) {
      std::printf("photo folder: skipped, ImageMagick or exiftool is missing\n");
      return;
    }
    const int p = m_previews;
    const int b = m_batches;
    Time(
        "photo folder: add 10,000 photos", [&] { velto::test::AddPaths(m_window, photos); },
        [&] { return m_batches > b && m_previews > p && m_window.isEnabled(); });
    const int q = m_previews;
    Time(
        "photo folder: show the EXIF Camera column", [&] { ShowColumn("EXIF Camera"); },
        [&] { return m_previews > q && m_window.isEnabled(); });
    TimePreview("photo folder: pattern <EXIF Year>_<IMG Width>", [&] {
      velto::test::PatternBox(m_window)->setText(QStringLiteral("<EXIF Year>_<IMG Width>"));
    });
    TimePreview("Clear List", [&] { PopupItem("PopupClearList")->trigger(); });
  }

  void FoldersTab() {
    velto::test::SetActiveTab(m_window, velto::ui::kFoldersTab);
    const int p = m_previews;
    const int b = m_batches;
    Time(
        "Folders tab: add 20,000 folders", [&] { velto::test::AddPaths(m_window, m_folders); },
        [&] { return m_batches > b && m_previews > p && m_window.isEnabled(); });
    TimePreview("Folders tab: preview", [&] { velto::test::Passes(m_window)->Start(true); });
  }

 private:
  // Times a command that ends in a preview.
  template <typename Command>
  void TimePreview(const char* what, Command command) {
    const int p = m_previews;
    Time(what, command, [&] { return m_previews > p; });
  }

  void TimeRun(const char* what, const char* action) {
    const int r = m_runs;
    Time(
        what, [&] { velto::test::Action(m_window, action)->trigger(); },
        [&] { return m_runs > r; });
  }

  // The header popup's item of that caption, chosen as a user would.
  void ShowColumn(const char* caption) {
    QTimer::singleShot(0, &m_window, [caption] {
      auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      if (popup == nullptr) return;
      for (QAction* action : popup->actions()) {
        if (action->text() != QLatin1String(caption)) continue;
        popup->setActiveAction(action);
        Key(popup, Qt::Key_Return);
        return;
      }
      popup->close();
    });
    emit m_view->header()->customContextMenuRequested(QPoint(5, 5));
  }

  QAction* PopupItem(const char* action) { return ::PopupItem(m_window, m_view, action); }

  static void CloseProgress(int addFilesChoice) {
    velto::ui::TProgress& progress = *velto::test::Progress();
    velto::test::Child<QComboBox>(progress, "AddFiles")->setCurrentIndex(addFilesChoice);
    velto::test::Button(progress, "OkButton")->click();
  }

  std::vector<std::string> m_files;
  std::vector<std::string> m_folders;
  TMain m_window;
  velto::ui::EntryListView* m_view = nullptr;
  int m_batches = 0;
  int m_previews = 0;
  int m_runs = 0;
};

// The large list: one phase after another on one window, each timed from its command to its end,
// with the longest stall of each stage.
class LargeBench {
 public:
  explicit LargeBench(std::vector<std::string> files) : m_files(std::move(files)) {
    m_window.resize(1280, 900);
    m_window.show();
    Settle([] { return true; });
    m_startKiB = ResidentKiB();
    QObject::connect(&m_window, &TMain::BatchFinished, [this] { ++m_batches; });
    QObject::connect(&m_window, &TMain::PreviewFinished, [this] { ++m_previews; });
    QObject::connect(&m_window, &TMain::RunFinished, [this] { ++m_runs; });
    std::printf("%-44s %9ld KiB\n", "resident at start", m_startKiB);
    std::printf("%-44s %9s     %-20s (goal: under %lld ms)\n", "", "time", "longest stall",
                kStallGoalMs);
  }

  void AddAnalysePreview() {
    const int p = m_previews;
    // The batch as a user's command hands it over, made before the clock starts.
    std::vector<std::string> batch = m_files;
    Phases phases;
    phases.Begin();
    phases.EndOn(&m_window, &TMain::BatchFinished, "analyse");
    phases.EndOn(&m_window, &TMain::PreviewFinished, "preview after adding");
    velto::test::AddPaths(m_window, std::move(batch));
    phases.WatchAdding(m_window);
    WaitFor([&] { return m_previews > p && m_window.isEnabled(); });
    const long resident = ResidentKiB();
    std::printf("%-44s %9ld KiB, %ld bytes per entry\n", "resident after adding", resident,
                (resident - m_startKiB) * 1024 / static_cast<long>(m_files.size()));
  }

  void Preview() {
    const int p = m_previews;
    Phases phases;
    phases.Begin();
    phases.EndOn(&m_window, &TMain::PreviewFinished, "preview (default pattern)");
    velto::test::Passes(m_window)->Start(true);
    WaitFor([&] { return m_previews > p; });
  }

  void RunAndUndo() {
    velto::test::PatternBox(m_window)->setText(QStringLiteral("r<Name>.<Ext>"));
    const int q = m_previews;
    WaitFor([&] { return m_previews > q; });
    Phases phases;
    const int r = m_runs;
    phases.Begin();
    phases.EndOn(&m_window, &TMain::RunFinished, "real run");
    velto::test::Action(m_window, "StartRenaming")->trigger();
    WaitFor([&] { return m_runs > r; });
    AddRenamedBack(phases);
    DeleteAndClear(phases);

    const int u = m_runs;
    phases.Begin();
    phases.EndOn(&m_window, &TMain::BatchFinished, "undo: analyse");
    phases.EndOn(&m_window, &TMain::RunFinished, "undo: run");
    velto::test::Action(m_window, "Undo")->trigger();
    // A long journal is read on a thread of its own before the adding starts.
    WaitFor([&] { return Adding(m_window) || m_runs > u; });
    phases.End("undo: read the journal");
    phases.WatchAdding(m_window, "undo: add");
    WaitFor([&] { return m_runs > u; });
    CloseProgress(0);
    WaitFor([&] { return velto::test::Progress() == nullptr && m_window.isEnabled(); });
    phases.End("undo: close progress");
    std::printf("%-44s %9ld KiB\n", "resident after run and undo", ResidentKiB());
  }

 private:
  // Consecutive stages of one command: each line gives the stage's own time and stall, ended
  // by the signal that ends the stage.
  class Phases {
   public:
    void Begin() {
      m_clock.start();
      m_stalls.Start();
    }
    template <typename Signal>
    void EndOn(const TMain* window, Signal signal, const char* stage) {
      QObject::connect(
          window, signal, &m_stalls, [this, stage] { End(stage); }, Qt::SingleShotConnection);
    }
    // The adding ends when the batch's step worker does; the analysis follows.
    void WatchAdding(const TMain& window, const char* stage = "add") {
      for (auto* worker :
           window.findChildren<velto::ui::StepRunner*>(QStringLiteral("TAddThread"))) {
        if (!worker->Active()) continue;
        QObject::connect(
            worker, &velto::ui::StepRunner::Ended, &m_stalls, [this, stage] { End(stage); },
            Qt::SingleShotConnection);
        return;
      }
    }
    void End(const char* stage) {
      const qint64 longest = m_stalls.Split();
      const double seconds = static_cast<double>(m_clock.nsecsElapsed()) / 1e9;
      m_clock.start();
      std::printf("%-44s %9.3f s   longest stall %6lld ms%s\n", stage, seconds,
                  static_cast<long long>(longest), longest > kStallGoalMs ? "  (over)" : "");
      std::fflush(stdout);
    }

   private:
    StallMeter m_stalls;
    QElapsedTimer m_clock;
  };

  static bool Adding(const TMain& window) {
    for (const auto* worker : window.findChildren<velto::ui::StepRunner*>()) {
      const QString name = worker->objectName();
      if ((name == QLatin1String("TAddThread") || name == QLatin1String("TAnalyzeThread")) &&
          worker->Active())
        return true;
    }
    return false;
  }

  static void CloseProgress(int addFilesChoice) {
    velto::ui::TProgress& progress = *velto::test::Progress();
    velto::test::Child<QComboBox>(progress, "AddFiles")->setCurrentIndex(addFilesChoice);
    velto::test::Button(progress, "OkButton")->click();
  }

  // "Add files:" with the renamed files: the window hands them to a batch as it closes.
  void AddRenamedBack(Phases& phases) {
    const int p = m_previews;
    phases.EndOn(&m_window, &TMain::BatchFinished, "add back: analyse");
    phases.EndOn(&m_window, &TMain::PreviewFinished, "add back: preview");
    CloseProgress(1);
    phases.End("close progress, renamed files chosen");
    phases.WatchAdding(m_window, "add back: add");
    WaitFor([&] {
      return m_previews > p && m_window.isEnabled() && velto::test::Progress() == nullptr;
    });
  }

  // Half of the list deleted as one block, then the other half cleared: the entries go and the
  // window answers while they are freed.
  void DeleteAndClear(Phases& phases) {
    velto::ui::EntryListView* view = velto::test::View(m_window, velto::ui::kFilesTab);
    const std::size_t count = velto::test::FilesList(m_window).Entries.size();
    std::vector<bool> block(count, false);
    std::fill(block.begin() + static_cast<std::ptrdiff_t>(count / 4),
              block.begin() + static_cast<std::ptrdiff_t>(count / 4 + count / 2), true);
    view->SelectRows(block);
    view->setFocus();
    const int p = m_previews;
    phases.Begin();
    Key(view, Qt::Key_Delete);
    WaitFor([&] { return m_previews > p; });
    phases.End("Delete of half the list in one block");
    const int q = m_previews;
    phases.Begin();
    PopupItem(m_window, view, "PopupClearList")->trigger();
    WaitFor([&] { return m_previews > q; });
    phases.End("Clear List of the other half");
  }

  std::vector<std::string> m_files;
  TMain m_window;
  long m_startKiB = 0;
  int m_batches = 0;
  int m_previews = 0;
  int m_runs = 0;
};

// How many files, from --files; 0 for the default set.
int FilesAsked(int argc, char** argv) {
  for (int i = 1; i + 1 < argc; ++i) {
    if (std::string(argv[i]) == "--files") return std::atoi(argv[i + 1]);
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  UsePrivateHome();
  const int filesAsked = FilesAsked(argc, argv);
  QApplication app(argc, argv);
  if (filesAsked > 0) {
    std::printf("%d files in folders of %d under %s\n", filesAsked, kFilesPerFolder, kRoot.c_str());
    std::vector<std::string> files = MakeFiles(std::max(1, filesAsked / kFilesPerFolder));
    velto::test::RunAnswerer answerer;
    LargeBench bench(std::move(files));
    bench.AddAnalysePreview();
    bench.Preview();
    bench.RunAndUndo();
    std::filesystem::remove_all(kRoot);
    std::quick_exit(0);
  }
  std::vector<std::string> files = MakeFiles();

  velto::test::RunAnswerer answerer;
  WindowBench bench(std::move(files), MakeFolders());
  TimeCoreAlone(bench.Files(), bench.Columns());
  bench.AddFiles();
  bench.PreviewsAndMethods();
  bench.Sorting();
  bench.MovingAndDeleting();
  bench.RefreshAndClear();
  bench.RunAndUndo();
  bench.PhotoFolder();
  bench.FoldersTab();
  std::filesystem::remove_all(kRoot);
  std::quick_exit(0);
}
