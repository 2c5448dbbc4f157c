// SPDX-License-Identifier: GPL-3.0-or-later
#include "journal/runrecord.h"

#include <zlib.h>

#include <cstdint>
#include <set>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "journal/runfacts.h"
#include "journal/runhistory.h"
#include "platform/clock.h"
#include "platform/fs.h"
#include "platform/hiddenlist.h"
#include "platform/newfolders.h"
#include "platform/pathkind.h"
#include "platform/paths.h"

namespace velto::journal {
namespace {

constexpr std::string_view kSignature = "VELTORUN";

void PutU32(std::string& out, std::uint32_t value) {
  for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<char>(value >> shift));
}

std::uint32_t Crc(std::string_view bytes) {
  return static_cast<std::uint32_t>(
      crc32(0, reinterpret_cast<const Bytef*>(bytes.data()), static_cast<uInt>(bytes.size())));
}

class Reader {
 public:
  explicit Reader(std::string_view bytes) : m_bytes(bytes) {}
  std::size_t Position() const { return m_pos; }
  bool U32(std::uint32_t& value) {
    if (m_bytes.size() - m_pos < 4) return false;
    value = 0;
    for (int i = 3; i >= 0; --i) {
      value =
          (value << 8) | static_cast<unsigned char>(m_bytes[m_pos + static_cast<std::size_t>(i)]);
    }
    m_pos += 4;
    return true;
  }
  bool Text(std::string& text) {
    std::uint32_t size = 0;
    if (!U32(size) || m_bytes.size() - m_pos < size) return false;
    text.assign(m_bytes.substr(m_pos, size));
    m_pos += size;
    return true;
  }
  bool Byte(char& c) {
    if (m_pos >= m_bytes.size()) return false;
    c = m_bytes[m_pos++];
    return true;
  }

 private:
  std::string_view m_bytes;
  std::size_t m_pos = 0;
};

struct Announced {
  std::string OldPath;
  std::string NewPath;
  bool IsFolder = false;
};

// Whether the folder's listing holds the name spelt exactly so: where names ignore letter
// case, a look-up of either spelling finds the file.
bool ListedExactly(const std::string& path) {
  bool found = false;
  const std::string_view name = platform::FileNameView(path);
  platform::ForEachListed(platform::ParentFolder(path),
                          [&](std::string_view listed, bool) { found = found || listed == name; });
  return found;
}

// Whether the rename of the last announcement happened before the run ended.
bool HappenedOnDisk(const Announced& last) {
  const bool newThere = platform::KindAt(last.NewPath) != platform::PathKind::None;
  if (!newThere) return false;
  if (platform::KindAt(last.OldPath) == platform::PathKind::None) return true;
  if (!platform::IsSameEntry(last.OldPath, last.NewPath)) return false;
  // A change of letter case only: done when the folder lists the new spelling and not the old.
  return last.OldPath == last.NewPath ||
         (ListedExactly(last.NewPath) && !ListedExactly(last.OldPath));
}

// Steps compose: a file moved twice (to a chain's temporary name and on) ends in one row from
// where it was to where it is, and one moved back drops out.
void Apply(UndoJournal& journal, const Announced& rename) {
  journal.RecordStep(rename.OldPath, rename.NewPath);
  if (rename.IsFolder) journal.FolderMoved(rename.OldPath, rename.NewPath);
}

// The renames of a batch, between its 'p' and its 'q' record.
struct Batch {
  bool Open = false;
  std::vector<Announced> Renames;
  std::vector<bool> NotDone;
  std::unordered_map<std::string, std::size_t> IndexOf;

  void Add(Announced rename) {
    IndexOf.emplace(rename.OldPath, Renames.size());
    Renames.push_back(std::move(rename));
    NotDone.push_back(false);
  }
  void MarkNotDone(const std::string& oldPath) {
    const auto it = IndexOf.find(oldPath);
    if (it != IndexOf.end()) NotDone[it->second] = true;
  }
  void ApplyDone(UndoJournal& journal) {
    for (std::size_t i = 0; i < Renames.size(); ++i)
      if (!NotDone[i]) Apply(journal, Renames[i]);
    Clear();
  }
  // Cut short: in each folder, the renames up to the last one the disk shows.
  void ApplyHappened(UndoJournal& journal) {
    std::unordered_map<std::string_view, std::size_t> lastOf;
    for (std::size_t i = Renames.size(); i-- > 0;) {
      const std::string_view folder = platform::ParentFolderView(Renames[i].OldPath);
      if (lastOf.count(folder) == 0 && !NotDone[i] && HappenedOnDisk(Renames[i]))
        lastOf.emplace(folder, i);
    }
    for (std::size_t i = 0; i < Renames.size(); ++i) {
      const auto last = lastOf.find(platform::ParentFolderView(Renames[i].OldPath));
      if (last != lastOf.end() && i <= last->second && !NotDone[i]) Apply(journal, Renames[i]);
    }
    Clear();
  }
  void Clear() {
    Renames.clear();
    NotDone.clear();
    IndexOf.clear();
  }
};

}  // namespace

