// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Adding paths to an entry list. A path joins the list once: it must name an existing file for
// the Files list or an existing folder for the Folders list, and must not be in the list
// yet (exact bytes). A batch adds its paths in order, one step at a time, so a window can run
// it between events; cancelling it removes exactly the entries the batch added. A batch keeps
// each path in its one spelling, so a file named twice in two ways is listed once.
#include <algorithm>
#include <atomic>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "engine/entrylist.h"
#include "filelist/spellings.h"
#include "platform/folderlistings.h"

namespace velto::filelist {

// One path per line; lines end in CR LF, CR or LF. Empty lines are kept as empty paths.
std::vector<std::string> SplitPathLines(std::string_view text);

// Calls f with a view of each of the same lines, in order.
template <class F>
void ForEachPathLine(std::string_view text, F&& f) {
  // The next LF and the next CR at or after start, each searched for again only once passed.
  std::size_t nextLf = text.find('\n');
  std::size_t nextCr = text.find('\r');
  std::size_t start = 0;
  while (start < text.size()) {
    if (nextLf < start) nextLf = text.find('\n', start);
    if (nextCr < start) nextCr = text.find('\r', start);
    const std::size_t end = std::min(nextLf, nextCr);
    if (end == std::string_view::npos) break;
    f(text.substr(start, end - start));
    start = end + (text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n' ? 2 : 1);
  }
  if (start < text.size()) f(text.substr(start));
}

enum class AddOutcome {
  Added,
  Known,         // in the list already
  NotQualified,  // names no file of the Files list or no folder of the Folders list
};

// Adds one path to the end of the list when it qualifies; true when it was added. On the
// Folders list every trailing "/" is removed first (the root "/" stays): a folder kept with one
// would have an empty name and its new path would lie inside itself.
// With listings, a path's existence is looked up in one listing of its folder.
bool AddOnePath(engine::EntryList& list, std::string_view path,
                platform::FolderListings* listings = nullptr);
// The same, telling a path the list holds already from one that does not qualify.
AddOutcome AddPath(engine::EntryList& list, std::string_view path,
                   platform::FolderListings* listings = nullptr);

class AddBatch {
 public:
  AddBatch(engine::EntryList& list, std::vector<std::string> paths);

  std::size_t Count() const { return m_paths.size(); }
  std::size_t Done() const { return m_next; }
  bool Finished() const { return m_next >= m_paths.size(); }
  // Batches of more than 10 paths show the "Adding Files..." progress.
  bool ShowsProgress() const { return m_paths.size() > 10; }
  std::size_t AddedCount() const { return m_addedCount; }

  // Takes the next path of the batch; false when none was left.
  bool Step();
  // Removes the entries this batch has added and ends the batch.
  void Cancel();

 private:
  engine::EntryList& m_list;
  std::vector<std::string> m_paths;
  std::size_t m_next = 0;
  // Which of the paths taken so far joined the list.
  std::vector<bool> m_added;
  std::size_t m_addedCount = 0;
  platform::FolderListings m_listings;
  Spellings m_spellings;
};

using Progress = std::function<void(std::size_t done, std::size_t total)>;

// Runs a whole batch from a text of paths. When cancel becomes true, checked after each path,
// the batch is cancelled. Returns the number of entries added (0 after a cancel).
std::size_t AddPaths(engine::EntryList& list, std::string_view text,
                     const std::atomic<bool>* cancel = nullptr, const Progress& progress = {});

// Removes the entries whose paths are in the set, in one pass.
void RemovePaths(engine::EntryList& list, const std::unordered_set<std::string>& paths);

}  // namespace velto::filelist
