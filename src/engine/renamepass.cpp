#include "engine/renamepass.h"

#include <unordered_map>
#include <unordered_set>

#include "engine/resultcolumns.h"
#include "engine/textmethods.h"
#include "platform/paths.h"

namespace velto::engine {
namespace {

// The end of an entry's turn: its code counted and, in a preview, written to its row.
void Finish(FileEntry& entry, int status, const ResultColumns& columns,
            const ErrorTexts& errorTexts, PassState& state) {
  if (status != kCodeOk) ++state.ErrorCount;
  if (!state.TestOnly) return;
  entry.ErrorCode = status;
  columns.Attrib.Write(entry, {});
  columns.NewAttrib.Write(entry, {});
  columns.NewName.Write(entry, entry.NewName);
  columns.ErrorCode.Write(entry, std::to_string(status));
  columns.ErrorDesc.Write(entry, errorTexts.Text(status));
}

}  // namespace

PassSummary RunRenamePass(EntryList& list, const RenameSettings& settings,
                          const ErrorTexts& errorTexts, PassState& state) {
  const std::size_t numItems = list.Entries.size();
  state.PlannedPaths.clear();
  if (state.TestOnly) state.PlannedPaths.reserve(numItems);
  state.ErrorCount = 0;
  const ResultColumns columns(list);
  PreparedMethod method(settings, numItems);
  int status = method.Status();
  NameChecks checks(state.TestOnly ? &state.PlannedPaths : nullptr);

  std::unordered_map<std::string, const std::string*> undoNames;
  if (state.UndoMode) {
    for (const auto& row : state.UndoNames) undoNames.try_emplace(row.Path, &row.OldName);
  }

  // Resolving chains: every entry is named and checked first, and the results wait for the
  // whole run to be settled.
  const bool resolve = settings.ResolveChains;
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
    if (state.UndoMode) {
      status = kCodeOk;
      if (const auto found = undoNames.find(entry.FullPath); found != undoNames.end()) {
        entry.NewName = *found->second;
      }
    } else if (status != kCodeBadMethod) {
      // Once the method has proved invalid, it stays so for the rest of the pass.
      status = kCodeOk;
      entry.NewName = method.NewNameOf(entry, entryIndex, status);
    }

    newFullPath.clear();
    if (MayRename(status)) status = checks.Run(entry, entry.NewName, status, newFullPath);
    if (state.TestOnly && !newFullPath.empty()) state.PlannedPaths.insert(newFullPath);
    if (entry.NewName.find('/') != std::string::npos)
      entry.NewName = platform::FileNamePart(entry.NewName);

    if (resolve) {
      chain.push_back({entry.FullPath, EntryDirectory(entry) + entry.NewName, status,
                       MayRename(status) && checks.TargetHeldByRun()});
      continue;
    }
    if (state.OnEntry) {
      state.OnEntry(entry, EntryDirectory(entry) + entry.NewName, status);
    }
    Finish(entry, status, columns, errorTexts, state);
  }
  if (resolve) {
    SettleChains(chain, keyOf, state.TestOnly ? kCodeDuplicate : kCodeExists);
    if (!state.TestOnly && state.OnChains) state.OnChains(chain);
    for (std::size_t i = 0; i < numItems; ++i) {
      Finish(list.Entries[i], chain[i].Status, columns, errorTexts, state);
    }
  }

  PassSummary summary;
  summary.ErrorsText = std::to_string(state.ErrorCount) + " Errors";
  summary.StatusText = state.ErrorCount == 0 ? "Status: OK" : "Status: Got Errors";
  summary.MethodError = method.ErrorMessage();
  if (!summary.MethodError.empty()) summary.StatusText = "Status: " + summary.MethodError;
  return summary;
}

}  // namespace velto::engine
