// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// RenamePass: one pass over a list, in list order, that gives every entry its new name and a
// result code. A preview (TestOnly) touches nothing on disk: it writes NewName, ErrorCode and
// the result cells of each entry, checking the new names against each other as well. A real
// pass computes and checks the same way, without the duplicate check, and hands every entry to
// the caller's hook, which renames it on disk.
//
// The pass goes a few entries at a time (Step), so a window can answer events between the
// steps; RunRenamePass runs one to its end in a single call.
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/entrylist.h"
#include "engine/passinput.h"
#include "engine/renamechains.h"

namespace velto::engine {

// Called once per entry, after its name is checked, with the entry's directory followed by its
// new name and the working status. A real pass renames the entry there when the status allows
// it and sets the status to 101 when the rename fails.
using EntryHook =
    std::function<void(FileEntry& entry, const std::string& newFullPath, int& status)>;

// A real pass with ResolveChains hands the whole run here, once every entry is named and
// checked and the chains are settled, instead of calling the entry hook per entry. The hook
// renames and leaves each entry's final status in its ChainEntry; -1 marks an entry left untried.
using ChainsHook = std::function<void(std::vector<ChainEntry>& entries)>;

class RenamePass {
 public:
  // The list, the input (and what it points to) and the hooks stay in place, and the list
  // unchanged by anything else, until the pass is finished or dropped.
  RenamePass(EntryList& list, const PassInput& input, EntryHook onEntry = {},
             ChainsHook onChains = {});
  ~RenamePass();
  RenamePass(const RenamePass&) = delete;
  RenamePass& operator=(const RenamePass&) = delete;

  // Names, checks and reports up to count further entries in list order; false once every
  // entry has had its turn. With chains resolved, the entries are named first, then one step
  // settles the chains and hands them to the chains hook, and the steps after it write the
  // results.
  bool Step(std::size_t count);
  // The entries whose results are written so far.
  std::size_t Done() const;
  std::size_t Total() const;
  // The counts, once Step has returned false.
  PassCounts Counts() const;

 private:
  struct State;
  std::unique_ptr<State> m_state;
};

PassCounts RunRenamePass(EntryList& list, const PassInput& input, const EntryHook& onEntry = {},
                         const ChainsHook& onChains = {});

}  // namespace velto::engine
