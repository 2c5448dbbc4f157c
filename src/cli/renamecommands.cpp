// SPDX-License-Identifier: GPL-3.0-or-later
// velto-cli rename and undo: real runs on disk. Each entry's line is printed as the run gets to
// it; each run's journal goes to velto-cli's history in the data folder (runslot.h), so undo
// reverses the last run, or an earlier one, whatever the window did meanwhile (and a second
// undo repeats the run the first one undid).
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "cli/attribcommand.h"
#include "cli/namecommandline.h"
#include "cli/previewcommand.h"
#include "cli/processend.h"
#include "cli/renamecommands.h"
#include "cli/runslot.h"
#include "cli/stopsignals.h"
#include "engine/runtexts.h"
#include "filelist/adding.h"
#include "journal/runfacts.h"
#include "journal/runrecord.h"
#include "journal/undojournal.h"
#include "journal/undorun.h"
#include "platform/fs.h"
#include "platform/paths.h"

namespace velto::cli {
namespace {

const char kRenameUsage[] =
    "Usage: velto-cli rename [--folders] [--paths-from FILE] [method options] [--json] "
    "[--no-undo] [PATH...]\n"
    "\n"
    "Renames every entry that passes the checks, in list order, as the window's Start\n"
    "Renaming does. A rename never replaces an existing file or folder. Prints one line per\n"
    "entry: the code and its text (101 when the rename itself failed, followed by the\n"
    "system's reason in brackets: \"101 Unknown Error (Permission denied)\"), a tab, the new name, "
    "a\n"
    "tab, the entry's full path; then \"Renamed Files: N\" and \"Total Errors: M\" on standard\n"
    "error. The renames are kept in velto-cli's history in the data folder (velto-cli\n"
    "history), and each is on record there before it happens, so that a run killed halfway\n"
    "can be undone too. A run whose record cannot be written renames nothing, and one whose\n"
    "record stops taking renames (a full disk) stops before the next rename; --no-undo runs\n"
    "it without a journal. A run that renames nothing adds nothing to the history. While one\n"
    "run renames, another over the same data folder waits a few seconds, then gives up.\n"
    "With --resolve-chains the lines come in the order the entries settle, chains first to\n"
    "last.\n"
    "A command line that names no method (--method, or an option only one method has) and no\n"
    "--pattern is refused, with the method that the saved settings would give, unless\n"
    "--use-settings is given: with fresh settings that is New Name with \"Prefix_<IncNr:1>\".\n"
    "  --use-settings        run with the saved method and options\n"
    "  --no-undo             keep no undo journal\n"
    "  -n, --dry-run         rename nothing: do what velto-cli preview does\n"
    "Exit status: 0 when every entry has code 100, 111 or 112 (renamed) and the journal, the\n"
    "report and the .hidden lists were written; 1 when an entry failed (with --strict, a\n"
    "warning too), a path was not taken or one of those could not be written; 2 for a usage\n"
    "error.\n"
    "Interrupted (SIGINT, SIGTERM, SIGHUP), it renames no further entry, keeps the journal of\n"
    "the renames done, and exits with 128 plus the signal's number.\n"
    "\n";

const char kUndoUsage[] =
    "Usage: velto-cli undo [--run N] [--folders] [--json] [--quiet]\n"
    "\n"
    "Gives the entries of velto-cli's last run (or of run N as velto-cli history numbers\n"
    "them) their old names back, and prints what rename prints. Swaps, cycles and chains\n"
    "come back whole, through a temporary name where they must. The undo is itself a run\n"
    "and goes into the history: a second undo repeats the renames. An undo with failures adds\n"
    "nothing, so that velto-cli undo tries again; entries that have their old names already\n"
    "are left as they are. The record of a run that was interrupted becomes its journal first.\n"
    "Before anything is renamed each entry is checked: the file at its new name must be the\n"
    "one the run renamed. An entry that fails, or whose file is gone, is reported with code\n"
    "107 (101 for a damaged journal row) and left alone.\n"
    "Only renamed paths that still exist take part: files, or folders with --folders.\n"
    "--resolve-chains and --no-resolve-chains are accepted and change nothing.\n"
    "  -q, --quiet           leave out the summary lines on standard error\n"
    "Exit status: 0 when every entry has code 100; 1 otherwise, without anything to undo or\n"
    "when the journal cannot be read; 2 for a usage error.\n";

// Prints each entry's line as the run passes it.
class LinePrinter {
 public:
  LinePrinter(const char* command, const engine::ErrorTexts& texts, bool json, bool onlyChanged,
              bool quiet, bool strict = false)
      : m_command(command),
        m_texts(texts),
        m_json(json),
        m_onlyChanged(onlyChanged),
        m_quiet(quiet),
        m_strict(strict) {}

