// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/attribcommand.h"

#include <cstdio>
#include <string>

#include "cli/json.h"
#include "engine/attribpass.h"
#include "engine/runtexts.h"

namespace velto::cli {
namespace {

void AppendLine(std::string& out, const engine::FileEntry& entry, int code,
                const engine::ErrorTexts& texts, bool json) {
  const std::string oldText = engine::AttribText(entry.Attrib);
  const std::string newText = engine::AttribText(entry.NewAttrib);
  if (!json) {
    out += std::to_string(code);
    out += ' ';
    out += texts.Text(code);
    out += '\t';
    out += oldText;
    out += '\t';
    out += newText;
    out += '\t';
    out += entry.FullPath;
    out += '\n';
    return;
  }
  out += "{\"FullPath\":";
  out += JsonQuote(entry.FullPath);
  out += ",\"Attrib\":";
  out += JsonQuote(oldText);
  out += ",\"NewAttrib\":";
  out += JsonQuote(newText);
  out += ",\"ErrorCode\":";
  out += std::to_string(code);
  out += ",\"ErrorText\":";
  out += JsonQuote(texts.Text(code));
  out += "}\n";
}

void Flush(std::string& out, bool always) {
  if (!always && out.size() < (1u << 16)) return;
  std::fwrite(out.data(), 1, out.size(), stdout);
  out.clear();
}

}  // namespace

int RunAttribCommand(engine::EntryList& list, const engine::RenameSettings& settings, bool testOnly,
                     const NameCommandLine& line) {
  const bool json = line.Json;
  const bool onlyChanged = line.OnlyChanged;
  const engine::ErrorTexts texts;
  const engine::PassInput input{.Settings = settings, .Texts = texts, .TestOnly = testOnly};
  std::string out;
  const auto listed = [&](const engine::FileEntry& entry) {
    return !onlyChanged || entry.NewAttrib != entry.Attrib;
  };
  if (testOnly) {
    const int errorCount = engine::RunAttribPass(list, input).ErrorCount;
    for (const auto& entry : list.Entries) {
      if (listed(entry)) AppendLine(out, entry, entry.ErrorCode, texts, json);
      Flush(out, false);
    }
    Flush(out, true);
    std::fflush(stdout);
    if (!line.Quiet) std::fprintf(stderr, "%s\n", engine::ErrorsText(errorCount).c_str());
    return errorCount == 0 ? 0 : 1;
  }
  // A real run empties the list at its end, so its lines are written as the entries are done.
  const engine::RunReport report =
      engine::RunRealAttribPass(list, input, [&](const engine::RunStep& step) {
        if (listed(step.Entry)) AppendLine(out, step.Entry, step.Status, texts, json);
        Flush(out, false);
      });
  Flush(out, true);
  std::fflush(stdout);
  if (!line.Quiet) {
    std::fprintf(stderr, "%s\n%s\n",
                 engine::DoneFilesText(true, report.SucceededPaths.size()).c_str(),
                 engine::TotalErrorsText(report.ErrorCount).c_str());
  }
  return report.ErrorCount == 0 ? 0 : 1;
}

}  // namespace velto::cli
