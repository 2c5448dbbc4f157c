#include "journal/runrecord.h"

#include <zlib.h>

#include <cstdint>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/fs.h"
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

// Whether the rename of the last announcement happened before the run ended.
bool HappenedOnDisk(const Announced& last) {
  const bool newThere = platform::KindAt(last.NewPath) != platform::PathKind::None;
  if (!newThere) return false;
  return platform::KindAt(last.OldPath) == platform::PathKind::None ||
         platform::IsSameEntry(last.OldPath, last.NewPath);
}

void Apply(UndoJournal& journal, const Announced& rename) {
  journal.Record(rename.OldPath, rename.NewPath);
  if (rename.IsFolder) journal.FolderMoved(rename.OldPath, rename.NewPath);
}

// The renames announced between a 'p' and a 'q' record, each folder's last one waiting for
// its outcome.
struct Lanes {
  bool Open = false;
  std::vector<Announced> Pending;
  std::unordered_map<std::string, std::size_t> LaneOf;

  void Announce(UndoJournal& journal, Announced next) {
    const std::string folder(platform::ParentFolderView(next.OldPath));
    const auto [lane, added] = LaneOf.try_emplace(folder, Pending.size());
    if (added) {
      Pending.push_back(std::move(next));
      return;
    }
    Announced& last = Pending[lane->second];
    if (!last.OldPath.empty()) Apply(journal, last);
    last = std::move(next);
  }
  void Failed(const std::string& oldPath) {
    const auto lane = LaneOf.find(std::string(platform::ParentFolderView(oldPath)));
    if (lane != LaneOf.end() && Pending[lane->second].OldPath == oldPath)
      Pending[lane->second] = {};
  }
  void ApplyAll(UndoJournal& journal) {
    for (const Announced& last : Pending)
      if (!last.OldPath.empty()) Apply(journal, last);
    Clear();
  }
  // A run that ended between the two: each folder's last rename counts if the disk shows it.
  void ApplyHappened(UndoJournal& journal) {
    for (const Announced& last : Pending)
      if (!last.OldPath.empty() && HappenedOnDisk(last)) Apply(journal, last);
    Clear();
  }
  void Clear() {
    Pending.clear();
    LaneOf.clear();
  }
};

}  // namespace

int RunRecord::Create(const std::string& path) {
  if (const int err = m_file.Create(path)) return err;
  return m_file.Append(kSignature);
}

void RunRecord::Announce(const std::string& oldPath, const std::string& newPath, bool isFolder) {
  Write(isFolder ? 'd' : 'f', oldPath, newPath);
}

void RunRecord::Failed() {
  Write('x', {}, {});
}

void RunRecord::BeginLanes() {
  Write('p', {}, {});
}

void RunRecord::FailedIn(const std::string& oldPath) {
  Write('x', oldPath, {});
}

void RunRecord::EndLanes() {
  Write('q', {}, {});
}

void RunRecord::Write(char type, const std::string& oldPath, const std::string& newPath) {
  if (!m_file.IsOpen()) return;
  // Each thread makes its records in a buffer of its own; only the appending is shared.
  thread_local std::string buffer;
  buffer.clear();
  buffer.push_back(type);
  PutU32(buffer, static_cast<std::uint32_t>(oldPath.size()));
  buffer += oldPath;
  PutU32(buffer, static_cast<std::uint32_t>(newPath.size()));
  buffer += newPath;
  PutU32(buffer, Crc(buffer));
  const std::lock_guard lock(m_mutex);
  m_file.Append(buffer);
}

int RunRecord::Close() {
  return m_file.Close();
}

void RunRecord::Discard() {
  m_file.Discard();
}

std::optional<UndoJournal> ReadRunRecord(const std::string& path) {
  const auto bytes = platform::ReadRegularFile(path);
  if (!bytes) return std::nullopt;
  return RunRecordJournal(*bytes);
}

UndoJournal RunRecordJournal(std::string_view bytes) {
  UndoJournal journal;
  if (!bytes.starts_with(kSignature)) return journal;
  Reader reader(bytes.substr(kSignature.size()));
  std::optional<Announced> pending;
  Lanes lanes;
  for (;;) {
    const std::size_t start = reader.Position();
    char type = 0;
    Announced next;
    std::uint32_t crc = 0;
    if (!reader.Byte(type) || !reader.Text(next.OldPath) || !reader.Text(next.NewPath)) break;
    const std::size_t end = reader.Position();
    if (!reader.U32(crc)) break;
    if (crc != Crc(bytes.substr(kSignature.size() + start, end - start))) break;
    if (type == 'p' || type == 'q') {
      // Whatever was announced before has its outcome by now.
      if (pending) Apply(journal, *pending);
      pending.reset();
      lanes.ApplyAll(journal);
      lanes.Open = type == 'p';
      continue;
    }
    if (lanes.Open) {
      if (type == 'x') {
        lanes.Failed(next.OldPath);
      } else if (type == 'f' || type == 'd') {
        next.IsFolder = type == 'd';
        lanes.Announce(journal, std::move(next));
      } else {
        break;
      }
      continue;
    }
    if (type == 'x') {
      pending.reset();
      continue;
    }
    if (type != 'f' && type != 'd') break;
    // A rename announced and followed by another announcement was done unless marked failed.
    if (pending) Apply(journal, *pending);
    next.IsFolder = type == 'd';
    pending = std::move(next);
  }
  if (pending && HappenedOnDisk(*pending)) Apply(journal, *pending);
  lanes.ApplyHappened(journal);
  return journal;
}

std::optional<UndoJournal> RecoverInterruptedRun(const std::string& journalPath) {
  const std::string recordPath = RunRecordPath(journalPath);
  auto journal = ReadRunRecord(recordPath);
  if (journal && journal->Save(journalPath) == 0) platform::DeleteFile(recordPath);
  return journal;
}

}  // namespace velto::journal
