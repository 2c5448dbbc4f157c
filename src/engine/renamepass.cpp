#include "engine/renamepass.h"

#include <string_view>
#include <unordered_map>

#include "engine/resultcolumns.h"
#include "engine/textmethods.h"
#include "platform/paths.h"

namespace velto::engine {

PassSummary RunRenamePass(EntryList& list, const RenameSettings& settings,
                          const ErrorTexts& errorTexts, PassState& state) {
  const std::size_t numItems = list.Entries.size();
  state.PlannedPaths.clear();
  if (state.TestOnly) state.PlannedPaths.reserve(numItems);
  state.ErrorCount = 0;
  const ResultColumns columns(list);
  PreparedMethod method(settings, numItems);
  int status = method.Status();
  state.Listings.Clear();
  NameChecks checks(state.TestOnly ? &state.PlannedPaths : nullptr, &state.Listings);

  // Keys point into state.UndoNames, which the pass does not change.
  std::unordered_map<std::string_view, const std::string*> undoNames;
  if (state.UndoMode) {
    undoNames.reserve(state.UndoNames.size());
    for (const auto& row : state.UndoNames) undoNames.try_emplace(row.Path, &row.OldName);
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

    if (state.OnEntry) {
      state.OnEntry(entry, EntryDirectory(entry) + entry.NewName, status);
    }
    if (status != kCodeOk) ++state.ErrorCount;

    if (state.TestOnly) {
      entry.ErrorCode = status;
      columns.Attrib.Write(entry, {});
      columns.NewAttrib.Write(entry, {});
      columns.NewName.Write(entry, entry.NewName);
      columns.ErrorCode.Write(entry, std::to_string(status));
      columns.ErrorDesc.Write(entry, errorTexts.Text(status));
    }
  }

  state.Listings.Clear();

  PassSummary summary;
  summary.ErrorsText = std::to_string(state.ErrorCount) + " Errors";
  summary.StatusText = state.ErrorCount == 0 ? "Status: OK" : "Status: Got Errors";
  return summary;
}

}  // namespace velto::engine