int RunRecord::Create(const std::string& path) {
  if (const int err = m_file.Create(path)) return err;
  return m_file.Append(kSignature);
}

int RunRecord::Announce(const std::string& oldPath, const std::string& newPath, bool isFolder) {
  return Write(isFolder ? 'd' : 'f', oldPath, newPath);
}

int RunRecord::AnnounceFolder(const std::string& path) {
  return Write('m', path, {});
}

void RunRecord::Failed() {
  Write('x', {}, {});
}

void RunRecord::Encode(std::string& out, char type, std::string_view oldPath,
                       std::string_view newPath) {
  const std::size_t start = out.size();
  out.push_back(type);
  PutU32(out, static_cast<std::uint32_t>(oldPath.size()));
  out += oldPath;
  PutU32(out, static_cast<std::uint32_t>(newPath.size()));
  out += newPath;
  PutU32(out, Crc(std::string_view(out).substr(start)));
}

void RunRecord::AddAnnouncement(std::string& batch, const std::string& oldPath,
                                const std::string& newPath) {
  if (batch.empty()) Encode(batch, 'p', {}, {});
  // A file renamed within its folder, the most of any batch, is recorded with its new name only.
  const std::string_view folder = platform::DirectoryView(oldPath);
  if (newPath.size() > folder.size() && newPath.starts_with(folder) &&
      newPath.find('/', folder.size()) == std::string::npos) {
    Encode(batch, 'n', oldPath, std::string_view(newPath).substr(folder.size()));
  } else {
    Encode(batch, 'f', oldPath, newPath);
  }
}

int RunRecord::AnnounceBatch(std::string_view announcements, std::size_t count) {
  if (!m_file.IsOpen() || announcements.empty()) return 0;
  const std::lock_guard lock(m_mutex);
  // Counted as the renames they announce, so that they reach the disk as one batch at once.
  return m_file.Append(announcements, count);
}

void RunRecord::NotDoneInBatch(const std::string& oldPath) {
  Write('x', oldPath, {});
}

void RunRecord::EndBatch() {
  // No sync of its own: a batch whose end did not reach the disk is read as one cut short.
  Write('q', {}, {}, 0);
}

int RunRecord::Write(char type, const std::string& oldPath, const std::string& newPath,
                     std::size_t records) {
  if (!m_file.IsOpen()) return 0;
  // Each thread makes its records in a buffer of its own; only the appending is shared.
  thread_local std::string buffer;
  buffer.clear();
  Encode(buffer, type, oldPath, newPath);
  const std::lock_guard lock(m_mutex);
  return m_file.Append(buffer, records);
}

int RunRecord::Close() {
  return m_file.Close();
}

void RunRecord::Discard() {
  m_file.Discard();
}

std::optional<UndoJournal> ReadRunRecord(const std::string& path, std::string* damage) {
  const auto bytes = platform::ReadRegularFile(path, platform::Links::Refuse);
  if (!bytes) return std::nullopt;
  return RunRecordJournal(*bytes, damage);
}

namespace {

// One record at the start of bytes; its size, or 0 when none is there whole and intact.
std::size_t ParseRecord(std::string_view bytes, char& type, Announced& next) {
  Reader reader(bytes);
  std::uint32_t crc = 0;
  if (!reader.Byte(type) || !reader.Text(next.OldPath) || !reader.Text(next.NewPath)) return 0;
  const std::size_t end = reader.Position();
  if (!reader.U32(crc) || crc != Crc(bytes.substr(0, end))) return 0;
  if (std::string_view("fdxpqnm").find(type) == std::string_view::npos) return 0;
  return reader.Position();
}

// Where the next whole, intact record starts after a damaged one, or npos.
std::size_t NextRecord(std::string_view bytes, std::size_t from) {
  for (std::size_t at = from; at < bytes.size(); ++at) {
    char type = 0;
    Announced next;
    if (std::string_view("fdxpqnm").find(bytes[at]) == std::string_view::npos) continue;
    if (ParseRecord(bytes.substr(at), type, next) != 0) return at;
  }
  return std::string_view::npos;
}

}  // namespace

