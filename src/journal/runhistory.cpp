// SPDX-License-Identifier: GPL-3.0-or-later
#include "journal/runhistory.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <string_view>

#include "journal/runfacts.h"
#include "journal/runrecord.h"
#include "platform/clock.h"
#include "platform/datafolder.h"
#include "platform/fs.h"
#include "platform/paths.h"

namespace velto::journal {
namespace {

constexpr std::string_view kPrefix = "run-";
constexpr std::string_view kJournalEnd = ".dat";

// The serial of a run's file name ("run-000042.dat", ".dat.run", ".dat.facts"), or 0.
std::uint64_t SerialOf(std::string_view name) {
  if (!name.starts_with(kPrefix)) return 0;
  name.remove_prefix(kPrefix.size());
  std::uint64_t serial = 0;
  std::size_t digits = 0;
  while (digits < name.size() && name[digits] >= '0' && name[digits] <= '9' && digits < 19) {
    serial = serial * 10 + static_cast<std::uint64_t>(name[digits] - '0');
    ++digits;
  }
  if (digits == 0) return 0;
  name.remove_prefix(digits);
  return name == ".dat" || name == ".dat.run" || name == ".dat.facts" ? serial : 0;
}

std::string JournalName(std::uint64_t serial) {
  char name[40];
  std::snprintf(name, sizeof name, "run-%06llu.dat", static_cast<unsigned long long>(serial));
  return name;
}

std::int64_t SizeOf(const std::string& path) {
  const auto facts = platform::LookUp(path);
  return facts ? facts->Size : 0;
}

}  // namespace

RunHistory::RunHistory(std::string folder) : m_folder(std::move(folder)) {
  platform::MakeFolders(m_folder);
}

std::vector<KeptRun> RunHistory::Runs() const {
  std::map<std::uint64_t, KeptRun, std::greater<>> runs;
  platform::ForEachListed(m_folder, [&](std::string_view name, bool isDir) {
    const std::uint64_t serial = isDir ? 0 : SerialOf(name);
    if (serial == 0) return;
    KeptRun& run = runs[serial];
    run.Serial = serial;
    run.JournalPath = platform::JoinPath(m_folder, JournalName(serial));
    if (name.ends_with(kJournalEnd)) run.HasJournal = true;
  });
  std::vector<KeptRun> newestFirst;
  newestFirst.reserve(runs.size());
  for (auto& [serial, run] : runs) {
    // Facts alone are what a run that renamed nothing wrote when it began.
    if (run.HasJournal || platform::FileExists(RunRecordPath(run.JournalPath)))
      newestFirst.push_back(std::move(run));
  }
  return newestFirst;
}

std::string RunHistory::NewJournalPath() const {
  std::uint64_t last = 0;
  platform::ForEachListed(
      m_folder, [&](std::string_view name, bool) { last = std::max(last, SerialOf(name)); });
  return platform::JoinPath(m_folder, JournalName(last + 1));
}

void RunHistory::Forget(const std::string& journalPath) {
  platform::DeleteFile(journalPath);
  platform::DeleteFile(RunRecordPath(journalPath));
  platform::DeleteFile(FactsPath(journalPath));
}

void RunHistory::Prune(std::size_t keptRuns, std::uint64_t keptBytes) const {
  std::uint64_t bytes = 0;
  std::size_t kept = 0;
  for (const KeptRun& run : Runs()) {
    const auto size = static_cast<std::uint64_t>(SizeOf(run.JournalPath) +
                                                 SizeOf(RunRecordPath(run.JournalPath)) +
                                                 SizeOf(FactsPath(run.JournalPath)));
    if (kept > 0 && (kept >= keptRuns || bytes + size > keptBytes)) {
      Forget(run.JournalPath);
      continue;
    }
    bytes += size;
    ++kept;
  }
  // Facts without a journal or record: a run that began and renamed nothing.
  platform::ForEachListed(m_folder, [&](std::string_view name, bool) {
    const std::uint64_t serial = SerialOf(name);
    if (serial == 0 || !name.ends_with(".facts")) return;
    const std::string journal = platform::JoinPath(m_folder, JournalName(serial));
    if (!platform::FileExists(journal) && !platform::FileExists(RunRecordPath(journal)))
      platform::DeleteFile(platform::JoinPath(m_folder, name));
  });
}

std::vector<std::string> RunHistory::RecoverInterrupted() const {
  std::vector<std::string> damage;
  for (const KeptRun& run : Runs()) {
    if (run.HasJournal && !platform::FileExists(RunRecordPath(run.JournalPath))) continue;
    std::string found;
    const auto journal = RecoverInterruptedRun(run.JournalPath, &found);
    if (!found.empty()) damage.push_back(RunRecordPath(run.JournalPath) + ": " + found);
    if (journal && journal->RowCount() == 0) Forget(run.JournalPath);
  }
  return damage;
}

std::string CliHistoryFolder() {
  return platform::JoinPath(platform::DataFolder(), "cli-history");
}

void RemoveStrayTemporaries(const std::string& folder, std::string_view ofFile, int minAge) {
  std::vector<std::string> stray;
  platform::ForEachListed(folder, [&](std::string_view name, bool isDir) {
    // "." + a file's name + "." + 16 hex digits + ".tmp", as the atomic writes name them.
    constexpr std::size_t kTail = 1 + 16 + 4;
    if (isDir || !name.starts_with('.') || name.size() < 2 + kTail || !name.ends_with(".tmp"))
      return;
    if (!ofFile.empty() && name.substr(1, name.size() - kTail - 1) != ofFile) return;
    const std::string_view digits = name.substr(name.size() - kTail + 1, 16);
    if (name[name.size() - kTail] != '.' ||
        digits.find_first_not_of("0123456789abcdef") != std::string_view::npos) {
      return;
    }
    stray.emplace_back(name);
  });
  const std::int64_t now = platform::UnixNow();
  for (const std::string& name : stray) {
    const std::string path = platform::JoinPath(folder, name);
    // Any age is no age test at all: a file's time may run a second ahead of the clock read
    // here, which the system reads more coarsely than it stamps files.
    if (minAge <= 0) {
      platform::DeleteFile(path);
      continue;
    }
    const auto facts = platform::LookUp(path);
    if (facts && now - facts->ModifiedSec >= minAge) platform::DeleteFile(path);
  }
}

}  // namespace velto::journal
