// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/renamepass.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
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

// Windows drops the dots and spaces that end a name, and the methods count on it: the joined
// name of README ends in a dot. Linux keeps them, so they go here, unless the entry's own name
// ends in the same ones ("notes." in upper case stays "NOTES."). An undo's names never come here.
void DropTrailingDotsAndSpaces(FileEntry& entry) {
  std::string& name = entry.NewName;
  const std::size_t keep = name.find_last_not_of(". ") + 1;
  if (keep == name.size()) return;
  const std::string_view own = platform::FileNameView(entry.FullPath);
  const std::string_view ending = std::string_view(name).substr(keep);
  if (own.ends_with(ending) && own.find_last_not_of(". ") + 1 == own.size() - ending.size()) return;
  name.erase(keep);
}

}  // namespace

struct RenamePass::State {
  State(EntryList& passList, const PassInput& passInput, EntryHook entryHook, ChainsHook chainsHook)
      : list(passList),
        input(passInput),
        onEntry(std::move(entryHook)),
        onChains(std::move(chainsHook)),
        numItems(passList.Entries.size()),
        plannedPaths(passList.Entries),
        columns(passList),
        method(passInput.Settings, numItems),
        status(method.Status()),
        methodInvalid(status == kCodeBadMethod),
        checks(passInput.TestOnly ? &plannedPaths : nullptr,
               passInput.Listings != nullptr ? passInput.Listings : &ownListings),
        undoMode(passInput.UndoNames != nullptr),
        resolve(passInput.Settings.ResolveChains) {
    counts.Entries = numItems;
    checks.AllowFolders(passInput.Settings.MakeFolders && !undoMode);
    if (passInput.Settings.AnyCharacter) checks.AllowAnyCharacter();
    if (input.TestOnly) plannedPaths.reserve(numItems);
    if (resolve) {
      sourceKeys.reserve(numItems);
      for (const auto& entry : list.Entries) sourceKeys.insert(diskKeys(entry.FullPath));
      checks.AllowTargetsHeldByRun(
          [this](const std::string& path) { return sourceKeys.count(diskKeys(path)) != 0; });
      chain.reserve(numItems);
    }
  }

  // Each entry's name to restore, paired up before the first rename: an undo run moves the
  // entries inside a folder along with it, so their paths change while the run goes on. Each
  // entry keeps the number of its row in the undo rows, which the pass does not change. The pairing
  // goes in steps as well: up to count rows indexed or entries looked up; false once every entry is
  // paired.
  bool PairUndoNames(std::size_t count) {
    const UndoRows& rows = *input.UndoNames;
    if (undoSlots.empty()) {
      std::size_t size = 16;
      while (size < 2 * rows.size()) size *= 2;
      undoSlots.assign(size, 0);
    }
    for (; rowsIndexed < rows.size() && count > 0; ++rowsIndexed, --count) {
      std::uint32_t& slot = UndoSlotOf(rows[rowsIndexed].Path);
      if (slot == 0) slot = static_cast<std::uint32_t>(rowsIndexed + 1);
    }
    if (undoNames.empty()) undoNames.reserve(numItems);
    for (; undoNames.size() < numItems && count > 0; --count) {
      const std::uint32_t slot = UndoSlotOf(list.Entries[undoNames.size()].FullPath);
      undoNames.push_back(slot);
    }
    if (rowsIndexed < rows.size() || undoNames.size() < numItems) return true;
    std::vector<std::uint32_t>().swap(undoSlots);
    return false;
  }

  // The slot of the first row with this path, or the free slot where it would go. The table is
  // one block of row positions, quick to free however many rows it held.
  std::uint32_t& UndoSlotOf(std::string_view path) {
    const UndoRows& rows = *input.UndoNames;
    const std::size_t mask = undoSlots.size() - 1;
    for (std::size_t at = std::hash<std::string_view>{}(path)&mask;; at = (at + 1) & mask) {
      std::uint32_t& slot = undoSlots[at];
      if (slot == 0 || rows[slot - 1].Path == path) return slot;
    }
  }

  void NameOne(std::size_t i) {
    FileEntry& entry = list.Entries[i];
    entry.NewName.clear();
    entry.ExpressionGaveUp = false;
    entry.KeptForMissing = false;
    const int entryIndex = static_cast<int>(i);
    if (undoMode) {
      status = kCodeOk;
      if (undoNames[i] != 0) entry.NewName = (*input.UndoNames)[undoNames[i] - 1].OldName;
    } else if (methodInvalid) {
      status = kCodeBadMethod;
    } else {
      status = kCodeOk;
      entry.NewName = method.NewNameOf(entry, entryIndex, status);
      DropTrailingDotsAndSpaces(entry);
      // Once the method has proved invalid, it stays so for the rest of the pass; a name the
      // regular expression gave up on says nothing of the names that follow.
      if (entry.ExpressionGaveUp)
        NoteCostly(entry);
      else
        methodInvalid = status == kCodeBadMethod;
    }

    newFullPath.clear();
    if (input.Settings.SkipMissing && IsWarning(status)) {
      // The entry keeps its name, which later entries of the pass cannot take either.
      entry.KeptForMissing = true;
      entry.NewName = platform::FileNamePart(entry.FullPath);
      newFullPath = entry.FullPath;
    } else if (MayRename(status)) {
      status = checks.Run(entry, entry.NewName, status, newFullPath, undoMode);
      if (status == kCodeExists && !resolve && !undoMode) {
        if (const auto holder = SourceOfList(newFullPath)) heldBy.push_back(*holder);
      }
    }
    // The entry's planned path is its directory and its NewName, unless the name is cut below.
    const bool nameHasSlash = entry.NewName.find('/') != std::string::npos;
    if (input.TestOnly && !newFullPath.empty()) {
      if (nameHasSlash) {
        plannedPaths.insert(newFullPath);
      } else {
        plannedPaths.insertEntry(i, newFullPath);
      }
    }
    // A name that leads into folders keeps them, so that the list shows where the entry goes;
    // a name an undo gives back is shown without the folder it goes back to.
    const bool intoFolders =
        nameHasSlash && !newFullPath.empty() && (undoMode || input.Settings.MakeFolders);
    if (intoFolders) target = newFullPath;
    if (nameHasSlash && (undoMode || !input.Settings.MakeFolders))
      entry.NewName = platform::FileNamePart(entry.NewName);
    if (!intoFolders) target.assign(EntryDirectory(entry)).append(entry.NewName);

    if (resolve) {
      chain.push_back({entry.FullPath, target, status,
                       MayRename(status, entry) && checks.TargetHeldByRun(), entry.KeptForMissing});
      return;
    }
    if (onEntry) onEntry(entry, target, status);
    Finish(entry, status, columns, input, counts);
    ++done;
  }

