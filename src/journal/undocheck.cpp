// SPDX-License-Identifier: GPL-3.0-or-later
#include "journal/undocheck.h"

#include "platform/foldercase.h"
#include "platform/fs.h"
#include "platform/paths.h"
#include "platform/rename.h"

namespace velto::journal {

std::string RowCheckText(RowCheck check) {
  switch (check) {
    case RowCheck::Undo:
      return "to be undone";
    case RowCheck::AlreadyBack:
      return "already has its old name";
    case RowCheck::Gone:
      return "the renamed file no longer exists";
    case RowCheck::NotTheFile:
      return "another file than the one renamed is there now";
    case RowCheck::Damaged:
      return "the journal's row for it is damaged";
  }
  return {};
}

bool RowChecker::KeepsInodes(const std::string& folder) {
  auto found = m_keepsInodes.find(folder);
  if (found == m_keepsInodes.end())
    found = m_keepsInodes.emplace(folder, platform::FolderKeepsInodes(folder)).first;
  return found->second;
}

const platform::RenamesInFolder& RowChecker::Opened(const std::string& folder) {
  if (!m_opened || folder != m_openedPath) {
    m_opened = std::make_unique<platform::RenamesInFolder>(folder);
    m_openedPath = folder;
  }
  return *m_opened;
}

std::string RowChecker::TemporaryHolding(const std::string& folder, std::uint64_t inode) {
  auto found = m_temporaries.find(folder);
  if (found == m_temporaries.end()) {
    std::map<std::uint64_t, std::string> byInode;
    for (auto& name : platform::TemporaryNamesIn(folder))
      byInode.emplace(name.Inode, std::move(name.Name));
    found = m_temporaries.emplace(folder, std::move(byInode)).first;
  }
  const auto held = found->second.find(inode);
  return held == found->second.end() ? std::string() : platform::JoinPath(folder, held->second);
}

RowCheck RowChecker::Check(std::size_t row, std::string_view oldPath, std::string_view newPath,
                           std::string& current, std::string_view folders) {
  const RowFacts* facts =
      m_facts != nullptr && row < m_facts->Rows.size() ? &m_facts->Rows[row] : nullptr;
  if (facts != nullptr && facts->PathsCrc != RowPathsCrc(oldPath, newPath, folders)) {
    return RowCheck::Damaged;
  }
  const std::string renamed(newPath);
  const std::string folder = platform::ParentFolder(renamed);
  const std::uint64_t inode = facts != nullptr && KeepsInodes(folder) ? facts->Inode : 0;
  // Looked up inside its folder: on a share, a whole path costs a look-up of every folder on
  // the way for each row.
  const std::uint64_t there = Opened(folder).InodeOf(renamed);
  if (there != 0 && (inode == 0 || there == inode)) {
    current = renamed;
    return RowCheck::Undo;
  }
  if (inode == 0) return RowCheck::Gone;
  if (platform::InodeAt(std::string(oldPath)) == inode) return RowCheck::AlreadyBack;
  if (std::string temporary = TemporaryHolding(folder, inode); !temporary.empty()) {
    current = std::move(temporary);
    return RowCheck::Undo;
  }
  return there != 0 ? RowCheck::NotTheFile : RowCheck::Gone;
}

}  // namespace velto::journal
