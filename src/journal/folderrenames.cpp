// SPDX-License-Identifier: GPL-3.0-or-later
#include "journal/folderrenames.h"

#include <sys/stat.h>

#include <algorithm>
#include <thread>

#include "engine/entry.h"
#include "journal/runrecord.h"
#include "platform/foldercase.h"
#include "platform/fs.h"
#include "platform/paths.h"
#include "platform/rename.h"

namespace velto::journal {

unsigned RenameLanes() {
  return std::clamp(std::thread::hardware_concurrency(), 1U, 4U);
}

const std::string& BatchItem::FromPath() const {
  return From.empty() ? Entry->FullPath : From;
}

FolderRenames::FolderRenames(unsigned lanes) : m_lanes(std::max(lanes, 1U)) {}

const FolderRenames::Folder& FolderRenames::FolderOf(std::string_view directory) {
  // Entries come in folders: the folder of the last entry is asked about again and again.
  if (m_lastFolder != nullptr && directory == m_lastDirectory) return *m_lastFolder;
  auto [known, added] = m_folderOf.try_emplace(std::string(directory));
  Folder& folder = known->second;
  if (added) {
    const std::string path = directory.empty() ? std::string(".") : std::string(directory);
    folder.Number = m_folderOf.size();
    struct stat st {};
    if (platform::StatAt(path, st, 0)) {
      folder.Number = m_numberByInode
                          .try_emplace({static_cast<std::uint64_t>(st.st_dev),
                                        static_cast<std::uint64_t>(st.st_ino)},
                                       folder.Number)
                          .first->second;
    }
    folder.Batched = !platform::FolderIgnoresCase(path);
    folder.KeepsInodes = platform::FolderKeepsInodes(path);
  }
  m_lastDirectory.assign(directory);
  m_lastFolder = &folder;
  return folder;
}

bool FolderRenames::Takes(std::string_view directory) {
  return FolderOf(directory).Batched;
}

void FolderRenames::Add(BatchItem item, std::string_view directory, bool announce) {
  if (item.Rename) {
    if (announce) {
      RunRecord::AddAnnouncement(m_announcements, item.FromPath(), item.ToPath());
      ++m_announced;
    }
    const Folder& folder = FolderOf(directory);
    const auto [group, isNew] =
        m_batchFolderOf.try_emplace(folder.Number, static_cast<std::uint32_t>(m_folders.size()));
    if (isNew) {
      m_folders.emplace_back();
      m_folderKeepsInodes.push_back(folder.KeepsInodes);
    }
    m_folders[group->second].push_back(m_items.size());
  }
  m_items.push_back(std::move(item));
}

void FolderRenames::RunFolder(const std::vector<std::size_t>& items, bool keepsInodes,
                              RunRecord* record, const std::atomic<bool>* stop,
                              const std::atomic<bool>* halt) {
  // Every entry of the group lies in this one folder, and so does each new name: a batch
  // renames within folders.
  const platform::RenamesInFolder folder(
      platform::DirectoryPart(m_items[items.front()].Entry->FullPath));
  for (const std::size_t index : items) {
    BatchItem& item = m_items[index];
    if ((stop != nullptr && stop->load()) || (halt != nullptr && halt->load())) {
      item.Untried = true;
    } else {
      item.Error = folder.Rename(item.Entry->FullPath, item.NewFullPath);
      if (item.Error == 0) {
        if (keepsInodes) item.Inode = folder.InodeOf(item.NewFullPath);
        continue;
      }
    }
    if (record != nullptr) record->NotDoneInBatch(item.FromPath());
  }
}

std::vector<BatchItem>& FolderRenames::Run(RunRecord* record, const std::atomic<bool>* stop,
                                           const std::atomic<bool>* halt) {
  if (record == nullptr || m_announcements.empty()) {
    record = nullptr;
  } else if ((m_announceError = record->AnnounceBatch(m_announcements, m_announced)) != 0) {
    return m_items;
  }
  const unsigned lanes = std::min<unsigned>(m_lanes, static_cast<unsigned>(m_folders.size()));
  std::atomic<std::size_t> next{0};
  const auto work = [&] {
    for (std::size_t f = next++; f < m_folders.size(); f = next++)
      RunFolder(m_folders[f], m_folderKeepsInodes[f], record, stop, halt);
  };
  std::vector<std::thread> helpers;
  if (lanes > 1) helpers.reserve(lanes - 1);
  for (unsigned i = 1; i < lanes; ++i) helpers.emplace_back(work);
  work();
  for (auto& helper : helpers) helper.join();
  if (record != nullptr) record->EndBatch();
  return m_items;
}

void FolderRenames::Clear() {
  m_items.clear();
  m_announcements.clear();
  m_announced = 0;
  m_announceError = 0;
  m_folders.clear();
  m_folderKeepsInodes.clear();
  m_batchFolderOf.clear();
}

}  // namespace velto::journal
