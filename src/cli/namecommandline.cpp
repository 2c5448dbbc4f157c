// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/namecommandline.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>

#include "cli/json.h"
#include "engine/patternerror.h"
#include "settings/settingsfile.h"

namespace velto::cli {
namespace {

const char kOutputHelp[] =
    "Output:\n"
    "  --json                one JSON object per line with \"FullPath\", \"NewName\",\n"
    "                        \"ErrorCode\" and \"ErrorText\" (and \"Reason\", the system's\n"
    "                        reason, when a rename was refused with 101). Names are bytes: valid "
    "UTF-8 is\n"
    "                        written as it is, and each byte that is not valid UTF-8 as\n"
    "                        \\udcXX, XX being the byte's value (the lone surrogates that\n"
    "                        Python's \"surrogateescape\" turns back into the bytes).\n"
    "  --only-changed        list only the entries whose name changes; the counts stay\n"
    "  -q, --quiet           leave out the summary lines on standard error\n"
    "  --strict              the warnings 111 and 112 fail the command too\n"
    "  --help                show this text\n"
    "  --                    the arguments that follow are paths\n"
    "Without --json a name that holds a control character (a line break, a tab) is written\n"
    "in the quotes of a shell, $'...', so that each entry is one line.\n";

}  // namespace

std::optional<int> ParseNameCommandLine(const std::vector<std::string>& args,
                                        std::string_view command, const char* usage,
                                        NameCommandLine& line) {
  bool pathsOnly = false;
  std::string error;
  // The values the other options change come first, wherever the switch stands.
  for (const auto& arg : args) {
    if (arg == "--") break;
    if (arg == "--ignore-settings") line.IgnoreSettings = true;
  }
  line.Entries.IgnoreSettings(line.IgnoreSettings);
  const engine::RenameSettings start =
      line.IgnoreSettings ? engine::RenameSettings{}
                          : settings::ReadStartingRenameSettings(settings::OpenSettings().Load());
  line.Method.StartFrom(start);
  // Where the method options of the command line go: the first method's, or the last --then's.
  MethodOptions* method = &line.Method;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (pathsOnly || arg.empty() || arg[0] != '-' || arg == "-") {
      line.Entries.AddPath(arg);
      continue;
    }
    if (arg == "--") {
      pathsOnly = true;
    } else if (arg == "--help" || arg == "-h") {
      std::fputs(usage, stdout);
      std::fputs(EntryArgs::kHelp, stdout);
      std::fputs(MethodOptions::Help().c_str(), stdout);
      std::fputs(kOutputHelp, stdout);
      return 0;
    } else if (arg == "--json") {
      line.Json = true;
    } else if (arg == "--no-undo" && command == "rename") {
      line.NoUndo = true;
    } else if ((arg == "-n" || arg == "--dry-run") && command == "rename") {
      line.DryRun = true;
    } else if (arg == "-q" || arg == "--quiet") {
      line.Quiet = true;
    } else if (arg == "--strict") {
      line.Strict = true;

    } else if (arg == "--only-changed") {
      line.OnlyChanged = true;
    } else if (arg == "--ignore-settings") {
      // taken before the loop
    } else if (arg == "--use-settings") {
      line.UseSettings = true;
    } else if (arg == "--then") {
      method = &line.Then.emplace_back();
      method->StartFrom(start);
    } else {
      OptionMatch match = line.Entries.Take(args, i, error);
      if (match == OptionMatch::NotMine) match = method->Take(args, i, error);
      if (match == OptionMatch::NotMine) return UsageError(command, "unknown option '" + arg + "'");
      if (match == OptionMatch::Error) return UsageError(command, error);
    }
  }
  if (line.IgnoreSettings && line.UseSettings) {
    return UsageError(command, "--ignore-settings and --use-settings exclude each other");
  }
  if (line.Entries.ReadsStandardInput() && line.Method.ReadsStandardInput()) {
    return UsageError(command, "--paths-from - and --names - cannot both read standard input");
  }
  line.Method.NulSeparated(line.Entries.IsNulSeparated());
  if (!line.Method.LoadNames(error)) return UsageError(command, error);
  if (const auto problem = line.Method.Problem()) return UsageError(command, *problem);
  for (std::size_t step = 0; step < line.Then.size(); ++step) {
    const MethodOptions& then = line.Then[step];
    const std::string which = "the method after --then number " + std::to_string(step + 1);
    if (!then.NamesMethod()) return UsageError(command, which + " is not named; give --method");
    if (const auto problem = then.Problem()) return UsageError(command, which + ": " + *problem);
    for (const char* runWide : {"--resolve-chains", "--skip-missing", "--make-folders"}) {
      if (then.Gave(runWide)) {
        return UsageError(command, std::string(runWide) +
                                       " counts for the whole run; give it before the first "
                                       "--then");
      }
    }
  }
  if (!line.Then.empty()) {
    const auto changesNoNames = [](const MethodOptions& options) {
      return options.Settings().Method == engine::MethodId::Attributes;
    };
    if (changesNoNames(line.Method) ||
        std::any_of(line.Then.begin(), line.Then.end(), changesNoNames)) {
      return UsageError(command,
                        "--then joins methods that change names; attributes changes "
                        "none");
    }
  }
  return std::nullopt;
}

