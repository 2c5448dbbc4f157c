// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/runslot.h"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string_view>

#include "cli/methodoptions.h"
#include "journal/runrecord.h"
#include "platform/datafolder.h"
#include "platform/fs.h"

namespace velto::cli {
namespace {

// Long enough for a run that is just saving its journal, short enough for a script to notice.
constexpr std::chrono::milliseconds kLockWait{3000};

}  // namespace

bool RunSlot::Open(const char* command) {
  m_command = command;
  const std::string lockPath = platform::JournalLockPath();
  if (const int err = m_lock.Acquire(lockPath, kLockWait, std::string("velto-cli ") + command)) {
    if (err == EWOULDBLOCK) {
      std::fprintf(
          stderr,
          "velto-cli %s: nothing renamed: another run is using the undo journals of %s%s%s; "
          "try again once it has finished\n",
          command, platform::DataFolder().c_str(), m_lock.Holder().empty() ? "" : ": ",
          m_lock.Holder().c_str());
    } else {
      std::fprintf(stderr,
                   "velto-cli %s: nothing renamed: the lock %s cannot be taken (%s), so no undo "
                   "journal can be kept%s\n",
                   command, lockPath.c_str(), std::strerror(err),
                   std::string_view(command) == "rename" ? " (--no-undo renames without one)" : "");
    }
    return false;
  }
  journal::RemoveStrayTemporaries(platform::DataFolder());
  journal::RemoveStrayTemporaries(m_history.Folder());
  for (const std::string& damage : m_history.RecoverInterrupted()) {
    std::fprintf(stderr, "velto-cli %s: the record of a run that did not finish is damaged: %s\n",
                 command, damage.c_str());
  }
  m_journalPath = m_history.NewJournalPath();
  return true;
}

void RunSlot::Close(const engine::RunReport& report) {
  // A record kept because the journal could not be saved holds renames: it stays.
  const bool renamedSomething =
      report.JournalRows > 0 || platform::FileExists(journal::RunRecordPath(m_journalPath));
  if (!renamedSomething || report.Journal == engine::JournalOutcome::KeptForRetry ||
      report.Journal == engine::JournalOutcome::NotKept) {
    journal::RunHistory::Forget(m_journalPath);
  }
  m_history.Prune();
  m_lock.Release();
}

std::string RunWords(const engine::RenameSettings& settings) {
  std::string words(engine::MethodOf(settings.Method).CliName);
  const auto quoted = [](const std::string& text) { return " '" + text + "'"; };
  switch (settings.Method) {
    case engine::MethodId::NewName:
      words += quoted(settings.Pattern);
      break;
    case engine::MethodId::Replace:
      words += quoted(settings.FindText) + " with" + quoted(settings.ReplaceText);
      break;
    case engine::MethodId::Add:
      words += quoted(settings.AddText) + " at " + settings.AddPosition;
      break;
    case engine::MethodId::Remove:
      words += " " + settings.RemoveLength + " from " + settings.RemoveStart;
      break;
    default:
      break;
  }
  for (engine::RenameSettings next : settings.Then) {
    next.ResolveChains = false;
    next.MakeFolders = false;
    words += " then " + RunWords(next);
  }
  if (settings.ResolveChains) words += " (chains resolved)";
  if (settings.MakeFolders) words += " (into folders)";
  return words;
}

}  // namespace velto::cli