UndoJournal RunRecordJournal(std::string_view bytes, std::string* damage) {
  UndoJournal journal;
  const auto damaged = [damage](std::string text) {
    if (damage != nullptr && damage->empty()) *damage = std::move(text);
  };
  if (!bytes.starts_with(kSignature)) {
    damaged(bytes.empty() ? "the record is empty" : "the record does not begin as one of ours");
    return journal;
  }
  std::optional<Announced> pending;
  // The record before was an 'm', which an 'x' then takes back.
  bool folderLast = false;
  Batch batch;
  std::size_t at = kSignature.size();
  while (at < bytes.size()) {
    char type = 0;
    Announced next;
    const std::size_t size = ParseRecord(bytes.substr(at), type, next);
    if (size == 0) {
      // The room reserved ahead, or a record torn by the end of the run, ends the file; a
      // whole record after the break means the break is damage in the middle, and the records
      // after it still tell what they tell.
      const std::size_t resume = NextRecord(bytes, at + 1);
      if (resume == std::string_view::npos) break;
      damaged("the record is damaged at byte " + std::to_string(at) +
              "; the renames it held there may be missing");
      // Whether the rename announced before the damage happened only the disk can tell now.
      if (pending && HappenedOnDisk(*pending)) Apply(journal, *pending);
      pending.reset();
      at = resume;
      continue;
    }
    at += size;
    if (type == 'p') {
      folderLast = false;
      // The rename announced before the batch has its outcome by now.
      if (pending) Apply(journal, *pending);
      pending.reset();
      batch.ApplyHappened(journal);
      batch.Open = true;
      continue;
    }
    if (batch.Open) {
      if (type == 'q') {
        batch.ApplyDone(journal);
        batch.Open = false;
      } else if (type == 'x') {
        batch.MarkNotDone(next.OldPath);
      } else if (type == 'f' || type == 'd') {
        next.IsFolder = type == 'd';
        batch.Add(std::move(next));
      } else if (type == 'n' && !next.NewPath.empty() &&
                 next.NewPath.find('/') == std::string::npos) {
        next.NewPath.insert(0, platform::DirectoryView(next.OldPath));
        batch.Add(std::move(next));
      }
      continue;
    }
    if (type == 'x') {
      if (folderLast) journal.FolderNotMade();
      folderLast = false;
      pending.reset();
      continue;
    }
    folderLast = type == 'm';
    if (type == 'm') {
      // The rename announced before it was done, as before any announcement; the folder
      // belongs to the rename announced next.
      if (pending) Apply(journal, *pending);
      pending.reset();
      journal.FolderMade(next.OldPath);
      continue;
    }
    if (type != 'f' && type != 'd') continue;
    // A rename announced and followed by another announcement was done unless marked failed.
    if (pending) Apply(journal, *pending);
    next.IsFolder = type == 'd';
    pending = std::move(next);
  }
  if (pending && HappenedOnDisk(*pending)) Apply(journal, *pending);
  batch.ApplyHappened(journal);
  return journal;
}

namespace {

// A run killed while it rewrote a folder's .hidden list may have left the list's temporary
// file there; the run is over for good once its record is read, so none of them is in use.
void RemoveHiddenListTemporaries(const UndoJournal& journal) {
  std::set<std::string> folders;
  journal.ForEachRow([&folders](const std::string&, const std::string& newPath) {
    folders.insert(platform::ParentFolder(newPath));
  });
  for (const std::string& folder : folders)
    RemoveStrayTemporaries(folder, platform::kHiddenListName, 0);
}

}  // namespace

std::optional<UndoJournal> RecoverInterruptedRun(const std::string& journalPath,
                                                 std::string* damage) {
  const std::string recordPath = RunRecordPath(journalPath);
  std::string damageText;
  auto journal = ReadRunRecord(recordPath, &damageText);
  if (!journal) return journal;
  if (damage != nullptr) *damage = damageText;
  // What lies at each new path now is what the run left there: the inodes the rows are checked
  // against before an undo renames anything. The time and the words of the run come from the
  // facts it wrote when it began. The facts go first and the record last: killed anywhere in
  // between, the next reading finds the record and the disk as they were, and does it again.
  RunFacts facts;
  LoadRunFacts(FactsPath(journalPath), facts);
  facts.Rows.clear();
  journal->ForEachRowAndFolders(
      [&facts](const std::string& oldPath, const std::string& newPath, std::string_view folders) {
        facts.Rows.push_back({platform::InodeAt(newPath), RowPathsCrc(oldPath, newPath, folders)});
      });
  if (facts.Time == 0) facts.Time = platform::UnixNow();
  facts.RecordDamage = damageText;
  facts.Interrupted = true;
  SaveRunFacts(FactsPath(journalPath), facts);
  if (journal->Save(journalPath) != 0) return journal;
  // Killed after it made the folders of its first rename and before that rename: nothing of
  // the run is in them, and no row is there to have them removed by an undo.
  for (const std::string& folder : journal->FoldersWithoutRow())
    platform::RemoveEmptyFolder(folder);
  platform::DeleteFile(recordPath);
  RemoveHiddenListTemporaries(*journal);
  return journal;
}

}  // namespace velto::journal
