// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/renamechains.h"

#include <cerrno>
#include <unordered_set>

#include "engine/errortexts.h"
#include "engine/unicodecase.h"
#include "platform/foldercase.h"
#include "platform/paths.h"

namespace velto::engine {
namespace {

constexpr std::size_t kNone = static_cast<std::size_t>(-1);
constexpr int kTemporaryAttempts = 100;

bool Renames(const ChainEntry& entry) {
  return MayRename(entry.Status) && !entry.Kept;
}

struct Keys {
  std::vector<std::string> From;
  std::vector<std::string> To;
  // The first entry of each From key; a second entry of the same key (the same file listed
  // under two spellings) is nobody's holder.
  std::unordered_map<std::string, std::size_t> Holder;
};

Keys KeysOf(const std::vector<ChainEntry>& entries, const PathKeyFunction& key) {
  Keys keys;
  keys.From.reserve(entries.size());
  keys.To.reserve(entries.size());
  keys.Holder.reserve(entries.size());
  for (std::size_t i = 0; i < entries.size(); ++i) {
    keys.From.push_back(key(entries[i].From));
    keys.To.push_back(entries[i].To.empty() ? std::string() : key(entries[i].To));
    keys.Holder.try_emplace(keys.From.back(), i);
  }
  return keys;
}

// The entry that holds the target of entry i, or kNone.
std::size_t HolderOf(const Keys& keys, std::size_t i) {
  if (keys.To[i].empty()) return kNone;
  const auto found = keys.Holder.find(keys.To[i]);
  return found == keys.Holder.end() || found->second == i ? kNone : found->second;
}

bool Leaves(const std::vector<ChainEntry>& entries, const Keys& keys, std::size_t i) {
  return Renames(entries[i]) && keys.To[i] != keys.From[i];
}

enum class Where { Pending, Moved, Stayed };

class ChainRunner {
 public:
  ChainRunner(const std::vector<ChainEntry>& entries, const PathKeyFunction& key,
              const ChainDisk& disk, const ChainReport& report)
      : m_entries(entries),
        m_key(key),
        m_keys(KeysOf(entries, key)),
        m_disk(disk),
        m_report(report),
        m_where(entries.size(), Where::Pending),
        m_next(entries.size(), kNone) {
    for (std::size_t i = 0; i < entries.size(); ++i) {
      if (!Renames(entries[i])) continue;
      const std::size_t holder = HolderOf(m_keys, i);
      if (holder != kNone && Leaves(entries, m_keys, holder)) m_next[i] = holder;
    }
  }

  void Run() {
    bool stopped = false;
    for (std::size_t i = 0; i < m_entries.size(); ++i) {
      if (m_where[i] != Where::Pending) continue;
      if (!stopped && m_report.Stop && m_report.Stop()) stopped = true;
      if (stopped) {
        Settle(i, -1, Where::Stayed, m_entries[i].From);
      } else if (!Renames(m_entries[i])) {
        Settle(i, m_entries[i].Status, Where::Stayed, m_entries[i].From);
      } else {
        RunFrom(i);
      }
    }
  }

 private:
  void Settle(std::size_t i, int status, Where where, const std::string& path) {
    m_where[i] = where;
    if (m_report.Settled) m_report.Settled(i, status, path);
  }

  int Rename(const std::string& from, const std::string& to) {
    const int err = m_disk.Rename(from, to);
    if (err == 0 && m_report.Moved) m_report.Moved(from, to);
    return err;
  }

  // The chain that starts at entry i: the entries it waits for, each for the next, up to one
  // whose target is free, or back to i in a cycle.
  void RunFrom(std::size_t i) {
    std::vector<std::size_t> path{i};
    std::unordered_set<std::size_t> onPath{i};
    bool cycle = false;
    for (std::size_t at = i;;) {
      const std::size_t next = m_next[at];
      if (next == i) {
        cycle = true;
        break;
      }
      if (next == kNone || m_where[next] != Where::Pending || !onPath.insert(next).second) break;
      path.push_back(next);
      at = next;
    }
    if (cycle) {
      RunCycle(path);
    } else {
      RunPath(path);
    }
  }

  // From the end of the chain back to its start, each target freed by the rename before.
  void RunPath(const std::vector<std::size_t>& path) {
    for (std::size_t k = path.size(); k-- > 0;) {
      const std::size_t e = path[k];
      const ChainEntry& entry = m_entries[e];
      const std::size_t next = m_next[e];
      if (next != kNone && m_where[next] != Where::Moved) {
        Settle(e, kCodeExists, Where::Stayed, entry.From);
      } else if (Rename(entry.From, entry.To) == 0) {
        Settle(e, entry.Status, Where::Moved, entry.To);
      } else {
        Settle(e, kCodeUnknownError, Where::Stayed, entry.From);
      }
    }
  }

