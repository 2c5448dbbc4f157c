#include "journal/runrecord.h"

#include <zlib.h>

#include <cstdint>
#include <string_view>

#include "platform/fs.h"
#include "platform/pathkind.h"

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

void RunRecord::Write(char type, const std::string& oldPath, const std::string& newPath) {
  if (!m_file.IsOpen()) return;
  m_buffer.clear();
  m_buffer.push_back(type);
  PutU32(m_buffer, static_cast<std::uint32_t>(oldPath.size()));
  m_buffer += oldPath;
  PutU32(m_buffer, static_cast<std::uint32_t>(newPath.size()));
  m_buffer += newPath;
  PutU32(m_buffer, Crc(m_buffer));
  m_file.Append(m_buffer);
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
  for (;;) {
    const std::size_t start = reader.Position();
    char type = 0;
    Announced next;
    std::uint32_t crc = 0;
    if (!reader.Byte(type) || !reader.Text(next.OldPath) || !reader.Text(next.NewPath)) break;
    const std::size_t end = reader.Position();
    if (!reader.U32(crc)) break;
    if (crc != Crc(bytes.substr(kSignature.size() + start, end - start))) break;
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
  return journal;
}

std::optional<UndoJournal> RecoverInterruptedRun(const std::string& journalPath) {
  const std::string recordPath = RunRecordPath(journalPath);
  auto journal = ReadRunRecord(recordPath);
  if (journal && journal->Save(journalPath) == 0) platform::DeleteFile(recordPath);
  return journal;
}

}  // namespace velto::journal
