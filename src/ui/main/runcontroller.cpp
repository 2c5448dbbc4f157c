// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main/runcontroller.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <limits>
#include <memory>
#include <optional>

#include "filelist/adding.h"
#include "journal/runrecord.h"
#include "journal/undojournal.h"
#include "platform/journallock.h"
#include "settings/dialogsettings.h"
#include "ui/dialogs/errorbox.h"
#include "ui/dialogs/prerenaming.h"
#include "ui/dialogs/progress.h"
#include "ui/dialogs/questions.h"
#include "ui/main/batchrunner.h"
#include "ui/main/busywindow.h"
#include "ui/main/listcontroller.h"
#include "ui/main/methodpanel.h"
#include "ui/main/passcontext.h"
#include "ui/main/passscheduler.h"
#include "ui/main/steprunner.h"
#include "ui/main/windowpasses.h"
#include "ui/support/coretexts.h"
#include "ui/support/keepabove.h"
#include "ui/support/settingsstores.h"

namespace velto::ui {

namespace {

// The choice is a convenience: a store the system refuses leaves the next window with the
// choice stored before. It is written as the progress window closes, off this thread.
void StoreAddFilesChoice(int choice) {
  EditSettingsElsewhere(
      [choice](settings::IniDocument& ini) { settings::WriteProgressAddFiles(ini, choice); });
}

// Whether a list of that kind would take at least one of the paths: an existing file for the
// Files list, an existing folder for the Folders list.
bool SomePathFits(bool fileList, const std::vector<std::string>& paths) {
  engine::EntryList probe;
  probe.IsFileList = fileList;
  for (const std::string& path : paths) {
    if (filelist::AddOnePath(probe, path)) return true;
  }
  return false;
}

// The rows an undo leaves alone, before it starts: each was checked against the facts of its
// run and found wanting, so the user learns which names will not come back and why.
QString NotUndoneText(const journal::UndoInput& input) {
  constexpr int kShown = 10;
  QString rows;
  int failed = 0;
  for (const journal::SkippedRow& row : input.Skipped) {
    if (row.Why == journal::RowCheck::AlreadyBack) continue;
    if (++failed <= kShown) {
      rows += QStringLiteral("\n%1: %2")
                  .arg(QString::fromStdString(row.NewPath),
                       UndoCheckText(journal::RowCheckText(row.Why)));
    }
  }
  if (failed > kShown) rows += QObject::tr("\n... and %1 more").arg(failed - kShown);
  QString text = QObject::tr("Error\n\n");
  if (failed > 0) {
    text += QObject::tr(
                "These entries of the last renaming cannot be undone and are left as "
                "they are (%1):")
                .arg(failed) +
            rows;
  }
  if (!input.Unchecked.empty()) {
    text += QObject::tr("\n\nThe entries could not be checked against the renaming (%1).")
                .arg(QString::fromStdString(input.Unchecked));
  }
  if (!input.RecordDamage.empty()) {
    text += QObject::tr(
                "\n\nThe renaming did not get to its end and its record is damaged (%1); "
                "the renames its intact parts hold are undone.")
                .arg(QString::fromStdString(input.RecordDamage));
  }
  return text;
}

QString UndoNotHereText(bool fileList, const std::vector<std::string>& paths) {
  if (SomePathFits(!fileList, paths)) {
    return fileList ? QObject::tr(
                          "The last renaming was done on the Folders list.\n\nSwitch to "
                          "the Folders tab to undo it.")
                    : QObject::tr(
                          "The last renaming was done on the Files list.\n\nSwitch to "
                          "the Files tab to undo it.");
  }
  return QObject::tr(
      "None of the entries of the last renaming can be found any more.\n\nThe "
      "undo information is kept.");
}

// reported counts the entries the run has reported.
engine::RunStepCallback ProgressSteps(TProgress* progress, std::size_t& reported) {
  return [progress, &reported](const engine::RunStep& step) {
    ++reported;
    progress->Step(step.Remaining, step.ErrorCount);
  };
}

// Entries per step of a run, at first: a few milliseconds of renaming, after which the slice
// may end. The steps then take as many entries as fit in about kStepNs at the pace of the step
// before, doubling at the most, so that a run renaming several folders at once has steps that
// span several folders. A step that reported no entry (the pairing of an undo's names) says
// nothing of the pace of renaming.
constexpr std::size_t kEntriesPerStep = 64;
constexpr std::size_t kLargestStep = 8192;
constexpr qint64 kStepNs = 10'000'000;

// A journal this short (a few thousand renames) is read at once.
constexpr qint64 kJournalReadAtOnce = 1 << 20;

}  // namespace

// What a real run holds from its first step until its end has been done.
struct RunController::Going {
  Going(ListController& runList, TProgress* runProgress, engine::RenameSettings settings,
        bool attributes)
      : list(runList),
        progress(runProgress),
        options(std::move(settings)),
        attributeRun(attributes) {}

