// velto-cli preview: the preview pass over the listed entries, one result line per entry.
#include <cstdio>
#include <string>

#include "cli/attribcommand.h"
#include "cli/namecommandline.h"
#include "cli/namecommands.h"
#include "engine/renamepass.h"
#include "engine/runtexts.h"

namespace velto::cli {
namespace {

const char kUsage[] =
    "Usage: velto-cli preview [--folders] [--paths-from FILE] [method options] [--json] "
    "[PATH...]\n"
    "\n"
    "Computes the new name and result code of every entry, in list order, as the window's\n"
    "preview does; nothing on disk changes. Prints one line per entry: the code, a tab, the\n"
    "new name, a tab, the entry's full path; then the error count and \" Errors\" on standard\n"
    "error. Exit status: 0 without errors, 1 with errors (warnings 111 and 112 count), 2 for a\n"
    "usage error.\n"
    "\n";

}  // namespace

int RunPreview(const std::vector<std::string>& args) {
  NameCommandLine line;
  if (const auto status = ParseNameCommandLine(args, "preview", kUsage, line)) return *status;

  engine::EntryList list;
  std::string error;
  if (!line.Entries.BuildList(list, error)) return UsageError("preview", error);
  const engine::RenameSettings settings = line.Method.Settings();
  if (settings.Method == engine::kMethodAttributes) {
    return RunAttribCommand(list, settings, true, line.Json);
  }
  const engine::ErrorTexts texts;
  const engine::PassCounts counts =
      engine::RunRenamePass(list, {.Settings = settings, .Texts = texts});

  std::string out;
  for (const auto& entry : list.Entries) {
    AppendResultLine(out, entry.FullPath, entry.NewName, entry.ErrorCode, texts, line.Json);
    FlushWhenLarge(out);
  }
  Flush(out);
  std::fprintf(stderr, "%s\n", engine::ErrorsText(counts.ErrorCount).c_str());
  return WithOutputError(counts.ErrorCount == 0 ? 0 : 1);
}

}  // namespace velto::cli