engine::RenameSettings NameCommandLine::Settings() const {
  engine::RenameSettings settings = Method.Settings();
  settings.Then.clear();
  for (const MethodOptions& then : Then) {
    engine::RenameSettings step = then.Settings();
    step.Then.clear();
    settings.Then.push_back(std::move(step));
  }
  return settings;
}

void PrintExplanations(std::string_view command, const engine::RenameSettings& settings,
                       std::size_t heldByList) {
  const auto name = static_cast<int>(command.size());
  if (const auto fault = engine::ExplainMethodText(settings)) {
    std::fprintf(stderr, "velto-cli %.*s: %s\n", name, command.data(),
                 engine::PatternErrorText(*fault).c_str());
  }
  if (heldByList != 0) {
    std::fprintf(stderr,
                 "velto-cli %.*s: %zu %s 105 for a name that another entry of the list gives up; "
                 "with --resolve-chains the run waits for it\n",
                 name, command.data(), heldByList, heldByList == 1 ? "entry got" : "entries got");
  }
}

bool FailsCommand(int code, bool strict) {
  return strict ? code != engine::kCodeOk : !engine::MayRename(code);
}

int UsageError(std::string_view command, const std::string& message) {
  std::fprintf(stderr, "velto-cli %.*s: %s (see velto-cli %.*s --help)\n",
               static_cast<int>(command.size()), command.data(), message.c_str(),
               static_cast<int>(command.size()), command.data());
  return 2;
}

void AppendResultLine(std::string& out, const engine::FileEntry& entry, int code,
                      const engine::ErrorTexts& texts, bool json, std::string_view reason) {
  char digits[16];
  const char* const digitsEnd = std::to_chars(digits, digits + sizeof digits, code).ptr;
  const std::string_view codeText(digits, static_cast<std::size_t>(digitsEnd - digits));
  if (!json) {
    out += codeText;
    out += ' ';
    out += texts.Text(code, entry);
    if (!reason.empty()) out.append(" (").append(reason).append(")");
    out += '\t';
    AppendQuotedName(out, entry.NewName);
    out += '\t';
    AppendQuotedName(out, entry.FullPath);
    out += '\n';
    return;
  }
  out += "{\"FullPath\":";
  AppendJsonQuoted(out, entry.FullPath);
  out += ",\"NewName\":";
  AppendJsonQuoted(out, entry.NewName);
  out += ",\"ErrorCode\":";
  out += codeText;
  out += ",\"ErrorText\":";
  AppendJsonQuoted(out, texts.Text(code, entry));
  if (!reason.empty()) {
    out += ",\"Reason\":";
    AppendJsonQuoted(out, reason);
  }
  out += "}\n";
}

bool NameChanges(std::string_view fullPath, std::string_view newName) {
  const std::size_t slash = fullPath.rfind('/');
  return fullPath.substr(slash == std::string_view::npos ? 0 : slash + 1) != newName;
}

std::string QuotedName(std::string_view name) {
  std::string out;
  AppendQuotedName(out, name);
  return out;
}

void AppendQuotedName(std::string& out, std::string_view name) {
  // Every byte looked at, without stopping early, so that the compiler takes many at once.
  unsigned char control = 0;
  for (const char c : name) {
    const auto byte = static_cast<unsigned char>(c);
    control |= static_cast<unsigned char>((byte < 0x20) | (byte == 0x7F));
  }
  if (control == 0) {
    out += name;
    return;
  }
  out += "$'";
  for (const char c : name) {
    const auto byte = static_cast<unsigned char>(c);
    switch (c) {
      case '\n':
        out += "\\n";
        break;
      case '\t':
        out += "\\t";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\x1b':
        out += "\\e";
        break;
      case '\'':
        out += "\\'";
        break;
      case '\\':
        out += "\\\\";
        break;
      default:
        if (byte < 0x20 || byte == 0x7F) {
          char buffer[8];
          std::snprintf(buffer, sizeof buffer, "\\x%02x", byte);
          out += buffer;
        } else {
          out.push_back(c);
        }
    }
  }
  out += '\'';
}

namespace {

int g_outputError = 0;

}  // namespace

void FlushWhenLarge(std::string& out) {
  if (out.size() >= (1u << 16)) Flush(out);
}

void Flush(std::string& out) {
  errno = 0;
  if ((std::fwrite(out.data(), 1, out.size(), stdout) != out.size() || std::fflush(stdout) != 0) &&
      g_outputError == 0) {
    g_outputError = errno != 0 ? errno : EIO;
  }
  out.clear();
}

int OutputError() {
  return g_outputError;
}

int WithOutputError(int status) {
  if (g_outputError == 0) return status;
  std::fprintf(stderr, "velto-cli: cannot write the report: %s\n", std::strerror(g_outputError));
  return status == 0 ? 1 : status;
}

}  // namespace velto::cli