  struct Step {
    std::size_t Entry;
    std::string From;
    std::string To;
  };

  // path[0] steps aside to a temporary name, the others follow each other from the last one,
  // and path[0] takes its target last.
  void RunCycle(const std::vector<std::size_t>& path) {
    const std::size_t first = path[0];
    const ChainEntry& head = m_entries[first];
    std::vector<Step> done;
    std::size_t failed = first;
    std::string temporary;
    for (int attempt = 0; attempt < kTemporaryAttempts && done.empty(); ++attempt) {
      temporary = m_disk.TemporaryPath(head.From, attempt);
      // A name that is the head's own would be no step aside at all.
      if (m_key(temporary) == m_keys.From[first]) continue;
      const int err = Rename(head.From, temporary);
      if (err == 0) done.push_back({first, head.From, temporary});
      if (err != EEXIST) break;
    }
    bool complete = false;
    if (!done.empty()) {
      std::size_t k = path.size();
      for (; k-- > 1;) {
        const ChainEntry& entry = m_entries[path[k]];
        if (Rename(entry.From, entry.To) != 0) break;
        done.push_back({path[k], entry.From, entry.To});
      }
      if (k == 0) {
        complete = Rename(temporary, head.To) == 0;
        if (!complete) failed = first;
      } else {
        failed = path[k];
      }
    }
    if (complete) {
      for (std::size_t e : path) Settle(e, m_entries[e].Status, Where::Moved, m_entries[e].To);
      return;
    }
    // Turn the steps back, the last first: each one's old name was freed by the step after it.
    std::size_t kept = 0;
    for (std::size_t s = done.size(); s-- > 0;) {
      if (Rename(done[s].To, done[s].From) != 0) {
        kept = s + 1;
        break;
      }
    }
    for (std::size_t s = 0; s < kept; ++s) {
      const std::size_t e = done[s].Entry;
      // The head kept at its temporary name is a failure, but one the journal must know of.
      const int status = s == 0 ? kCodeUnknownError : m_entries[e].Status;
      Settle(e, status, Where::Moved, done[s].To);
    }
    for (std::size_t e : path) {
      if (m_where[e] != Where::Pending) continue;
      Settle(e, e == failed ? kCodeUnknownError : kCodeExists, Where::Stayed, m_entries[e].From);
    }
  }

  const std::vector<ChainEntry>& m_entries;
  const PathKeyFunction& m_key;
  Keys m_keys;
  const ChainDisk& m_disk;
  const ChainReport& m_report;
  std::vector<Where> m_where;
  std::vector<std::size_t> m_next;
};

}  // namespace

std::string DiskPathKeys::operator()(const std::string& path) {
  const std::string folder = platform::DirectoryPart(path);
  auto found = m_ignoresCase.find(folder);
  if (found == m_ignoresCase.end()) {
    found = m_ignoresCase.emplace(folder, platform::FolderIgnoresCase(folder)).first;
  }
  if (!found->second) return path;
  return folder + FoldAllLetters(platform::FileNamePart(path));
}

void SettleChains(std::vector<ChainEntry>& entries, const PathKeyFunction& key, int duplicateCode) {
  const Keys keys = KeysOf(entries, key);
  std::unordered_set<std::string> targets;
  targets.reserve(entries.size());
  // An entry that keeps its name is no taker of it: whoever wants that name waits in vain.
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (!Leaves(entries, keys, i) || keys.To[i].empty()) continue;
    if (!targets.insert(keys.To[i]).second) entries[i].Status = duplicateCode;
  }
  // Target keys are now unique among the entries renamed, so each entry has one waiter at most.
  std::vector<std::size_t> waiter(entries.size(), kNone);
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (!Renames(entries[i])) continue;
    if (const std::size_t holder = HolderOf(keys, i); holder != kNone) waiter[holder] = i;
  }
  std::vector<std::size_t> refused;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (!Renames(entries[i]) || !entries[i].TargetHeldByRun) continue;
    const std::size_t holder = HolderOf(keys, i);
    if (holder == kNone || !Leaves(entries, keys, holder)) refused.push_back(i);
  }
  while (!refused.empty()) {
    const std::size_t i = refused.back();
    refused.pop_back();
    if (!Renames(entries[i])) continue;
    entries[i].Status = kCodeExists;
    const std::size_t w = waiter[i];
    if (w != kNone && Renames(entries[w]) && entries[w].TargetHeldByRun) {
      refused.push_back(w);
    }
  }
}

void RunChains(const std::vector<ChainEntry>& entries, const PathKeyFunction& key,
               const ChainDisk& disk, const ChainReport& report) {
  ChainRunner(entries, key, disk, report).Run();
}

}  // namespace velto::engine
