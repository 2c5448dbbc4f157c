// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Chains, swaps and cycles in one run ("Resolve chains and swaps"): a to b while b goes to c,
// a and b swapped, a to b to c to a. An entry may take a name that another entry of the run
// gives up, when that entry really leaves it, all the way down the chain. The run then renames
// in an order in which every target is free at its turn, and breaks each cycle through one
// temporary name in the same folder.
//
// Nothing is ever replaced: every disk step is a rename that refuses a taken target. When a
// step fails inside a cycle, the steps of the cycle done so far are turned back, so each entry
// ends under its old name or its new one; only when turning back fails as well can an entry be
// left under its temporary name, and the caller then records that name like any rename, so
// Undo brings it back.
//
// Names are compared by key: the full path, or for a folder whose file system ignores case,
// the folder and the case-folded name, since there "B.txt" takes the place of "b.txt".
#include <cstddef>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

namespace velto::engine {

// The comparison key of a full path.
using PathKeyFunction = std::function<std::string(const std::string& path)>;

// The key of the disk: exact paths, folded names in folders that ignore case (asked once per
// folder).
class DiskPathKeys {
 public:
  std::string operator()(const std::string& path);

 private:
  std::unordered_map<std::string, bool> m_ignoresCase;
};

// One entry of the run as the resolver sees it.
struct ChainEntry {
  std::string From;  // the entry's full path
  std::string To;    // its new full path
  int Status = 0;    // the working status after the checks
  // The checks found something at To that is an entry of this run, and let it pass.
  bool TargetHeldByRun = false;
  // The entry keeps its name whatever its status says (a warning of a missing fact).
  bool Kept = false;
};

// Gives 105 to every entry whose target is held by an entry that does not give it up (not
// renamed, or renamed to a name of the same key), down every chain; and duplicateCode to an
// entry whose target key an earlier renamed entry takes (names that only the key makes equal).
void SettleChains(std::vector<ChainEntry>& entries, const PathKeyFunction& key, int duplicateCode);

// What the run does on the disk.
struct ChainDisk {
  // Renames without replacing; 0 or the errno of the refusal (EEXIST for a taken name).
  std::function<int(const std::string& from, const std::string& to)> Rename;
  // A candidate temporary path in the folder of from; attempt counts from 0.
  std::function<std::string(const std::string& from, int attempt)> TemporaryPath;
};

// What the run reports, each as it happens.
struct ChainReport {
  // Every rename that happened on disk, temporary ones and the ones turned back included.
  std::function<void(const std::string& from, const std::string& to)> Moved;
  // An entry's outcome: its final status (kept, 101 when its rename failed, 105 when the name
  // it waited for did not come free) and where it is now (From when it did not move).
  std::function<void(std::size_t index, int status, const std::string& path)> Settled;
  // Asked before each chain; once true, the remaining entries are settled untried (status -1).
  std::function<bool()> Stop;
};

// Renames every entry whose status allows it, settling each entry exactly once; entries that
// may not be renamed are settled at their turn with their status.
void RunChains(const std::vector<ChainEntry>& entries, const PathKeyFunction& key,
               const ChainDisk& disk, const ChainReport& report);

}  // namespace velto::engine
