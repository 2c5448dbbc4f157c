// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading the facts of every entry of a list from the disk: size, attributes, local times,
// image size, ID3 tag, EXIF facts and the counts of the entry's folder. A run takes the entries
// in list order, one step at a time, and lists each folder and reads its ".hidden" once however
// many entries it holds. The files of the next entries are read ahead on worker threads; every
// entry is written on the thread that runs the steps, in list order.
// Nothing is reported: a missing entry gets size 0, no attributes and the time of the run.
#include <atomic>
#include <cstddef>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/entrylist.h"
#include "engine/factneeds.h"
#include "filelist/adding.h"
#include "filelist/entryfacts.h"
#include "settings/generalsettings.h"

namespace velto::filelist {

struct AnalyseOptions {
  // The ID3 reader tried first and the one tried when the first finds no tag: 1 = ID3v1,
  // 2 = ID3v2, anything else = none.
  int ID3First = 2;
  int ID3Second = 1;
  // Put in place of the characters file names cannot hold in ID3 and EXIF texts; may be empty.
  std::string ReplaceChar = "_";
  // "Names may hold any character but /": the replacement stands in for "/" only.
  bool AnyCharacter = false;
  // A file without an ID3 tag takes the tag of its FLAC, Ogg, Opus, MP4, WMA or APE format.
  bool OtherMusicTags = false;
  // Photos are read for their EXIF facts; a caller that uses none of them may save the time.
  bool ReadExif = true;
  // The facts to read; the others keep their values. Size, times and whether the entry exists
  // come from one look-up that is always made, unless KeepLookUp.
  engine::FactNeeds Needs = engine::FactNeeds::All();
  // The entries were analysed before and only the facts of Needs are added: size, times and
  // whether the entry exists stay as that run found them.
  bool KeepLookUp = false;
};

// The options as the Settings dialog keeps them.
AnalyseOptions AnalyseOptionsFrom(const settings::GeneralSettings& general);

struct FolderCounts {
  std::int32_t Files = 0;
  std::int32_t Dirs = 0;
};
// Folder (exact bytes, absolute) -> its counts, for the length of one run.
using CountCache = std::unordered_map<std::string, FolderCounts>;

// Whether any run has analysed the entry: a file's size is no longer -1; a folder, whose size
// stays -1, has a creation time.
bool IsAnalysed(const engine::FileEntry& entry);

class AnalyseRun {
 public:
  AnalyseRun(engine::EntryList& list, AnalyseOptions options);

  std::size_t Count() const { return m_count; }
  std::size_t Done() const { return m_next; }
  bool Finished() const { return m_next >= m_count; }
  // Lists of more than 10 entries show the "Analyzing Files..." progress.
  bool ShowsProgress() const { return m_count > 10; }

  // Analyses the next entry; false when none was left.
  bool Step();
  // Removes every entry that no run has analysed yet and ends the run.
  void Cancel();
  // Whether the path of an entry analysed so far holds an angle bracket, which makes a pass
  // read every fact (engine::FactsOfPass).
  bool SawBracketedPath() const { return m_bracketed; }

 private:
  engine::EntryList& m_list;
  AnalyseOptions m_options;
  std::size_t m_count;
  void ReadAhead(std::size_t index);
  // The request for the entry, with its folder's hidden names from this run's cache.
  FactsRequest Request(const engine::FileEntry& entry);

  std::size_t m_next = 0;
  bool m_bracketed = false;
  CountCache m_cache;
  // Folder (exact bytes, absolute) -> the names its ".hidden" lists.
  std::unordered_map<std::string, std::shared_ptr<const platform::HiddenNames>> m_hiddenLists;
  // Facts read ahead for the entries from m_readFrom on, with the requests they answer.
  std::size_t m_readFrom = 0;
  std::vector<FactsRequest> m_requests;
  std::vector<EntryFacts> m_read;
  platform::AttributeStores m_stores;
  FactsReader m_reader;
};

// Reads the facts of the options for one entry, as a run over its list would.
void AnalyseEntry(engine::FileEntry& entry, const AnalyseOptions& options);

// Runs a whole analysis of the list. When cancel becomes true, checked after each entry, the
// run is cancelled; returns false then.
bool AnalyseList(engine::EntryList& list, const AnalyseOptions& options,
                 const std::atomic<bool>* cancel = nullptr, const Progress& progress = {});

}  // namespace velto::filelist
