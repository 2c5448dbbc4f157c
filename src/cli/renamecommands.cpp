// velto-cli rename and undo: real runs on disk. Each entry's line is printed as the run gets to
// it; the journal goes to undo.dat in the data folder and stays there from one call to the
// next, so undo reverses the last rename (and a second undo repeats it).
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "cli/attribcommand.h"
#include "cli/namecommandline.h"
#include "cli/namecommands.h"
#include "cli/processend.h"
#include "cli/stopsignals.h"
#include "engine/runtexts.h"
#include "filelist/adding.h"
#include "journal/runrecord.h"
#include "journal/undojournal.h"
#include "journal/undorun.h"
#include "platform/fs.h"
#include "settings/settingsfile.h"

namespace velto::cli {
namespace {

const char kRenameUsage[] =
    "Usage: velto-cli rename [--folders] [--paths-from FILE] [method options] [--json] "
    "[--no-undo] [PATH...]\n"
    "\n"
    "Renames every entry that passes the checks, in list order, as the window's Start\n"
    "Renaming does. A rename never replaces an existing file or folder. Prints one line per\n"
    "entry: the code and its text (101 when the rename itself failed), a tab, the new name, a\n"
    "tab, the entry's full path; then \"Renamed Files: N\" and \"Total Errors: M\" on standard\n"
    "error. The renames are kept in undo.dat in the data folder for velto-cli undo, and while\n"
    "the run goes on in undo.dat.run beside it, so that a run killed halfway can be undone too.\n"
    "A run is refused before its first rename when its journal cannot be written and the\n"
    "journal of the last run cannot be removed; --no-undo runs it without a journal.\n"
    "With --resolve-chains the lines come in the order the entries settle, chains first to\n"
    "last.\n"
    "A command line that names no method (--method, or an option only one method has) and no\n"
    "--pattern is refused, with the method that the saved settings would give, unless\n"
    "--use-settings is given: with fresh settings that is New Name with \"Prefix_<IncNr:1>\".\n"
    "  --use-settings        run with the saved method and options\n"
    "  --no-undo             keep no undo journal\n"
    "Exit status: 0 when every entry has code 100 and the journal, the report and the\n"
    ".hidden lists were written; 1 otherwise or when a path was not taken; 2 for a usage\n"
    "error.\n"
    "Interrupted (SIGINT, SIGTERM, SIGHUP), it renames no further entry, keeps the journal of\n"
    "the renames done, and exits with 128 plus the signal's number.\n"
    "\n";

const char kUndoUsage[] =
    "Usage: velto-cli undo [--folders] [--resolve-chains|--no-resolve-chains] [--json]\n"
    "\n"
    "Gives the entries of the last rename run their old names back, last rename first, and\n"
    "prints what rename prints. The undo is itself a run: a second undo repeats the renames.\n"
    "An undo with failures keeps the journal as it was, so that it can be tried again.\n"
    "The record of a run that was interrupted becomes its journal first.\n"
    "A run that swapped names needs --resolve-chains (or the option saved by the window) to be\n"
    "undone, since the undo swaps them back.\n"
    "Only renamed paths that still exist take part: files, or folders with --folders.\n"
    "Exit status: 0 when every entry has code 100; 1 otherwise, without undo information or\n"
    "when it cannot be read; 2 for a usage error.\n";

// Prints each entry's line as the run passes it.
class LinePrinter {
 public:
  LinePrinter(const char* command, const engine::ErrorTexts& texts, bool json, bool onlyChanged)
      : m_command(command), m_texts(texts), m_json(json), m_onlyChanged(onlyChanged) {}

  engine::RunStepCallback Callback() {
    return [this](const engine::RunStep& step) {
      if (step.Entry.ExpressionGaveUp) {
        std::fprintf(stderr, "velto-cli %s: %s: %s\n", m_command,
                     QuotedName(step.Entry.FullPath).c_str(), engine::kCostlyMatchText);
      }
      if (m_onlyChanged && !NameChanges(step.Entry.FullPath, step.Entry.NewName)) return;
      AppendResultLine(m_out, step.Entry, step.Status, m_texts, m_json);
      FlushWhenLarge(m_out);
    };
  }