  // The position of the entry whose FullPath is path. The table is made at the first 105,
  // which most passes never see.
  std::optional<std::size_t> SourceOfList(const std::string& path) {
    if (sources.empty()) {
      sources.reserve(numItems);
      for (std::size_t i = 0; i < numItems; ++i) sources.emplace(list.Entries[i].FullPath, i);
    }
    const auto found = sources.find(path);
    if (found == sources.end()) return std::nullopt;
    return found->second;
  }

  // The entries that got 105 for a name whose holder, named later, gives it up.
  std::size_t CountHeldByList() const {
    std::size_t count = 0;
    for (const std::size_t holder : heldBy) {
      const FileEntry& entry = list.Entries[holder];
      count += !entry.NewName.empty() && entry.NewName != platform::FileNameView(entry.FullPath);
    }
    return count;
  }

  void NoteCostly(const FileEntry& entry) {
    if (counts.CostlyPaths.size() < kCostlyPathsKept) counts.CostlyPaths.push_back(entry.FullPath);
    ++counts.CostlyMatches;
  }

  EntryList& list;
  const PassInput input;
  const EntryHook onEntry;
  const ChainsHook onChains;
  const std::size_t numItems;
  PassCounts counts;
  PathSet plannedPaths;
  const ResultColumns columns;
  PreparedMethod method;
  int status;
  bool methodInvalid;
  platform::FolderListings ownListings;
  NameChecks checks;
  const bool undoMode;
  // Row positions plus one by the hash of their paths; 0 is a free slot.
  std::vector<std::uint32_t> undoSlots;
  std::size_t rowsIndexed = 0;
  // Each entry's undo row, counted from 1; 0 for none.
  std::vector<std::uint32_t> undoNames;
  bool undoNamesPaired = false;
  // Resolving chains: every entry is named and checked first, and the results wait for the
  // whole run to be settled.
  const bool resolve;
  DiskPathKeys diskKeys;
  std::unordered_set<std::string> sourceKeys;
  // The entries' positions by their FullPaths, viewed where the entries keep them.
  std::unordered_map<std::string_view, std::size_t> sources;
  // The holder of each name an entry found taken by another entry of the list.
  std::vector<std::size_t> heldBy;
  std::vector<ChainEntry> chain;
  bool chainsSettled = false;
  std::string newFullPath;
  // Where the entry goes: its directory and NewName, or the path the checks made of a name
  // that leads into folders.
  std::string target;
  // Entries named so far, and entries whose results are written.
  std::size_t named = 0;
  std::size_t done = 0;
};

RenamePass::RenamePass(EntryList& list, const PassInput& input, EntryHook onEntry,
                       ChainsHook onChains)
    : m_state(std::make_unique<State>(list, input, std::move(onEntry), std::move(onChains))) {}

RenamePass::~RenamePass() = default;

bool RenamePass::Step(std::size_t count) {
  State& s = *m_state;
  if (s.undoMode && !s.undoNamesPaired) {
    if (s.PairUndoNames(count)) return true;
    s.undoNamesPaired = true;
  }
  if (s.named < s.numItems) {
    const std::size_t end = s.named + std::min(count, s.numItems - s.named);
    for (; s.named < end; ++s.named) s.NameOne(s.named);
  } else if (s.resolve && !s.chainsSettled) {
    const PathKeyFunction keyOf = [&s](const std::string& path) { return s.diskKeys(path); };
    SettleChains(s.chain, keyOf, s.input.TestOnly ? kCodeDuplicate : kCodeExists);
    if (!s.input.TestOnly && s.onChains) s.onChains(s.chain);
    s.chainsSettled = true;
  } else {
    const std::size_t end = s.done + std::min(count, s.numItems - s.done);
    for (; s.done < end; ++s.done) {
      Finish(s.list.Entries[s.done], s.chain[s.done].Status, s.columns, s.input, s.counts);
    }
  }
  if (s.done < s.numItems) return true;
  s.counts.MethodError = s.method.ErrorMessage();
  s.counts.HeldByList = s.CountHeldByList();
  return false;
}

std::size_t RenamePass::Done() const {
  return m_state->done;
}

std::size_t RenamePass::Total() const {
  return m_state->numItems;
}

PassCounts RenamePass::Counts() const {
  return m_state->counts;
}

PassCounts RunRenamePass(EntryList& list, const PassInput& input, const EntryHook& onEntry,
                         const ChainsHook& onChains) {
  RenamePass pass(list, input, onEntry, onChains);
  while (pass.Step(std::numeric_limits<std::size_t>::max())) {
  }
  return pass.Counts();
}

}  // namespace velto::engine
