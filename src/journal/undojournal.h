// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The undo journal: the renames of the last real run, one row per rename in the order they
// happened (field "1" the path before, field "2" the path after), kept as undo.dat in the data
// folder. The file lives only while the program runs: the window discards it at start-up, at
// exit and whenever an attribute pass starts.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/renamepass.h"
#include "engine/textarena.h"
#include "journal/tablestore.h"
#include "journal/undocheck.h"
#include "journal/undofile.h"

namespace velto::journal {

class UndoJournal {
 public:
  // inode: the renamed file's, as it lies at newPath; 0 when unknown.
  void Record(const std::string& oldPath, const std::string& newPath, std::uint64_t inode = 0);
  // One step of the renames a record replays: a step that moves what an earlier row put at
  // oldPath again (a chain's temporary name taken back, a cycle turned back) makes that row's
  // new path newPath, or drops the row once the file is back under its old name, so that every
  // row goes from where a file was before the run to where it is now.
  void RecordStep(const std::string& oldPath, const std::string& newPath);
  // After a recorded folder rename: the rows renamed inside the folder earlier in the run now
  // lie under its new path, and undo finds them only there.
  void FolderMoved(const std::string& oldPath, const std::string& newPath);
  // A folder the run made for the rename recorded next (or, when none follows, the last one);
  // undo removes it once it is empty. FolderNotMade takes back the one told last.
  void FolderMade(const std::string& path);
  void FolderNotMade();
  // The folders of a run that made any are kept in a third field, "3", of each row: those the
  // row's rename made, shallowest first, each as its length in decimal digits, a colon and its
  // path (a stored text ends at a zero byte). A run that made none keeps two fields.
  bool MadeFolders() const { return !m_rowFolders.empty() || !m_pendingFolders.empty(); }
  // The folders told of when no row is there to carry them, the last made first.
  std::vector<std::string> FoldersWithoutRow() const;
  int RowCount() const { return static_cast<int>(m_rows.size() - m_dropped); }
  // Each row's inode, in row order.
  std::vector<std::uint64_t> Inodes() const;
  // Each row's paths, in row order.
  void ForEachRow(const std::function<void(const std::string& oldPath, const std::string& newPath)>&
                      visit) const;
  // The same with the folders the row's rename made (field "3").
  void ForEachRowAndFolders(
      const std::function<void(const std::string& oldPath, const std::string& newPath,
                               std::string_view folders)>& visit) const;
  // The journal's table: fields "1" and "2", one row per rename.
  TMlb2 Store() const;
  // Replaces the file atomically, whatever the number of rows; 0 or the errno of the failure.
  int Save(const std::string& path) const;

 private:
  // The paths live in the arena, each ended by a NUL byte (no path holds one). An old path is
  // kept as its folder's number, 32 bits wide, and its name: the rows of a run lie in a few
  // folders, each kept once. A new path mostly begins as the old one does (the same folder,
  // often the same start of the name), so it is kept as the number of leading bytes it shares
  // with the old path, 32 bits wide, followed by the rest.
  struct Row {
    const char* OldPath;  // nullptr for a row dropped by RecordStep
    const char* NewPath;
    std::uint64_t Inode;
  };
  void Index();
  std::uint32_t FolderNumber(std::string_view folder);
  void SetNewPath(Row& row, std::string_view oldPath, std::string_view newPath);
  void AppendOldPath(const Row& row, std::string& path) const;
  void AppendNewPath(const Row& row, std::string_view oldPath, std::string& path) const;
  std::string OldPathOf(const Row& row) const;
  std::string NewPathOf(const Row& row) const;

  engine::TextArena m_paths;
  std::string m_record;
  std::vector<Row> m_rows;
  // The folders by number, and their numbers; rows come folder by folder, so the last one is
  // asked for again and again.
  std::vector<std::string_view> m_folders;
  std::unordered_map<std::string_view, std::uint32_t> m_folderNumbers;
  std::uint32_t m_lastFolder = 0;
  // Each row's NewPath with its row index, ordered so that a folder's rows are one range; made
  // at the first folder rename, since a run of files never needs it.
  std::set<std::pair<std::string, std::size_t>> m_byNewPath;
  bool m_indexed = false;
  std::size_t m_dropped = 0;
  // The folders made, by the row whose rename made them, and those told of before their row.
  std::unordered_map<std::size_t, std::string> m_rowFolders;
  std::string m_pendingFolders;
  // The row's folders; those no row took go with the last row.
  std::string_view FoldersOf(std::size_t row, std::size_t lastRow) const;
  std::size_t LastRow() const;
};

// The folders of a row's field "3", as far as they read whole.
std::vector<std::string_view> DecodeFolders(std::string_view field);

// The journal's rows as views into its bytes: the paths before and after each rename. Fields
// are numbered as a store numbers them, so a file with extra, blank or repeated fields reads
// as the store reads it.
class JournalRows : public TableFileSink {
 public:
  // Field "3" of each row that has one: the folders its rename made (UndoJournal::FolderMade).
  void TableName(std::string_view) override {}
  int Field(bool, std::string_view name) override {
    return m_fields.AddField(std::string(name)) ? m_fields.FieldCount() : 0;
  }
  void BeginRow() override { Rows.emplace_back(); }
  void Cell(int field, std::string_view value) override {
    if (field == 1) Rows.back().first = value;
    if (field == 2) Rows.back().second = value;
    if (field == 3 && !value.empty()) Folders.emplace(Rows.size() - 1, value);
  }

  std::vector<std::pair<std::string_view, std::string_view>> Rows;
  std::unordered_map<std::size_t, std::string_view> Folders;

 private:
  TMlb2 m_fields;
};

// A row of the journal that is not undone, and why.
struct SkippedRow {
  std::string OldPath;
  std::string NewPath;
  RowCheck Why = RowCheck::Gone;
};

// What an undo run needs from the journal: each row's old name paired with the path its file
// is at, and those paths to add to the list, both in the reverse of row order, so that the last
// rename is undone first and every chain of renames (b to c, then a to b) comes undone. Only
// the rows that pass their checks (undocheck.h) are in them.
struct UndoInput {
  engine::UndoRows UndoNames;
  std::vector<std::string> PathsToAdd;
  // Why the file could not be read; empty when it was read. A damaged journal is reported
  // rather than taken as "nothing to undo", so the user learns that the last run cannot be
  // undone from it.
  std::string LoadError;
  // The rows left out, in the order of the rows undone.
  std::vector<SkippedRow> Skipped;
  // Why the rows could only be checked for a file at their new paths (no facts beside the
  // journal, or damaged ones); empty when every row was checked.
  std::string Unchecked;
  // The journal was made from the record of a run that did not get to its end, and that
  // record was damaged: some of its renames may be missing.
  std::string RecordDamage;
  // The folders the run made, in the order to remove them once empty: the last made first.
  std::vector<std::string> FoldersMade;
  // Some name to give back is held by another file of the undo, so the undo run must resolve
  // chains: one of the two would otherwise wait for the other for ever.
  bool NeedsChains = false;
  // Whether some row is not undone for a reason other than having its old name already.
  bool SomeRowFailed() const;
};

// Nothing when the journal file does not exist. The record of a run that did not finish
// (runrecord.h) is turned into the journal first, and read in its place when the journal
// cannot be saved. Without pathsToAdd, PathsToAdd stays empty: the same paths in the same order
// are the rows' own (UndoNames[i].Path), for a caller that adds them from there and would
// otherwise hold each path twice.
std::optional<UndoInput> ReadUndoJournal(const std::string& path, bool pathsToAdd = true);

}  // namespace velto::journal
