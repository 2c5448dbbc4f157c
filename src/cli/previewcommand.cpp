// SPDX-License-Identifier: GPL-3.0-or-later
// velto-cli preview: the preview pass over the listed entries, one result line per entry.
#include "cli/previewcommand.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "cli/attribcommand.h"
#include "cli/namecommandline.h"
#include "cli/processend.h"
#include "engine/renamepass.h"
#include "engine/runtexts.h"

namespace velto::cli {
namespace {

const char kUsage[] =
    "Usage: velto-cli preview [--folders] [--paths-from FILE] [method options] [--json] "
    "[PATH...]\n"
    "\n"
    "Computes the new name and result code of every entry, in list order, as the window's\n"
    "preview does; nothing on disk changes, the undo journal included. Prints one line per\n"
    "entry: the code and its text (\"105 File allready exists\"), a tab, the new name, a tab,\n"
    "the entry's full path; then the error count and \" Errors\" on standard error (warnings\n"
    "111 and 112 count there).\n"
    "Exit status: 0 when every entry has code 100, 111 or 112; 1 when an entry has another\n"
    "code (with --strict, a warning too) or a path was not taken; 2 for a usage error.\n"
    "\n";

}  // namespace

int RunPreview(const std::vector<std::string>& args) {
  NameCommandLine line;
  if (const auto status = ParseNameCommandLine(args, "preview", kUsage, line)) return *status;
  return PreviewCommandLine(line, "preview");
}

int PreviewCommandLine(NameCommandLine& line, std::string_view command) {
  const std::string name(command);
  engine::EntryList list;
  std::string error;
  const engine::RenameSettings settings = line.Settings();
  if (!line.Entries.BuildList(list, error, &settings)) return UsageError(command, error);
  const int notTaken = line.Entries.PrintNotTaken(command) ? 1 : 0;
  if (settings.Method == engine::MethodId::Attributes) {
    return std::max(notTaken, RunAttribCommand(list, settings, true, line));
  }
  const engine::ErrorTexts texts;
  const engine::PassCounts counts = engine::RunRenamePass(
      list, {.Settings = settings, .Texts = texts, .Listings = &line.Entries.Listings()});

  std::string out;
  bool failed = false;
  for (const auto& entry : list.Entries) {
    failed = failed || FailsCommand(entry.ErrorCode, line.Strict);
    if (entry.ExpressionGaveUp) {
      std::fprintf(stderr, "velto-cli %s: %s: %s\n", name.c_str(),
                   QuotedName(entry.FullPath).c_str(), engine::kCostlyMatchText);
    }
    if (line.OnlyChanged && !NameChanges(entry.FullPath, entry.NewName)) continue;
    AppendResultLine(out, entry, entry.ErrorCode, texts, line.Json);
    FlushWhenLarge(out);
  }
  Flush(out);
  Release(list);
  if (!line.Quiet) std::fprintf(stderr, "%s\n", engine::ErrorsText(counts.ErrorCount).c_str());
  if (!counts.MethodError.empty()) std::fprintf(stderr, "%s\n", counts.MethodError.c_str());
  PrintExplanations(command, settings, counts.HeldByList);
  return WithOutputError(std::max(notTaken, failed ? 1 : 0));
}

}  // namespace velto::cli
