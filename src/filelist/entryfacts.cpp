// SPDX-License-Identifier: GPL-3.0-or-later
#include "filelist/entryfacts.h"

#include "metadata/bytesource.h"
#include "metadata/id3.h"
#include "metadata/imagesize.h"
#include "metadata/musictags.h"
#include "platform/attributes.h"
#include "platform/fs.h"

namespace velto::filelist {

EntryFacts ReadEntryFacts(const FactsRequest& request) {
  EntryFacts facts;
  if (request.LookUp || request.ReadAttrib) facts.Found = platform::LookUp(request.Path);
  if (facts.Found && request.ReadAttrib) {
    std::optional<std::uint32_t> attrib;
    if (request.HiddenList && request.Stores != nullptr) {
      attrib = platform::ReadAttributes(request.Path, *facts.Found, *request.HiddenList,
                                        *request.Stores);
    } else {
      attrib = request.HiddenList ? platform::ReadAttributes(request.Path, *request.HiddenList)
                                  : platform::ReadAttributes(request.Path);
    }
    facts.Attrib = attrib.value_or(0);
  }
  if (!request.IsFile) return facts;
  // The picture reader and both ID3 readers share one open of the file.
  const bool image = request.ReadImage && metadata::IsImageExtension(request.Ext);
  metadata::FileSource file;
  const bool opened = (image || request.ReadID3) && file.Open(request.Path);
  if (image && opened) {
    if (const auto size = metadata::ReadImageSize(request.Path, file)) {
      facts.ImgWidth = size->Width;
      facts.ImgHeight = size->Height;
    }
  }
  if (request.ReadExif && metadata::IsExifExtension(request.Ext))
    facts.Exif = metadata::ReadExif(request.Path);
  if (!request.ReadID3) return facts;
  engine::FileEntry tag;
  tag.FullPath = request.Path;
  if ((opened && metadata::LoadID3Tags(tag, request.ID3First, request.ID3Second, file)) ||
      (request.OtherMusicTags && metadata::LoadOtherMusicTag(tag))) {
    facts.Tag = std::move(tag);
  }
  return facts;
}

FactsReader::FactsReader(unsigned threads) {
  for (unsigned t = 1; t < threads; ++t) m_threads.emplace_back([this] { Work(); });
}

FactsReader::~FactsReader() {
  {
    std::lock_guard lock(m_mutex);
    m_stop = true;
  }
  m_wake.notify_all();
  m_threads.clear();
}

void FactsReader::Drain() {
  const auto& requests = *m_requests;
  auto& results = *m_results;
  for (std::size_t i = m_next++; i < requests.size(); i = m_next++) {
    results[i] = ReadEntryFacts(requests[i]);
  }
}

void FactsReader::Work() {
  std::uint64_t seen = 0;
  std::unique_lock lock(m_mutex);
  for (;;) {
    m_wake.wait(lock, [&] { return m_stop || m_generation != seen; });
    if (m_stop) return;
    seen = m_generation;
    lock.unlock();
    Drain();
    lock.lock();
    if (--m_pending == 0) m_done.notify_all();
  }
}

std::vector<EntryFacts> FactsReader::Read(const std::vector<FactsRequest>& requests) {
  std::vector<EntryFacts> results(requests.size());
  if (m_threads.empty() || requests.size() < 2) {
    for (std::size_t i = 0; i < requests.size(); ++i) results[i] = ReadEntryFacts(requests[i]);
    return results;
  }
  {
    std::lock_guard lock(m_mutex);
    m_requests = &requests;
    m_results = &results;
    m_next = 0;
    // Every thread takes part in every read, so none can wake late into a finished one.
    m_pending = m_threads.size();
    ++m_generation;
  }
  m_wake.notify_all();
  Drain();
  std::unique_lock lock(m_mutex);
  m_done.wait(lock, [&] { return m_pending == 0; });
  m_requests = nullptr;
  m_results = nullptr;
  return results;
}

}  // namespace velto::filelist
