// velto-cli preview: the preview pass over the listed entries, one result line per entry.
#include <cstdio>
#include <string>

#include "cli/entryargs.h"
#include "cli/json.h"
#include "cli/methodoptions.h"
#include "cli/namecommands.h"
#include "engine/renamepass.h"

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

const char kOutputHelp[] =
    "Output:\n"
    "  --json                one JSON object per line with \"FullPath\", \"NewName\",\n"
    "                        \"ErrorCode\" and \"ErrorText\". Names are bytes: valid UTF-8 is\n"
    "                        written as it is, and each byte that is not valid UTF-8 as\n"
    "                        \\u00XX, XX being the byte's value.\n"
    "  --help                show this text\n"
    "  --                    the arguments that follow are paths\n";

int UsageError(const std::string& message) {
  std::fprintf(stderr, "velto-cli preview: %s (see velto-cli preview --help)\n", message.c_str());
  return 2;
}

void AppendLine(std::string& out, const engine::FileEntry& entry, const engine::ErrorTexts& texts,
                bool json) {
  if (!json) {
    out += std::to_string(entry.ErrorCode);
    out += '\t';
    out += entry.NewName;
    out += '\t';
    out += entry.FullPath;
    out += '\n';
    return;
  }
  out += "{\"FullPath\":";
  out += JsonQuote(entry.FullPath);
  out += ",\"NewName\":";
  out += JsonQuote(entry.NewName);
  out += ",\"ErrorCode\":";
  out += std::to_string(entry.ErrorCode);
  out += ",\"ErrorText\":";
  out += JsonQuote(texts.Text(entry.ErrorCode));
  out += "}\n";
}

}  // namespace

int RunPreview(const std::vector<std::string>& args) {
  EntryArgs entryArgs;
  MethodOptions methodOptions;
  bool json = false;
  bool pathsOnly = false;
  std::string error;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (pathsOnly || arg.empty() || arg[0] != '-' || arg == "-") {
      entryArgs.AddPath(arg);
      continue;
    }
    if (arg == "--") {
      pathsOnly = true;
    } else if (arg == "--help" || arg == "-h") {
      std::fputs(kUsage, stdout);
      std::fputs(EntryArgs::kHelp, stdout);
      std::fputs(MethodOptions::kHelp, stdout);
      std::fputs(kOutputHelp, stdout);
      return 0;
    } else if (arg == "--json") {
      json = true;
    } else {
      OptionMatch match = entryArgs.Take(args, i, error);
      if (match == OptionMatch::NotMine) match = methodOptions.Take(args, i, error);
      if (match == OptionMatch::NotMine) return UsageError("unknown option '" + arg + "'");
      if (match == OptionMatch::Error) return UsageError(error);
    }
  }

  engine::EntryList list;
  if (!entryArgs.BuildList(list, error)) return UsageError(error);
  const engine::ErrorTexts texts;
  engine::PassState state;
  const auto summary = engine::RunRenamePass(list, methodOptions.Settings(), texts, state);

  std::string out;
  for (const auto& entry : list.Entries) {
    AppendLine(out, entry, texts, json);
    if (out.size() >= (1u << 16)) {
      std::fwrite(out.data(), 1, out.size(), stdout);
      out.clear();
    }
  }
  std::fwrite(out.data(), 1, out.size(), stdout);
  std::fflush(stdout);
  std::fprintf(stderr, "%s\n", summary.ErrorsText.c_str());
  return state.ErrorCount == 0 ? 0 : 1;
}

}  // namespace velto::cli
