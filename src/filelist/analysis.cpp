#include "filelist/analysis.h"

#include <algorithm>

#include "engine/errortexts.h"
#include "metadata/imagesize.h"
#include "platform/attributes.h"
#include "platform/clock.h"
#include "platform/fs.h"
#include "platform/paths.h"

namespace velto::filelist {
namespace {

constexpr std::string_view kForbidden = engine::kForbiddenChars;

std::string AbsolutePath(const std::string& path) {
  if (!path.empty() && path.front() == '/') return path;
  return platform::JoinPath(platform::CurrentDirectory(), path);
}

void ReplaceForbidden(std::string& text, const std::string& replacement) {
  if (text.find_first_of(kForbidden) == std::string::npos) return;
  std::string out;
  out.reserve(text.size());
  for (const char c : text) {
    if (kForbidden.find(c) != std::string_view::npos) {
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

}  // namespace

void AnalyseEntry(engine::FileEntry& entry, const AnalyseOptions& options, CountCache& cache) {
  const std::string path = AbsolutePath(entry.FullPath);
  const auto facts = platform::LookUp(path);
  if (!facts) {
    entry.Size = 0;
    entry.Attrib = 0;
    entry.DateCreated = platform::Now();
    entry.DateModified = platform::Now();
  } else {
    if (entry.IsFile) entry.Size = facts->Size;
    entry.Attrib = platform::ReadAttributes(path).value_or(0);
    entry.DateCreated = platform::UnixToLocalDateTime(facts->CreatedSec, facts->CreatedNsec);
    entry.DateModified =
        entry.IsFile ? platform::UnixToLocalDateTime(facts->ModifiedSec, facts->ModifiedNsec)
                     : entry.DateCreated;
  }
  entry.ImgWidth = 0;
  entry.ImgHeight = 0;
  if (entry.IsFile && metadata::IsImageExtension(entry.Ext)) {
    if (const auto size = metadata::ReadImageSize(path)) {
      entry.ImgWidth = size->Width;
      entry.ImgHeight = size->Height;
    }
  }
  if (!entry.IsFile) entry.HasID3 = false;
  if (entry.HasID3) {
    for (std::string* field :
         {&entry.ID3Album, &entry.ID3Artist, &entry.ID3Genre, &entry.ID3Title, &entry.ID3Year}) {
      ReplaceForbidden(*field, options.ReplaceChar);
    }
  }
  const std::string key = entry.IsFile ? platform::DirectoryPart(path) : path;
  const FolderCounts& counts = CountsOf(key, cache);
  entry.NumFiles = counts.Files;
  entry.NumDirs = entry.IsFile ? 0 : counts.Dirs;
}

bool IsAnalysed(const engine::FileEntry& entry) {
  return entry.IsFile ? entry.Size != -1 : entry.DateCreated != 0;
}

AnalyseRun::AnalyseRun(engine::EntryList& list, AnalyseOptions options)
    : m_list(list), m_options(std::move(options)), m_count(list.Entries.size()) {}

bool AnalyseRun::Step() {
  if (Finished()) return false;
  // The list may have lost entries since the run began (a cancelled batch beside it).
  if (m_next < m_list.Entries.size()) AnalyseEntry(m_list.Entries[m_next], m_options, m_cache);
  ++m_next;
  return true;
}

void AnalyseRun::Cancel() {
  auto& entries = m_list.Entries;
  entries.erase(std::remove_if(entries.begin(), entries.end(),
                               [&](const engine::FileEntry& e) {
                                 if (IsAnalysed(e)) return false;
                                 m_list.KnownPaths.erase(e.FullPath);
                                 return true;
                               }),
                entries.end());
  m_next = m_count;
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
