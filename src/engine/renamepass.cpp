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
  NameChecks checks(state.TestOnly ? &state.PlannedPaths : nullptr);

  // Each entry's name to restore, paired up before the first rename: an undo run moves the
  // entries inside a folder along with it, so their paths change while the run goes on.
  std::vector<const std::string*> undoNames;
  if (state.UndoMode) {
    std::unordered_map<std::string_view, const std::string*> byPath;
    for (const auto& row : state.UndoNames) byPath.try_emplace(row.Path, &row.OldName);
    undoNames.reserve(numItems);
    for (const FileEntry& entry : list.Entries) {
      const auto found = byPath.find(entry.FullPath);
      undoNames.push_back(found == byPath.end() ? nullptr : found->second);
    }
  }

  std::string newFullPath;
  for (std::size_t i = 0; i < numItems; ++i) {
    FileEntry& entry = list.Entries[i];
    entry.NewName.clear();
    const int entryIndex = static_cast<int>(i);
    if (state.UndoMode) {
      status = kCodeOk;
      if (undoNames[i] != nullptr) entry.NewName = *undoNames[i];
    } else if (status != kCodeBadMethod) {
      // Once the method has proved invalid, it stays so for the rest of the pass.
      status = kCodeOk;
      entry.NewName = method.NewNameOf(entry, entryIndex, status);
    }

    newFullPath.clear();
    if (MayRename(status)) {
      status = checks.Run(entry, entry.NewName, status, newFullPath, state.UndoMode);
    }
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

  PassSummary summary;
  summary.ErrorsText = std::to_string(state.ErrorCount) + " Errors";
  summary.StatusText = state.ErrorCount == 0 ? "Status: OK" : "Status: Got Errors";
  return summary;
}

}  // namespace velto::engine
