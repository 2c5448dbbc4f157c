// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The command line shared by the commands that compute new names (preview, rename): the
// entries, the method options and --json, and the result line each entry prints.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/entryargs.h"
#include "cli/methodoptions.h"
#include "engine/errortexts.h"
#include "engine/renamesettings.h"

namespace velto::cli {

struct NameCommandLine {
  EntryArgs Entries;
  MethodOptions Method;
  // The methods after each --then, in their order.
  std::vector<MethodOptions> Then;
  bool Json = false;
  bool OnlyChanged = false;
  bool IgnoreSettings = false;
  bool UseSettings = false;
  bool NoUndo = false;  // rename --no-undo

  // The method and its options, with the methods after --then as its further steps.
  engine::RenameSettings Settings() const;
  bool DryRun = false;  // rename -n: what preview does
  bool Quiet = false;   // no summary lines
  bool Strict = false;  // warnings fail the command too
};

// Says once on standard error what keeps the method's text from working (what is wrong and at
// which character, or the name in brackets that is no tag), and, when heldByList entries got
// 105 for a name another entry of the list gives up, that --resolve-chains would let them take it.
void PrintExplanations(std::string_view command, const engine::RenameSettings& settings,
                       std::size_t heldByList);

// Whether an entry's code fails the command: every code but 100, 111 and 112; with strict,
// the warnings 111 and 112 as well.
bool FailsCommand(int code, bool strict);

// Reads args into line. Nothing when the command should go on; else the exit status: 0 after
// printing the help (usage, then the option texts), 2 after a usage error.
std::optional<int> ParseNameCommandLine(const std::vector<std::string>& args,
                                        std::string_view command, const char* usage,
                                        NameCommandLine& line);

// Prints "velto-cli COMMAND: MESSAGE (see ...)" on standard error; returns 2.
int UsageError(std::string_view command, const std::string& message);

// One result line of the entry: the code and its text, a tab, the new name, a tab, the full
// path; or with json one object with "FullPath", "NewName", "ErrorCode" and "ErrorText". A
// name holding a control character is quoted, so that one entry stays one line. A reason (why
// the system refused a rename) follows the text in brackets, or is the object's "Reason".
void AppendResultLine(std::string& out, const engine::FileEntry& entry, int code,
                      const engine::ErrorTexts& texts, bool json, std::string_view reason = {});

// The entry's name changes: the new name differs from the last part of its path.
bool NameChanges(std::string_view fullPath, std::string_view newName);

// A name as it stands when it holds no control character, else in the quotes of a shell
// ($'...', with \n, \t, \xHH and the like), which give its bytes back.
std::string QuotedName(std::string_view name);
// The same, appended to out.
void AppendQuotedName(std::string& out, std::string_view name);

// Writes out to standard output once it has grown large, so long runs stream their lines.
void FlushWhenLarge(std::string& out);
void Flush(std::string& out);
// The errno of the first write to standard output that failed, or 0: a report that did not
// reach its reader fails the command.
int OutputError();
// Prints "velto-cli: cannot write the report: ..." on standard error when OutputError says so,
// and gives the exit status 1 then, else status.
int WithOutputError(int status);

}  // namespace velto::cli