  engine::RunStepCallback Callback() {
    return [this](const engine::RunStep& step) {
      if (FailsCommand(step.Status, m_strict)) ++m_failures;
      if (step.Entry.ExpressionGaveUp) {
        std::fprintf(stderr, "velto-cli %s: %s: %s\n", m_command,
                     QuotedName(step.Entry.FullPath).c_str(), engine::kCostlyMatchText);
      }
      if (m_onlyChanged && !NameChanges(step.Entry.FullPath, step.Entry.NewName)) return;
      AppendResultLine(m_out, step.Entry, step.Status, m_texts, m_json, step.Reason);
      FlushWhenLarge(m_out);
    };
  }

  // A result line of an entry that did not take part in the run.
  void Line(const std::string& path, const std::string& newName, int code) {
    engine::FileEntry entry = engine::MakeEntry(path, true, 0);
    entry.NewName = newName;
    AppendResultLine(m_out, entry, code, m_texts, m_json);
  }

  int Finish(const engine::RunReport& result, const StopOnSignals& stop, int moreErrors = 0,
             const std::string& journalPath = {}) {
    Flush(m_out);
    if (result.Refused) {
      std::fprintf(stderr,
                   "velto-cli %s: nothing renamed: %s (--no-undo renames without a journal)\n",
                   m_command, result.RefusedReason.c_str());
      return WithOutputError(1);
    }
    if (!m_quiet) {
      std::fprintf(stderr, "%s\n%s\n", engine::DoneFilesText(false, result.SucceededCount).c_str(),
                   engine::TotalErrorsText(result.ErrorCount + moreErrors).c_str());
    }
    bool failed = m_failures + moreErrors != 0;
    if (!result.HaltedBefore.empty()) {
      std::fprintf(stderr,
                   "velto-cli %s: stopped before %s: the record of the renames cannot be written "
                   "(%s); %zu entries left as they were%s\n",
                   m_command, QuotedName(result.HaltedBefore).c_str(),
                   std::strerror(result.HaltErrno), result.Untried,
                   result.SucceededCount == 0 ? ", nothing renamed"
                                              : ", and the renames done can be undone");
      failed = true;
    }
    for (const auto& hidden : result.HiddenListFailures) {
      std::fprintf(stderr,
                   "velto-cli %s: %s: renamed, but the .hidden list of its folder could not be "
                   "changed (%s): it is no longer hidden\n",
                   m_command, QuotedName(hidden.Path).c_str(), std::strerror(hidden.Errno));
      failed = true;
    }
    switch (result.Journal) {
      case engine::JournalOutcome::Saved:
      case engine::JournalOutcome::NotKept:
        break;
      case engine::JournalOutcome::KeptForRetry:
        std::fprintf(stderr,
                     "velto-cli %s: the run is kept as it was; velto-cli undo tries the entries "
                     "that failed again\n",
                     m_command);
        break;
      case engine::JournalOutcome::NotSaved:
        std::fprintf(stderr, "velto-cli %s: could not save the undo journal %s: %s\n", m_command,
                     journalPath.c_str(), result.JournalError.c_str());
        if (platform::FileExists(journal::RunRecordPath(journalPath))) {
          std::fprintf(stderr, "velto-cli %s: velto-cli undo reads the renames from %s\n",
                       m_command, journal::RunRecordPath(journalPath).c_str());
        }
        failed = true;
        break;
    }
    if (stop.Signal() != 0) {
      std::fprintf(stderr, "velto-cli %s: stopped by signal %d; %zu entries left as they were\n",
                   m_command, stop.Signal(), result.Untried);
      WithOutputError(0);
      return 128 + stop.Signal();
    }
    return WithOutputError(failed ? 1 : 0);
  }

