// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The renames of a run's files, several folders at a time. The kernel renames in one folder
// under that folder's lock, so the renames of different folders can go side by side on
// threads, while those of one folder keep their list order, one after another: a name one
// entry frees is taken by a later one only once it is free. Everything the run reports and
// records stays in list order: the batch only does the renames and notes their outcomes.
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace velto::engine {
struct FileEntry;
}

namespace velto::journal {

class RunRecord;

struct BatchItem {
  engine::FileEntry* Entry = nullptr;
  std::string NewFullPath;
  int Status = 0;
  // Whether the entry is to be renamed; an entry that is not only keeps its turn in the order.
  bool Rename = false;
  // The paths as the record and the journal name them, when they are not the entry's path
  // and NewFullPath already (absolute and in normal form), which they mostly are.
  std::string From;
  std::string To;
  const std::string& FromPath() const;
  const std::string& ToPath() const { return To.empty() ? NewFullPath : To; }
  // The outcome: 0 or the errno of the rename; Untried when a stop came first.
  int Error = 0;
  bool Untried = false;
  // The renamed file's inode, at its new path.
  std::uint64_t Inode = 0;
};

class FolderRenames {
 public:
  // Up to this many folders' renames at once; 1 renames everything on the calling thread.
  explicit FolderRenames(unsigned lanes);

  // Whether files of the folder may be batched: not when its names ignore letter case, where
  // a name freed by one rename is still taken, under its other spellings, for the checks.
  bool Takes(std::string_view directory);
  // The items of each folder in order; a folder is known by its device and inode, so two
  // spellings of one folder share one lane.
  // When the run keeps a record (announce), the rename is announced in the batch's
  // announcements, which go to the record at once before the first rename.
  void Add(BatchItem item, std::string_view directory, bool announce);
  std::size_t Size() const { return m_items.size(); }
  // Renames the items added, after announcing them in the record; then the items hold their
  // outcomes, in the order they were added, and the record the batch's end. When the
  // announcements cannot be written, nothing is renamed (nor marked) and AnnounceError says
  // why.
  std::vector<BatchItem>& Run(RunRecord* record, const std::atomic<bool>* stop,
                              const std::atomic<bool>* halt = nullptr);
  int AnnounceError() const { return m_announceError; }
  // Empties the batch for the next one.
  void Clear();

 private:
  struct Folder {
    std::uint64_t Number = 0;
    bool Batched = true;
    // Whether an undo can tell a file by its inode here; where it cannot (FAT, exFAT, FUSE),
    // the renamed file is not looked up again for it.
    bool KeepsInodes = true;
  };
  const Folder& FolderOf(std::string_view directory);
  void RunFolder(const std::vector<std::size_t>& items, bool keepsInodes, RunRecord* record,
                 const std::atomic<bool>* stop, const std::atomic<bool>* halt);

  const unsigned m_lanes;
  std::vector<BatchItem> m_items;
  std::string m_announcements;
  std::size_t m_announced = 0;
  int m_announceError = 0;
  // Each folder's items, in order, for the folders of this batch.
  std::vector<std::vector<std::size_t>> m_folders;
  std::vector<bool> m_folderKeepsInodes;
  std::unordered_map<std::uint64_t, std::uint32_t> m_batchFolderOf;
  // A number for each folder of the run, by its spelling and by its device and inode.
  std::unordered_map<std::string, Folder> m_folderOf;
  std::map<std::pair<std::uint64_t, std::uint64_t>, std::uint64_t> m_numberByInode;
  std::string m_lastDirectory;
  const Folder* m_lastFolder = nullptr;
};

// Threads for the renames of a run: the machine's cores, up to a few, as more do not help the
// file system's journal.
unsigned RenameLanes();

}  // namespace velto::journal