  int Finish(const engine::RunReport& result, const StopOnSignals& stop) {
    Flush(m_out);
    if (result.Refused) {
      std::fprintf(stderr,
                   "velto-cli %s: nothing renamed: %s, so undo would give back the names of "
                   "the last run instead (--no-undo renames without a journal)\n",
                   m_command, result.RefusedReason.c_str());
      return WithOutputError(1);
    }
    std::fprintf(stderr, "%s\n%s\n", engine::DoneFilesText(false, result.SucceededCount).c_str(),
                 engine::TotalErrorsText(result.ErrorCount).c_str());
    bool failed = result.ErrorCount != 0;
    for (const auto& hidden : result.HiddenListFailures) {
      std::fprintf(stderr,
                   "velto-cli %s: %s: renamed, but the .hidden list of its folder could not be "
                   "changed (%s): it is no longer hidden\n",
                   m_command, QuotedName(hidden.Path).c_str(), std::strerror(hidden.Errno));
      failed = true;
    }
    const std::string journalPath = journal::UndoFilePath();
    switch (result.Journal) {
      case engine::JournalOutcome::Saved:
      case engine::JournalOutcome::NotKept:
        break;
      case engine::JournalOutcome::KeptForRetry:
        std::fprintf(stderr,
                     "velto-cli %s: the undo journal is kept as it was; velto-cli undo tries the "
                     "entries that failed again\n",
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
  const engine::RenameSettings settings = line.Method.Settings();
  if (!line.Method.NamesMethod() && !line.UseSettings) {
    std::string taken = "--method " + std::string(MethodOptions::MethodName(settings.Method));
    if (settings.Method == engine::kMethodNewName) taken += " --pattern '" + settings.Pattern + "'";
    return UsageError("rename",
                      "the command line names no method and no pattern, so " +
                          std::string(line.IgnoreSettings ? "the defaults" : "the saved settings") +
                          " would rename with " + taken + "; give --method or --pattern" +
                          (line.IgnoreSettings ? "" : ", or --use-settings to run with them"));
  }
  if (!line.Entries.BuildList(list, error, &settings)) return UsageError("rename", error);
  const int notTaken = line.Entries.PrintNotTaken("rename") ? 1 : 0;
  if (settings.Method == engine::kMethodAttributes) {
    return std::max(notTaken, RunAttribCommand(list, settings, false, line.Json, line.OnlyChanged));
  }
  const engine::ErrorTexts texts;
  LinePrinter printer("rename", texts, line.Json, line.OnlyChanged);
  const StopOnSignals stop;
  const auto result = journal::RunRealRenamePass(
      list,
      {.Settings = settings,
       .Texts = texts,
       .Listings = &line.Entries.Listings(),
       .KeepRunPaths = false},
      journal::UndoFilePath(), printer.Callback(), stop.Flag(),
      line.NoUndo ? journal::JournalMode::None : journal::JournalMode::Keep);
  Release(list);
  return std::max(notTaken, printer.Finish(result, stop));
}

int RunUndoCommand(const std::vector<std::string>& args) {
  bool folders = false;
  bool json = false;
  engine::RenameSettings settings;
  settings.ResolveChains =
      settings::ReadStartingRenameSettings(settings::OpenSettings().Load()).ResolveChains;
  for (const auto& arg : args) {
    if (arg == "--help" || arg == "-h") {
      std::fputs(kUndoUsage, stdout);
      return 0;
    }
    if (arg == "--folders") {
      folders = true;
    } else if (arg == "--json") {
      json = true;
    } else if (arg == "--resolve-chains" || arg == "--no-resolve-chains") {
      settings.ResolveChains = arg == "--resolve-chains";
    } else {
      return UsageError("undo", "unknown argument '" + arg + "'");
    }
  }
  engine::EntryList list;
  list.IsFileList = !folders;
  const engine::ErrorTexts texts;
  LinePrinter printer("undo", texts, json, false);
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
  const auto undo = journal::RunUndo(list, settings, texts, journal::UndoFilePath(), add,
                                     printer.Callback(), stop.Flag(), false, &listings);
  Release(list);
  switch (undo.Outcome) {
    case journal::UndoOutcome::NoJournal:
      std::fputs("velto-cli undo: No undo information found.\n", stderr);
      return 1;
    case journal::UndoOutcome::Damaged:
      std::fprintf(stderr, "velto-cli undo: The undo information cannot be read: %s\n",
                   undo.LoadError.c_str());
      return 1;
    case journal::UndoOutcome::NoRows:
      return 0;
    case journal::UndoOutcome::NothingAdded:
      std::fprintf(stderr,
                   "velto-cli undo: None of the renamed %s of the last run exists any more.%s\n",
                   folders ? "folders" : "files", folders ? "" : " (Folders need --folders.)");
      return 1;
    case journal::UndoOutcome::Ran:
      break;
  }
  return printer.Finish(undo.Run, stop);
}

}  // namespace velto::cli