 private:
  const char* m_command;
  const engine::ErrorTexts& m_texts;
  bool m_json;
  bool m_onlyChanged;
  bool m_quiet;
  bool m_strict;
  // Entries whose codes fail the command.
  int m_failures = 0;
  std::string m_out;
};

}  // namespace

int RunRename(const std::vector<std::string>& args) {
  NameCommandLine line;
  if (const auto status = ParseNameCommandLine(args, "rename", kRenameUsage, line)) {
    return *status;
  }
  engine::EntryList list;
  std::string error;
  const engine::RenameSettings settings = line.Settings();
  if (line.DryRun && line.NoUndo) return UsageError("rename", "--dry-run renames nothing to undo");
  if (!line.Method.NamesMethod() && !line.UseSettings) {
    std::string taken = "--method " + std::string(engine::MethodOf(settings.Method).CliName);
    if (settings.Method == engine::MethodId::NewName)
      taken += " --pattern '" + settings.Pattern + "'";
    return UsageError("rename",
                      "the command line names no method and no pattern, so " +
                          std::string(line.IgnoreSettings ? "the defaults" : "the saved settings") +
                          " would rename with " + taken + "; give --method or --pattern" +
                          (line.IgnoreSettings ? "" : ", or --use-settings to run with them"));
  }
  if (line.DryRun) return PreviewCommandLine(line, "rename");
  if (!line.Entries.BuildList(list, error, &settings)) return UsageError("rename", error);
  const int notTaken = line.Entries.PrintNotTaken("rename") ? 1 : 0;
  if (settings.Method == engine::MethodId::Attributes) {
    return std::max(notTaken, RunAttribCommand(list, settings, false, line));
  }
  const engine::ErrorTexts texts;
  LinePrinter printer("rename", texts, line.Json, line.OnlyChanged, line.Quiet, line.Strict);
  const StopOnSignals stop;
  RunSlot slot;
  // A run without a journal needs neither the lock nor a place in the history.
  if (!line.NoUndo && !slot.Open("rename")) return 1;
  const std::string words = RunWords(settings);
  const auto result = journal::RunRealRenamePass(
      list,
      {.Settings = settings,
       .Texts = texts,
       .Listings = &line.Entries.Listings(),
       .KeepRunPaths = false,
       .RunDescription = words},
      line.NoUndo ? std::string() : slot.JournalPath(), printer.Callback(), stop.Flag(),
      line.NoUndo ? journal::JournalMode::None : journal::JournalMode::Keep);
  if (!line.NoUndo) slot.Close(result);
  Release(list);
  PrintExplanations("rename", settings, result.HeldByList);
  return std::max(notTaken, printer.Finish(result, stop, 0, slot.JournalPath()));
}

int RunUndoCommand(const std::vector<std::string>& args) {
  bool folders = false;
  bool json = false;
  bool quiet = false;
  std::size_t runNumber = 1;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--help" || arg == "-h") {
      std::fputs(kUndoUsage, stdout);
      return 0;
    }
    if (arg == "--folders") {
      folders = true;
    } else if (arg == "--json") {
      json = true;
    } else if (arg == "-q" || arg == "--quiet") {
      quiet = true;
    } else if (arg == "--run") {
      if (i + 1 >= args.size() || args[i + 1].empty() || args[i + 1].size() > 9 ||
          args[i + 1].find_first_not_of("0123456789") != std::string::npos ||
          (runNumber = std::strtoul(args[i + 1].c_str(), nullptr, 10)) == 0) {
        return UsageError("undo", "--run takes the number of a run, as velto-cli history lists it");
      }
      ++i;
    } else if (arg != "--resolve-chains" && arg != "--no-resolve-chains") {
      // Undo always resolves chains; the options stay for the scripts that give them.
      return UsageError("undo", "unknown argument '" + arg + "'");
    }
  }
  RunSlot slot;
  if (!slot.Open("undo")) return 1;
  const std::vector<journal::KeptRun> runs = slot.History().Runs();
  if (runs.empty() || runNumber > runs.size()) {
    slot.Close({});
    if (runs.empty()) {
      std::fputs("velto-cli undo: No undo information found. (velto-cli has no run to undo.)\n",
                 stderr);
    } else {
      std::fprintf(stderr, "velto-cli undo: there is no run %zu; velto-cli history lists %zu\n",
                   runNumber, runs.size());
    }
    return 1;
  }
  const journal::KeptRun& source = runs[runNumber - 1];
  journal::RunFacts facts;
  journal::LoadRunFacts(journal::FactsPath(source.JournalPath), facts);
  const std::string words =
      "undo of " + (facts.Description.empty() ? std::string("a run") : facts.Description);
  engine::EntryList list;
  list.IsFileList = !folders;
  const engine::ErrorTexts texts;
  // An undo has no warnings: every code but 100 fails it.
  LinePrinter printer("undo", texts, json, false, quiet, true);
  // The run looks names up in the listings that adding made.
  platform::FolderListings listings;
  const auto add = [&listings](engine::EntryList& target, const engine::UndoRows& rows) {
    target.Reserve(target.Entries.size() + rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i)
      filelist::AddOnePath(target, rows[i].Path, &listings);
    // The run adds no paths.
    target.FreePathIndex();
  };
  const StopOnSignals stop;
  const auto undo = journal::RunUndo(list, {}, texts, {source.JournalPath, slot.JournalPath()}, add,
                                     printer.Callback(), stop.Flag(), false, &listings, words);
  slot.Close(undo.Run);
  Release(list);
  int notUndone = 0;
  for (const auto& row : undo.Skipped) {
    const char* path =
        row.Why == journal::RowCheck::AlreadyBack ? row.OldPath.c_str() : row.NewPath.c_str();
    std::fprintf(stderr, "velto-cli undo: %s: %s%s\n", QuotedName(path).c_str(),
                 row.Why == journal::RowCheck::AlreadyBack ? "" : "not undone: ",
                 journal::RowCheckText(row.Why).c_str());
    if (row.Why == journal::RowCheck::AlreadyBack) continue;
    printer.Line(
        row.NewPath, std::string(platform::FileNameView(row.OldPath)),
        row.Why == journal::RowCheck::Damaged ? engine::kCodeUnknownError : engine::kCodeNoSource);
    ++notUndone;
  }
  if (!undo.Unchecked.empty()) {
    std::fprintf(stderr,
                 "velto-cli undo: the entries could not be checked against the run (%s): each "
                 "was undone where a file is at its new name\n",
                 undo.Unchecked.c_str());
  }
  if (!undo.RecordDamage.empty()) {
    std::fprintf(stderr,
                 "velto-cli undo: the run did not get to its end and its record is damaged (%s); "
                 "the renames its intact records hold are undone\n",
                 undo.RecordDamage.c_str());
  }
  const int incomplete = undo.Incomplete() ? 1 : 0;
  switch (undo.Outcome) {
    case journal::UndoOutcome::NoJournal:
      std::fputs("velto-cli undo: No undo information found.\n", stderr);
      return 1;
    case journal::UndoOutcome::Damaged:
      std::fprintf(stderr, "velto-cli undo: The undo information cannot be read: %s\n",
                   undo.LoadError.c_str());
      return 1;
    case journal::UndoOutcome::NoRows:
      std::fputs("velto-cli undo: the run renamed nothing, so there is nothing to undo\n", stderr);
      return 1;
    case journal::UndoOutcome::NothingAdded:
      printer.Finish({}, stop, notUndone);
      std::fprintf(stderr, "velto-cli undo: None of the renamed %s of the run can be undone.%s\n",
                   folders ? "folders" : "files", folders ? "" : " (Folders need --folders.)");
      return 1;
    case journal::UndoOutcome::Ready:
    case journal::UndoOutcome::Ran:
      break;
  }
  return std::max(incomplete, printer.Finish(undo.Run, stop, notUndone, slot.JournalPath()));
}

}  // namespace velto::cli
