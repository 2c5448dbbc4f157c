#include "engine/renamepass.h"

#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/namechecks.h"
#include "engine/resultcolumns.h"
#include "engine/textmethods.h"
#include "platform/paths.h"

namespace velto::engine {

PassCounts RunRenamePass(EntryList& list, const PassInput& input, const EntryHook& onEntry) {
  const std::size_t numItems = list.Entries.size();
  PassCounts counts;
  counts.Entries = numItems;
  PathSet plannedPaths;
  if (input.TestOnly) plannedPaths.reserve(numItems);
  const ResultColumns columns(list);
  PreparedMethod method(input.Settings, numItems);
  int status = method.Status();
  NameChecks checks(input.TestOnly ? &plannedPaths : nullptr);

  // Each entry's name to restore, paired up before the first rename: an undo run moves the
  // entries inside a folder along with it, so their paths change while the run goes on.
  const bool undoMode = input.UndoNames != nullptr;
  std::vector<const std::string*> undoNames;
  if (undoMode) {
    std::unordered_map<std::string_view, const std::string*> byPath;
    for (const auto& row : *input.UndoNames) byPath.try_emplace(row.Path, &row.OldName);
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

    if (onEntry) onEntry(entry, EntryDirectory(entry) + entry.NewName, status);
    if (status != kCodeOk) ++counts.ErrorCount;

    if (input.TestOnly) {
      entry.ErrorCode = status;
      columns.Attrib.Write(entry, {});
      columns.NewAttrib.Write(entry, {});
      columns.NewName.Write(entry, entry.NewName);
      columns.ErrorCode.Write(entry, std::to_string(status));
      columns.ErrorDesc.Write(entry, input.Texts.Text(status, entry));
    }
  }

  return counts;
}

}  // namespace velto::engine
