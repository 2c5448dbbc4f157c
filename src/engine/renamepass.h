#pragma once
// RunRenamePass: one pass over a list, in list order, that gives every entry its new name and a
// result code. A preview (TestOnly) touches nothing on disk: it writes NewName, ErrorCode and
// the result cells of each entry, checking the new names against each other as well. A real
// pass computes and checks the same way, without the duplicate check, and hands every entry to
// the caller's hook, which renames it on disk.
#include <functional>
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

PassCounts RunRenamePass(EntryList& list, const PassInput& input, const EntryHook& onEntry = {},
                         const ChainsHook& onChains = {});

}  // namespace velto::engine