  ListController& list;
  QPointer<TProgress> progress;
  const engine::RenameSettings options;
  const bool attributeRun;
  // The journal's names of an undo run.
  std::optional<engine::UndoRows> undoNames;
  // The folders the undone run made.
  std::vector<std::string> undoFolders;
  std::size_t reported = 0;
  std::unique_ptr<engine::RealPass> pass;
  engine::RunReport report;
  // Held from before the first rename until the journal is saved.
  std::unique_ptr<platform::JournalLock> lock;

  bool Step(std::size_t count) { return pass->Step(count); }
  bool TimedStep() {
    QElapsedTimer took;
    took.start();
    const std::size_t before = reported;
    const bool more = Step(stepSize);
    const qint64 ns = std::max<qint64>(took.nsecsElapsed(), 1);
    if (const std::size_t entries = reported - before; entries > 0) {
      const double fit =
          static_cast<double>(entries) * static_cast<double>(kStepNs) / static_cast<double>(ns);
      stepSize = std::clamp(static_cast<std::size_t>(fit), kEntriesPerStep,
                            std::min(kLargestStep, 2 * stepSize));
    }
    return more;
  }
  std::size_t stepSize = kEntriesPerStep;

  // After the last step: the journal saved and everything the run held freed, a million
  // entries and the journal's rows at the most; the report stays.
  void End() {
    report = pass->Finish();
    pass.reset();
    undoNames.reset();
    lock.reset();
  }
};

RunController::RunController(QWidget& window, PassContext& passes, MethodPanel& methods,
                             PassScheduler& scheduler, BatchRunner& batches, BusyWindow& busy,
                             ActiveList active, QObject* parent)
    : QObject(parent),
      m_window(window),
      m_passes(passes),
      m_methods(methods),
      m_scheduler(scheduler),
      m_batches(batches),
      m_busy(busy),
      m_active(std::move(active)) {
  setObjectName(QStringLiteral("RunController"));
}

RunController::~RunController() {
  StopRun();
}

bool RunController::Running() const {
  return m_going != nullptr;
}

void RunController::StartRenaming() {
  TPreRenaming summary(m_methods.Options(), m_active().List().Entries.size(), m_passes.ErrorCount,
                       &m_window);
  if (summary.exec() == QDialog::Accepted) m_scheduler.Start(false);
}

void RunController::RunReal(bool attributes) {
  // One run at a time over the data folder's journals, velto-cli's included.
  auto lock = std::make_unique<platform::JournalLock>();
  if (lock->Acquire(platform::JournalLockPath(), std::chrono::milliseconds(0), "velto") != 0) {
    m_passes.UndoNames.reset();
    const QString holder = QString::fromStdString(lock->Holder());
    ShowErrorBox(&m_window,
                 tr("Error\n\nAnother run%1 is using the undo information. Nothing was "
                    "renamed; try again once it has finished.")
                     .arg(holder.isEmpty() ? QString() : QStringLiteral(", %1,").arg(holder)));
    Finished();
    return;
  }
  TProgress* progress = OpenProgress(attributes);
  // The attribute method takes no chains, and the journal's names only come to an undo run.
  engine::RenameSettings options =
      attributes ? m_methods.Options() : m_passes.PassSettings(m_methods.Options());
  m_going = std::make_unique<Going>(m_active(), progress, std::move(options), attributes);
  Going& going = *m_going;
  going.undoNames = std::move(m_passes.UndoNames);
  m_passes.UndoNames.reset();
  going.undoFolders = std::move(m_passes.UndoFolders);
  m_passes.UndoFolders.clear();
  going.lock = std::move(lock);
  m_stop = false;
  going.pass =
      BeginRealRun(going.list.List(),
                   engine::PassInput{.Settings = going.options,
                                     .Texts = *m_passes.Errors,
                                     .TestOnly = false,
                                     .UndoNames = going.undoNames ? &*going.undoNames : nullptr,
                                     .UndoFolders = going.undoNames ? &going.undoFolders : nullptr},
                   attributes, ProgressSteps(progress, going.reported), &m_stop);
  StartSteps();
}

TProgress* RunController::OpenProgress(bool attributes) {
  m_busy.Disable();
  m_progress =
      new TProgress(attributes ? TProgress::RunKind::Attributes : TProgress::RunKind::Rename,
                    settings::ReadProgressAddFiles(SettledSettings().Load()), &m_window);
  connect(m_progress, &TProgress::AddFilesChosen, this, &StoreAddFilesChoice);
  TProgress* window = m_progress;
  connect(window, &TProgress::AddPathsRequested, this,
          [this, window] { m_batches.Add(window->TakeAddPaths()); });
  connect(window, &TProgress::Closed, this, &RunController::ProgressClosed);
  // The window is not the main window's child (it must stay usable while the main window is
  // disabled), so it goes when the main window goes, keeping its "Add files:" choice.
  connect(&m_window, &QObject::destroyed, window, [window] {
    if (window->Done()) StoreAddFilesChoice(window->AddFilesChoice());
    delete window;
  });
  KeepAbove(*m_progress, m_window);
  m_progress->show();
  m_progress->raise();
  m_progress->Begin(m_active().List().Entries.size());
  return m_progress;
}

void RunController::ProgressClosed() {
  // Paths handed back are being added: the batch enables the window when its analysis ends.
  if (!m_batches.Busy()) m_busy.Enable();
}

void RunController::StartSteps() {
  if (m_stepper) m_stepper->deleteLater();
  m_stepper = new StepRunner(StepRunner::Steps([this] { return m_going->TimedStep(); }), this);
  connect(m_stepper, &StepRunner::Ended, this, &RunController::StepsDone);
  m_stepper->Start();
}

void RunController::StepsDone() {
  // The run has emptied the list (unless it was refused); the view must not ask for its rows.
  m_going->list.ShowRows();
  Going* going = m_going.get();
  m_ender = QThread::create([going] { going->End(); });
  connect(m_ender, &QThread::finished, this, &RunController::Ended);
  m_ender->start();
}

void RunController::Ended() {
  if (m_ender == nullptr) return;
  m_ender->wait();
  delete m_ender;
  m_ender = nullptr;
  const std::unique_ptr<Going> going = std::move(m_going);
  const bool rename = !going->attributeRun;
  m_passes.ErrorCount = going->report.ErrorCount;
  const bool refused = going->report.Refused;
  const QString refusedReason = QString::fromStdString(going->report.RefusedReason);
  const bool notSaved = going->report.Journal == engine::JournalOutcome::NotSaved;
  const QString journalError = QString::fromStdString(going->report.JournalError);
  TProgress* progress = going->progress;
  if (progress != nullptr) {
    progress->Finish(std::move(going->report));
    if (rename && refused) {
      ShowErrorBox(progress, tr("Error\n\nNothing was renamed: %1.").arg(refusedReason));
    } else if (rename && notSaved) {
      ShowErrorBox(progress,
                   tr("Error\n\nThe undo information could not be saved: %1.").arg(journalError));
    }
  }
  Finished();
}

void RunController::StopRun() {
  // A journal's reading cannot be cut short; it takes well under a second for a million rows.
  if (m_reader != nullptr) EndReading();
  if (!m_going) return;
  m_stop = true;
  if (m_stepper) {
    m_stepper->disconnect(this);
    m_stepper->Retire();
  }
  if (m_ender != nullptr) {
    m_ender->wait();
    delete m_ender;
    m_ender = nullptr;
  } else {
    // Nothing more is renamed; the rest of the entries are only counted as left.
    while (m_going->Step(std::numeric_limits<std::size_t>::max())) {
    }
    m_going->list.ShowRows();
    m_going->End();
  }
  m_going.reset();
}

void RunController::Finished() {
  m_scheduler.UpdateUndoEnabled();
  emit RunFinished();
  m_scheduler.RealRunEnded();
}

void RunController::Undo() {
  if (!AskUndo(&m_window)) return;
  const std::string path = journal::UndoFilePath();
  if (QFileInfo(QString::fromStdString(path)).size() < kJournalReadAtOnce) {
    UndoFrom(journal::PlanUndo(path, true));
    return;
  }
  // The journal of a long run is read on a thread of its own, the window disabled meanwhile.
  m_busy.Disable();
  auto read = std::make_shared<journal::UndoPlan>();
  m_reader = QThread::create([read, path] { *read = journal::PlanUndo(path, true); });
  connect(m_reader, &QThread::finished, this, [this, read] {
    // The window was closed during the reading: the undo does not take place.
    if (m_reader == nullptr) return;
    EndReading();
    m_busy.Enable();
    UndoFrom(std::move(*read));
  });
  m_reader->start();
}

void RunController::EndReading() {
  m_reader->wait();
  delete m_reader;
  m_reader = nullptr;
}

void RunController::UndoFrom(journal::UndoPlan plan) {
  const journal::UndoInput& input = plan.Input;
  switch (plan.Outcome) {
    case journal::UndoOutcome::NoJournal:
      ShowErrorBox(&m_window, tr("Error\n\nNo undo information found."));
      return;
    case journal::UndoOutcome::Damaged:
      ShowErrorBox(&m_window, tr("Error\n\nThe undo information cannot be read: %1")
                                  .arg(QString::fromStdString(input.LoadError)));
      return;
    default:
      break;
  }
  if (input.SomeRowFailed() || !input.Unchecked.empty() || !input.RecordDamage.empty())
    ShowErrorBox(&m_window, NotUndoneText(input));
  if (plan.Outcome == journal::UndoOutcome::Ready) Replay(std::move(plan.Input));
}

bool RunController::OfferInterruptedRun() {
  const std::optional<journal::UndoJournal> interrupted =
      journal::RecoverInterruptedRun(journal::UndoFilePath());
  if (!interrupted || interrupted->RowCount() == 0) return false;
  if (!AskUndoInterruptedRun(&m_window, interrupted->RowCount())) return false;
  journal::UndoPlan plan = journal::PlanUndo(journal::UndoFilePath(), true);
  if (plan.Outcome != journal::UndoOutcome::Ready) {
    UndoFrom(std::move(plan));
    return false;
  }
  // Once the window's start-up is over; the journal is read now, so a start-up preview of the
  // Attributes method, which discards the file, takes nothing from the undo.
  QTimer::singleShot(0, this,
                     [this, offered = std::make_shared<journal::UndoPlan>(std::move(plan))] {
                       UndoFrom(std::move(*offered));
                     });
  return true;
}

void RunController::Replay(journal::UndoInput input) {
  ListController& list = m_active();
  // Emptying the list for a run that cannot take place would lose the list and, through the
  // empty run, the journal.
  if (!SomePathFits(list.List().IsFileList, input.PathsToAdd)) {
    ShowUndoNotHere(&m_window, UndoNotHereText(list.List().IsFileList, input.PathsToAdd));
    return;
  }
  list.Empty();
  list.ShowRows();
  m_passes.UndoNames = std::move(input.UndoNames);
  m_passes.UndoNeedsChains = input.NeedsChains;
  m_passes.UndoFolders = std::move(input.FoldersMade);
  m_undoPending = true;
  m_batches.Add(std::move(input.PathsToAdd));
}

void RunController::ContinueUndo() {
  if (!m_undoPending) return;
  m_undoPending = false;
  // Previews requested by the adding must not run after the undo run: an attribute preview
  // would discard the journal the run is about to write.
  m_scheduler.RetirePending();
  if (m_active().List().Entries.empty()) {
    // Nothing of the run could be found again: the journal stays for a later try.
    m_passes.UndoNames.reset();
    return;
  }
  m_scheduler.QueueUndoRun();
}

}  // namespace velto::ui
