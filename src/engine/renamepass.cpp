#include "engine/renamepass.h"

#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/namechecks.h"
#include "engine/resultcolumns.h"
#include "engine/textmethods.h"
#include "platform/paths.h"

namespace velto::engine {
namespace {

// The end of an entry's turn: its code counted and, in a preview, written to its row.
void Finish(FileEntry& entry, int status, const ResultColumns& columns, const PassInput& input,
            PassCounts& counts) {
  if (status != kCodeOk) ++counts.ErrorCount;
  if (!input.TestOnly) return;
  entry.ErrorCode = status;
  columns.Attrib.Write(entry, {});
  columns.NewAttrib.Write(entry, {});
  columns.NewName.Write(entry, entry.NewName);
  columns.ErrorCode.Write(entry, std::to_string(status));
  columns.ErrorDesc.Write(entry, input.Texts.Text(status, entry));
}

}  // namespace

PassCounts RunRenamePass(EntryList& list, const PassInput& input, const EntryHook& onEntry,
                         const ChainsHook& onChains) {
  const std::size_t numItems = list.Entries.size();
  PassCounts counts;
  counts.Entries = numItems;
  PathSet plannedPaths;
  if (input.TestOnly) plannedPaths.reserve(numItems);
  const ResultColumns columns(list);
  PreparedMethod method(input.Settings, numItems);
  int status = method.Status();
  platform::FolderListings ownListings;
  NameChecks checks(input.TestOnly ? &plannedPaths : nullptr,
                    input.Listings != nullptr ? input.Listings : &ownListings);

  // Each entry's name to restore, paired up before the first rename: an undo run moves the
  // entries inside a folder along with it, so their paths change while the run goes on. Keys
  // point into the undo rows, which the pass does not change.
  const bool undoMode = input.UndoNames != nullptr;
  std::vector<const std::string*> undoNames;
  if (undoMode) {
    std::unordered_map<std::string_view, const std::string*> byPath;
    byPath.reserve(input.UndoNames->size());
    for (const auto& row : *input.UndoNames) byPath.try_emplace(row.Path, &row.OldName);
    undoNames.reserve(numItems);
    for (const FileEntry& entry : list.Entries) {
      const auto found = byPath.find(entry.FullPath);
      undoNames.push_back(found == byPath.end() ? nullptr : found->second);
    }
  }

  // Resolving chains: every entry is named and checked first, and the results wait for the
  // whole run to be settled.
  const bool resolve = input.Settings.ResolveChains;
  DiskPathKeys diskKeys;
  const PathKeyFunction keyOf = [&diskKeys](const std::string& path) { return diskKeys(path); };
  std::unordered_set<std::string> sourceKeys;
  std::vector<ChainEntry> chain;
  if (resolve) {
    sourceKeys.reserve(numItems);
    for (const auto& entry : list.Entries) sourceKeys.insert(keyOf(entry.FullPath));
    checks.AllowTargetsHeldByRun(
        [&](const std::string& path) { return sourceKeys.count(keyOf(path)) != 0; });
    chain.reserve(numItems);
  }

  std::string newFullPath;
  for (std::size_t i = 0; i < numItems; ++i) {
    FileEntry& entry = list.Entries[i];
    entry.NewName.clear();
    const int entryIndex = static_cast<int>(i);
    if (undoMode) {
      status = kCodeOk;
      if (undoNames[i] != nullptr) entry.NewName = *undoNames[i];
    } else if (status != kCodeBadMethod) {
      // Once the method has proved invalid, it stays so for the rest of the pass.
      status = kCodeOk;
      entry.NewName = method.NewNameOf(entry, entryIndex, status);
    }

    newFullPath.clear();
    if (MayRename(status)) {
      status = checks.Run(entry, entry.NewName, status, newFullPath, undoMode);
    }
    if (input.TestOnly && !newFullPath.empty()) plannedPaths.insert(newFullPath);
    if (entry.NewName.find('/') != std::string::npos)
      entry.NewName = platform::FileNamePart(entry.NewName);

    if (resolve) {
      chain.push_back({entry.FullPath, EntryDirectory(entry) + entry.NewName, status,
                       MayRename(status) && checks.TargetHeldByRun()});
      continue;
    }
    if (onEntry) onEntry(entry, EntryDirectory(entry) + entry.NewName, status);
    Finish(entry, status, columns, input, counts);
  }
  if (resolve) {
    SettleChains(chain, keyOf, input.TestOnly ? kCodeDuplicate : kCodeExists);
    if (!input.TestOnly && onChains) onChains(chain);
    for (std::size_t i = 0; i < numItems; ++i) {
      Finish(list.Entries[i], chain[i].Status, columns, input, counts);
    }
  }
  counts.MethodError = method.ErrorMessage();
  return counts;
}

}  // namespace velto::engine
