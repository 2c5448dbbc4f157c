// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The facts of one entry that come from its own file: a pure function of the path and the
// reading options, so it may run on any thread. Applying them to the entry happens in list
// order on the caller's thread.
#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/entry.h"
#include "metadata/exif.h"
#include "platform/attributes.h"
#include "platform/fs.h"
#include "platform/hiddenlist.h"

namespace velto::filelist {

struct FactsRequest {
  // Absolute.
  std::string Path;
  bool IsFile = true;
  std::string Ext;
  // The look-up of the path is made for the attributes in any case.
  bool LookUp = true;
  int ID3First = 2;
  int ID3Second = 1;
  bool ReadAttrib = true;
  bool ReadImage = true;
  bool ReadID3 = true;
  // A file without an ID3 tag is read for the tags of other music formats.
  bool OtherMusicTags = false;
  // A photo is read for its EXIF facts.
  bool ReadExif = true;
  // The names the ".hidden" file of the path's folder lists, when the caller read it already;
  // else the reading reads it.
  std::shared_ptr<const platform::HiddenNames> HiddenList;
  // The attribute stores of the devices, known from earlier entries of the same run.
  platform::AttributeStores* Stores = nullptr;
};

struct EntryFacts {
  // The look-up of the path; nothing when it does not exist or was not asked for.
  std::optional<platform::FileFacts> Found;
  std::uint32_t Attrib = 0;
  std::int32_t ImgWidth = 0;
  std::int32_t ImgHeight = 0;
  // The tag as the ID3 sequence found it, else the tag of another music format when asked
  // for; nothing when no reader found one.
  std::optional<engine::FileEntry> Tag;
  std::optional<metadata::ExifFacts> Exif;
};

EntryFacts ReadEntryFacts(const FactsRequest& request);

// Reads the facts of many requests at once on threads of its own, kept for its lifetime
// (starting threads costs more than reading a few hundred entries).
class FactsReader {
 public:
  explicit FactsReader(unsigned threads);
  ~FactsReader();
  FactsReader(const FactsReader&) = delete;
  FactsReader& operator=(const FactsReader&) = delete;

  // The facts of every request, in the order of the requests; the calling thread helps.
  std::vector<EntryFacts> Read(const std::vector<FactsRequest>& requests);

 private:
  void Work();
  void Drain();

  std::vector<std::jthread> m_threads;
  std::mutex m_mutex;
  std::condition_variable m_wake;
  std::condition_variable m_done;
  bool m_stop = false;
  std::uint64_t m_generation = 0;
  const std::vector<FactsRequest>* m_requests = nullptr;
  std::vector<EntryFacts>* m_results = nullptr;
  std::atomic<std::size_t> m_next{0};
  std::size_t m_pending = 0;
};

}  // namespace velto::filelist
