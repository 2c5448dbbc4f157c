#include "engine/renamepass.h"

#include <algorithm>
#include <limits>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "engine/namechecks.h"
#include "engine/positiontable.h"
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

struct RenamePass::State {
  State(EntryList& passList, const PassInput& passInput, EntryHook entryHook, ChainsHook chainsHook)
      : list(passList),
        input(passInput),
        onEntry(std::move(entryHook)),
        onChains(std::move(chainsHook)),
        numItems(passList.Entries.size()),
        columns(passList),
        method(passInput.Settings, numItems),
        status(method.Status()),
        checks(passInput.TestOnly ? &plannedPaths : nullptr,
               passInput.Listings != nullptr ? passInput.Listings : &ownListings),
        undoMode(passInput.UndoNames != nullptr),
        resolve(passInput.Settings.ResolveChains) {
    counts.Entries = numItems;
    if (input.TestOnly) plannedPaths.reserve(numItems);
    if (undoMode) PairUndoNames();
    if (resolve) {
      sourceKeys.reserve(numItems);
      for (const auto& entry : list.Entries) sourceKeys.insert(diskKeys(entry.FullPath));
      checks.AllowTargetsHeldByRun(
          [this](const std::string& path) { return sourceKeys.count(diskKeys(path)) != 0; });
      chain.reserve(numItems);
    }
  }

  // Each entry's name to restore, paired up before the first rename: an undo run moves the
  // entries inside a folder along with it, so their paths change while the run goes on. Keys
  // point into the undo rows, which the pass does not change.
  void PairUndoNames() {
    // The first row of each path, in a table of row positions rather than a node per row.
    const std::vector<UndoName>& rows = *input.UndoNames;
    const auto rowOf = [&rows](std::string_view path, std::size_t hash,
                               const PositionTable& table) {
      std::size_t found = rows.size();
      table.Find(hash, [&](std::size_t row) {
        if (rows[row].Path != path) return false;
        found = row;
        return true;
      });
      return found;
    };
    PositionTable firstRows;
    firstRows.Reset(rows.size());
    for (std::size_t row = 0; row < rows.size(); ++row) {
      const std::size_t hash = PositionTable::HashOf(rows[row].Path);
      if (rowOf(rows[row].Path, hash, firstRows) == rows.size()) firstRows.Place(hash, row);
    }
    undoNames.reserve(numItems);
    for (const FileEntry& entry : list.Entries) {
      const std::size_t row =
          rowOf(entry.FullPath, PositionTable::HashOf(entry.FullPath), firstRows);
      undoNames.push_back(row == rows.size() ? nullptr : &rows[row].OldName);
    }
  }

  void NameOne(std::size_t i) {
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
      return;
    }
    if (onEntry) onEntry(entry, EntryDirectory(entry) + entry.NewName, status);
    Finish(entry, status, columns, input, counts);
    ++done;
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
  platform::FolderListings ownListings;
  NameChecks checks;
  const bool undoMode;
  std::vector<const std::string*> undoNames;
  // Resolving chains: every entry is named and checked first, and the results wait for the
  // whole run to be settled.
  const bool resolve;
  DiskPathKeys diskKeys;
  std::unordered_set<std::string> sourceKeys;
  std::vector<ChainEntry> chain;
  bool chainsSettled = false;
  std::string newFullPath;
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
