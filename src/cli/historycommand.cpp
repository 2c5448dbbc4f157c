// SPDX-License-Identifier: GPL-3.0-or-later
// velto-cli history: the runs velto-cli keeps, newest first, numbered as undo --run takes them.
#include "cli/historycommand.h"

#include <cstdio>
#include <string>
#include <vector>

#include "cli/json.h"
#include "cli/namecommandline.h"
#include "journal/runfacts.h"
#include "journal/runhistory.h"
#include "journal/runrecord.h"
#include "journal/tablestore.h"
#include "journal/undocheck.h"
#include "journal/undojournal.h"
#include "platform/clock.h"
#include "platform/paths.h"

namespace velto::cli {
namespace {

const char kHistoryUsage[] =
    "Usage: velto-cli history [--json]\n"
    "\n"
    "Lists the runs velto-cli keeps, newest first, numbered from 1 as velto-cli undo --run N\n"
    "takes them: when each ran, how many entries it renamed, its method in a few words, the\n"
    "first entry it renamed, and whether all, some or none of its entries can still be undone\n"
    "(their files are where the run left them). An undo is a run too. The last 50 runs are\n"
    "kept, fewer when their journals pass 200 MB; a run that renamed nothing is not kept; the\n"
    "window's own undo is apart from these.\n"
    "Exit status: 0; 2 for a usage error.\n";

struct Listed {
  std::size_t Number = 0;
  journal::RunFacts Facts;
  bool HasFacts = false;
  std::size_t Rows = 0;
  std::size_t Undoable = 0;
  std::string FirstOld;
  std::string FirstNew;
  bool Interrupted = false;
};

Listed Describe(const journal::KeptRun& run, std::size_t number) {
  Listed listed;
  listed.Number = number;
  listed.HasFacts = journal::LoadRunFacts(journal::FactsPath(run.JournalPath), listed.Facts) ==
                    journal::FactsRead::Ok;
  listed.Interrupted = !run.HasJournal || listed.Facts.Interrupted;
  std::string bytes;
  std::string error;
  journal::JournalRows rows;
  if (!run.HasJournal) {
    if (const auto journal = journal::ReadRunRecord(journal::RunRecordPath(run.JournalPath))) {
      bytes = journal->Store().ToBytes();
      journal::ReadTableBytes(bytes, rows, error);
    }
  } else if (journal::ReadTableFile(run.JournalPath, bytes, rows, error) !=
             journal::TableRead::Ok) {
    return listed;
  }
  listed.Rows = rows.Rows.size();
  const bool checked = listed.HasFacts && listed.Facts.Rows.size() == listed.Rows;
  journal::RowChecker checker(checked ? &listed.Facts : nullptr);
  std::string current;
  for (std::size_t i = 0; i < rows.Rows.size(); ++i) {
    const auto& [oldPath, newPath] = rows.Rows[i];
    if (checker.Check(i, oldPath, newPath, current) == journal::RowCheck::Undo) ++listed.Undoable;
  }
  if (!rows.Rows.empty()) {
    listed.FirstOld = rows.Rows.front().first;
    listed.FirstNew = rows.Rows.front().second;
  }
  return listed;
}

std::string UndoableWord(const Listed& run) {
  if (run.Rows > 0 && run.Undoable == run.Rows) return "all";
  return run.Undoable == 0 ? "none" : "some";
}

std::string When(const Listed& run) {
  if (run.Facts.Time == 0) return "unknown time";
  std::string when = IsoDateTime(platform::UnixToLocalDateTime(run.Facts.Time));
  when[10] = ' ';
  return when.substr(0, 19);
}

}  // namespace

int RunHistoryCommand(const std::vector<std::string>& args) {
  bool json = false;
  for (const auto& arg : args) {
    if (arg == "--help" || arg == "-h") {
      std::fputs(kHistoryUsage, stdout);
      return 0;
    }
    if (arg != "--json") return UsageError("history", "unknown argument '" + arg + "'");
    json = true;
  }
  const journal::RunHistory history(journal::CliHistoryFolder());
  const std::vector<journal::KeptRun> runs = history.Runs();
  std::string out;
  for (std::size_t i = 0; i < runs.size(); ++i) {
    const Listed run = Describe(runs[i], i + 1);
    const std::string words = run.Facts.Description.empty() ? "?" : run.Facts.Description;
    if (json) {
      out += "{\"Run\":" + std::to_string(run.Number) + ",\"Time\":";
      out += run.Facts.Time == 0
                 ? std::string("null")
                 : JsonQuote(IsoDateTime(platform::UnixToLocalDateTime(run.Facts.Time)));
      out += ",\"Renamed\":" + std::to_string(run.Rows) + ",\"Method\":" + JsonQuote(words);
      out += ",\"FirstPath\":" + JsonQuote(run.FirstOld) +
             ",\"FirstNewPath\":" + JsonQuote(run.FirstNew);
      out += ",\"Undoable\":" + JsonQuote(UndoableWord(run));
      out += std::string(",\"Interrupted\":") + (run.Interrupted ? "true" : "false") + "}\n";
    } else {
      out += std::to_string(run.Number) + "\t" + When(run) + "\t" + std::to_string(run.Rows) +
             " renamed\t" + words + "\t" + run.FirstOld;
      if (!run.FirstNew.empty()) out += " -> " + std::string(platform::FileNameView(run.FirstNew));
      out += "\tundoable: " + UndoableWord(run);
      if (run.Interrupted) out += " (did not finish)";
      out += "\n";
    }
  }
  std::fputs(out.c_str(), stdout);
  if (runs.empty() && !json) std::fputs("velto-cli history: no runs kept\n", stderr);
  return 0;
}

}  // namespace velto::cli
