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
    "the entry's full path; then the error count and \" Errors\" on standard error.\n"
    "Exit status: 0 without errors, 1 with errors (warnings 111 and 112 count) or a path not\n"
    "taken, 2 for a usage error.\n"
    "\n";

}  // namespace

int RunPreview(const std::vector<std::string>& args) {
  NameCommandLine line;
  if (const auto status = ParseNameCommandLine(args, "preview", kUsage, line)) return *status;

  engine::EntryList list;
  std::string error;
  const engine::RenameSettings settings = line.Settings();
  if (!line.Entries.BuildList(list, error, &settings)) return UsageError("preview", error);
  const int notTaken = line.Entries.PrintNotTaken("preview") ? 1 : 0;
  if (settings.Method == engine::MethodId::Attributes) {
    return std::max(notTaken, RunAttribCommand(list, settings, true, line.Json, line.OnlyChanged));
  }
  const engine::ErrorTexts texts;
  const engine::PassCounts counts = engine::RunRenamePass(
      list, {.Settings = settings, .Texts = texts, .Listings = &line.Entries.Listings()});

  std::string out;
  for (const auto& entry : list.Entries) {
    if (entry.ExpressionGaveUp) {
      std::fprintf(stderr, "velto-cli preview: %s: %s\n", QuotedName(entry.FullPath).c_str(),
                   engine::kCostlyMatchText);
    }
    if (line.OnlyChanged && !NameChanges(entry.FullPath, entry.NewName)) continue;
    AppendResultLine(out, entry, entry.ErrorCode, texts, line.Json);
    FlushWhenLarge(out);
  }
  Flush(out);
  Release(list);
  std::fprintf(stderr, "%s\n", engine::ErrorsText(counts.ErrorCount).c_str());
  if (!counts.MethodError.empty()) std::fprintf(stderr, "%s\n", counts.MethodError.c_str());
  return WithOutputError(std::max(notTaken, counts.ErrorCount == 0 ? 0 : 1));
}

}  // namespace velto::cli
