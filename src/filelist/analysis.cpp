// SPDX-License-Identifier: GPL-3.0-or-later
#include "filelist/analysis.h"

#include <algorithm>
#include <thread>

#include "engine/errortexts.h"
#include "platform/clock.h"
#include "platform/fs.h"
#include "platform/paths.h"

namespace velto::filelist {
namespace {

constexpr std::string_view kForbidden = engine::kForbiddenChars;
// Entries whose file facts are read ahead together, spread over the worker threads; small
// enough that one step between two window events stays short.
constexpr std::size_t kChunk = 1024;

std::string AbsolutePath(const std::string& path) {
  if (!path.empty() && path.front() == '/') return path;
  return platform::JoinPath(platform::CurrentDirectory(), path);
}

void ReplaceForbidden(std::string& text, const AnalyseOptions& options) {
  const std::string_view forbidden = options.AnyCharacter ? std::string_view("/") : kForbidden;
  const std::string& replacement = options.ReplaceChar;
  if (text.find_first_of(forbidden) == std::string::npos) return;
  std::string out;
  out.reserve(text.size());
  for (const char c : text) {
    if (forbidden.find(c) != std::string_view::npos) {
      out += replacement;
    } else {
      out.push_back(c);
    }
  }
  text = std::move(out);
}

const FolderCounts& CountsOf(const std::string& folder, CountCache& cache) {
  auto it = cache.find(folder);
  if (it != cache.end()) return it->second;
  FolderCounts counts;
  if (const auto items = platform::ListDirectory(folder)) {
    for (const auto& item : *items) {
      if (item.IsDir) {
        ++counts.Dirs;
      } else {
        ++counts.Files;
      }
    }
  }
  return cache.emplace(folder, counts).first->second;
}

FactsRequest RequestFor(const engine::FileEntry& entry, const AnalyseOptions& options) {
  FactsRequest request;
  request.Path = AbsolutePath(entry.FullPath);
  request.IsFile = entry.IsFile;
  request.Ext = entry.Ext();
  request.LookUp = !options.KeepLookUp;
  request.ID3First = options.ID3First;
  request.ID3Second = options.ID3Second;
  request.OtherMusicTags = options.OtherMusicTags;
  request.ReadAttrib = options.Needs.Attrib;
  request.ReadImage = options.Needs.Image;
  request.ReadID3 = options.Needs.ID3;
  request.ReadExif = options.ReadExif && options.Needs.Exif;
  return request;
}

void ApplyLookUp(engine::FileEntry& entry, const EntryFacts& facts) {
  if (!facts.Found) {
    entry.Size = 0;
    entry.DateCreated = platform::Now();
    entry.DateModified = platform::Now();
    return;
  }
  const platform::FileFacts& found = *facts.Found;
  if (entry.IsFile) entry.Size = found.Size;
  entry.DateCreated = platform::UnixToLocalDateTime(found.CreatedSec, found.CreatedNsec);
  entry.DateModified = entry.IsFile
                           ? platform::UnixToLocalDateTime(found.ModifiedSec, found.ModifiedNsec)
                           : entry.DateCreated;
}

void ApplyFacts(engine::FileEntry& entry, const std::string& path, EntryFacts facts,
                const AnalyseOptions& options, CountCache& cache) {
  const engine::FactNeeds& needs = options.Needs;
  if (!options.KeepLookUp) ApplyLookUp(entry, facts);
  if (needs.Attrib) entry.Attrib = facts.Found ? facts.Attrib : 0;
  if (needs.Image) {
    entry.ImgWidth = facts.ImgWidth;
    entry.ImgHeight = facts.ImgHeight;
  }
  if (!entry.IsFile) {
    entry.HasID3 = false;
  } else if (facts.Tag) {
    entry.HasID3 = true;
    engine::MediaTexts& media = entry.Media();
    engine::MediaTexts& read = facts.Tag->Media();
    media.ID3Album = std::move(read.ID3Album);
    media.ID3Artist = std::move(read.ID3Artist);
    media.ID3Genre = std::move(read.ID3Genre);
    media.ID3Title = std::move(read.ID3Title);
    entry.ID3Track = facts.Tag->ID3Track;
    media.ID3Year = std::move(read.ID3Year);
  }
  if (entry.HasID3 && needs.ID3) {
    engine::MediaTexts& media = entry.Media();
    for (std::string* field :
         {&media.ID3Album, &media.ID3Artist, &media.ID3Genre, &media.ID3Title, &media.ID3Year}) {
      ReplaceForbidden(*field, options);
    }
  }
  if (needs.Exif) {
    entry.ExifDate = 0;
    engine::MediaTexts& media = entry.Media();
    media.ExifMake.clear();
    media.ExifModel.clear();
    if (entry.IsFile && facts.Exif) {
      if (facts.Exif->Date) entry.ExifDate = platform::EncodeDateTime(*facts.Exif->Date);
      media.ExifMake = std::move(facts.Exif->Make);
      media.ExifModel = std::move(facts.Exif->Model);
      ReplaceForbidden(media.ExifMake, options);
      ReplaceForbidden(media.ExifModel, options);
    }
  }
  entry.DropEmptyMedia();
  if (!needs.Counts) return;
  const std::string key = entry.IsFile ? platform::DirectoryPart(path) : path;
  const FolderCounts& counts = CountsOf(key, cache);
  entry.NumFiles = counts.Files;
  entry.NumDirs = entry.IsFile ? 0 : counts.Dirs;
}

// Reads wait on the file system far more than on the processor; beyond eight threads they
// mostly wait on each other.
unsigned ReaderThreads() {
  return std::clamp(std::thread::hardware_concurrency(), 1u, 8u);
}

}  // namespace

AnalyseOptions AnalyseOptionsFrom(const settings::GeneralSettings& general) {
  AnalyseOptions options;
  options.ID3First = general.ID3First;
  options.ID3Second = general.ID3Second;
  options.ReplaceChar = general.ReplaceChar;
  options.AnyCharacter = general.AnyCharacter;
  options.OtherMusicTags = general.OtherMusicTags;
  return options;
}

bool IsAnalysed(const engine::FileEntry& entry) {
  return entry.IsFile ? entry.Size != -1 : entry.DateCreated != 0;
}

AnalyseRun::AnalyseRun(engine::EntryList& list, AnalyseOptions options)
    : m_list(list),
      m_options(std::move(options)),
      m_count(list.Entries.size()),
      // Starting threads costs more than reading a short list on this one.
      m_reader(m_count > kChunk / 8 ? ReaderThreads() : 1) {}

bool AnalyseRun::Step() {
  if (Finished()) return false;
  const std::size_t index = m_next++;
  // The list may have lost entries since the run began (a cancelled batch beside it).
  if (index >= m_list.Entries.size()) return true;
  if (index >= m_readFrom + m_read.size()) ReadAhead(index);
  engine::FileEntry& entry = m_list.Entries[index];
  m_bracketed = m_bracketed || engine::HasAngleBracket(entry.FullPath);
  const std::size_t slot = index - m_readFrom;
  if (m_requests[slot].Path == AbsolutePath(entry.FullPath)) {
    ApplyFacts(entry, m_requests[slot].Path, std::move(m_read[slot]), m_options, m_cache);
  } else {
    const FactsRequest request = Request(entry);
    ApplyFacts(entry, request.Path, ReadEntryFacts(request), m_options, m_cache);
  }
  return true;
}

FactsRequest AnalyseRun::Request(const engine::FileEntry& entry) {
  FactsRequest request = RequestFor(entry, m_options);
  if (!request.ReadAttrib) return request;
  const std::string folder = platform::ParentFolder(request.Path);
  auto& list = m_hiddenLists[folder];
  if (!list)
    list = std::make_shared<const platform::HiddenNames>(platform::HiddenNames::Read(folder));
  request.HiddenList = list;
  request.Stores = &m_stores;
  return request;
}

void AnalyseRun::ReadAhead(std::size_t index) {
  const std::size_t end = std::min({index + kChunk, m_count, m_list.Entries.size()});
  m_requests.clear();
  for (std::size_t i = index; i < end; ++i) {
    m_requests.push_back(Request(m_list.Entries[i]));
  }
  m_readFrom = index;
  m_read = m_reader.Read(m_requests);
}

void AnalyseRun::Cancel() {
  auto& entries = m_list.Entries;
  entries.erase(std::remove_if(entries.begin(), entries.end(),
                               [&](const engine::FileEntry& e) { return !IsAnalysed(e); }),
                entries.end());
  m_next = m_count;
  m_read.clear();
  m_requests.clear();
}

void AnalyseEntry(engine::FileEntry& entry, const AnalyseOptions& options) {
  const FactsRequest request = RequestFor(entry, options);
  CountCache cache;
  ApplyFacts(entry, request.Path, ReadEntryFacts(request), options, cache);
}

bool AnalyseList(engine::EntryList& list, const AnalyseOptions& options,
                 const std::atomic<bool>* cancel, const Progress& progress) {
  AnalyseRun run(list, options);
  while (run.Step()) {
    if (progress) progress(run.Done(), run.Count());
    if (cancel != nullptr && cancel->load()) {
      run.Cancel();
      return false;
    }
  }
  return true;
}

}  // namespace velto::filelist
