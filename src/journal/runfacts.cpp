// SPDX-License-Identifier: GPL-3.0-or-later
#include "journal/runfacts.h"

#include <zlib.h>

#include "journal/undojournal.h"
#include "platform/fs.h"

namespace velto::journal {
namespace {

constexpr std::string_view kSignature = "VELTOFCT";
constexpr char kVersion = 1;

std::uint32_t Crc(std::uint32_t crc, std::string_view bytes) {
  return static_cast<std::uint32_t>(
      crc32(crc, reinterpret_cast<const Bytef*>(bytes.data()), static_cast<uInt>(bytes.size())));
}

template <typename T>
void Put(std::string& out, T value) {
  for (std::size_t i = 0; i < sizeof(T); ++i)
    out.push_back(static_cast<char>(static_cast<std::uint64_t>(value) >> (8 * i)));
}

class Reader {
 public:
  explicit Reader(std::string_view bytes) : m_bytes(bytes) {}
  template <typename T>
  bool Get(T& value) {
    if (m_bytes.size() - m_pos < sizeof(T)) return false;
    std::uint64_t v = 0;
    for (std::size_t i = 0; i < sizeof(T); ++i)
      v |= static_cast<std::uint64_t>(static_cast<unsigned char>(m_bytes[m_pos + i])) << (8 * i);
    m_pos += sizeof(T);
    value = static_cast<T>(v);
    return true;
  }
  bool Text(std::string& text, std::uint32_t size) {
    if (m_bytes.size() - m_pos < size) return false;
    text.assign(m_bytes.substr(m_pos, size));
    m_pos += size;
    return true;
  }
  std::size_t Left() const { return m_bytes.size() - m_pos; }

 private:
  std::string_view m_bytes;
  std::size_t m_pos = 0;
};

}  // namespace

std::uint32_t RowPathsCrc(std::string_view oldPath, std::string_view newPath,
                          std::string_view folders) {
  const std::uint32_t paths = Crc(Crc(Crc(0, oldPath), std::string_view("\0", 1)), newPath);
  return folders.empty() ? paths : Crc(Crc(paths, std::string_view("\0", 1)), folders);
}

RunFacts FactsOf(const UndoJournal& journal, std::int64_t time, std::string description) {
  RunFacts facts;
  facts.Time = time;
  facts.Description = std::move(description);
  const std::vector<std::uint64_t> inodes = journal.Inodes();
  facts.Rows.reserve(inodes.size());
  std::size_t row = 0;
  journal.ForEachRowAndFolders(
      [&](const std::string& oldPath, const std::string& newPath, std::string_view folders) {
        facts.Rows.push_back({inodes[row++], RowPathsCrc(oldPath, newPath, folders)});
      });
  return facts;
}

std::string EncodeRunFacts(const RunFacts& facts) {
  std::string out(kSignature);
  out.push_back(kVersion);
  Put<std::int64_t>(out, facts.Time);
  Put<std::uint32_t>(out, static_cast<std::uint32_t>(facts.Description.size()));
  out += facts.Description;
  out.push_back(facts.Interrupted ? 1 : 0);
  Put<std::uint32_t>(out, static_cast<std::uint32_t>(facts.RecordDamage.size()));
  out += facts.RecordDamage;
  Put<std::uint64_t>(out, facts.Rows.size());
  out.reserve(out.size() + facts.Rows.size() * 12 + 4);
  for (const RowFacts& row : facts.Rows) {
    Put<std::uint64_t>(out, row.Inode);
    Put<std::uint32_t>(out, row.PathsCrc);
  }
  Put<std::uint32_t>(out, Crc(0, out));
  return out;
}

std::optional<RunFacts> DecodeRunFacts(std::string_view bytes) {
  if (bytes.size() < kSignature.size() + 1 + 4 || !bytes.starts_with(kSignature) ||
      bytes[kSignature.size()] != kVersion) {
    return std::nullopt;
  }
  const std::string_view body = bytes.substr(0, bytes.size() - 4);
  std::uint32_t crc = 0;
  Reader tail(bytes.substr(body.size()));
  if (!tail.Get(crc) || crc != Crc(0, body)) return std::nullopt;
  Reader in(body.substr(kSignature.size() + 1));
  RunFacts facts;
  std::uint32_t size = 0;
  std::uint32_t damageSize = 0;
  std::uint8_t interrupted = 0;
  std::uint64_t rows = 0;
  if (!in.Get(facts.Time) || !in.Get(size) || !in.Text(facts.Description, size) ||
      !in.Get(interrupted) || !in.Get(damageSize) || !in.Text(facts.RecordDamage, damageSize) ||
      !in.Get(rows) || rows != in.Left() / 12 || in.Left() % 12 != 0) {
    return std::nullopt;
  }
  facts.Interrupted = interrupted != 0;
  facts.Rows.resize(rows);
  for (RowFacts& row : facts.Rows) {
    in.Get(row.Inode);
    in.Get(row.PathsCrc);
  }
  return facts;
}

int SaveRunFacts(const std::string& path, const RunFacts& facts) {
  return platform::WriteFileAtomic(path, EncodeRunFacts(facts), platform::Links::Refuse);
}

FactsRead LoadRunFacts(const std::string& path, RunFacts& facts) {
  const auto bytes = platform::ReadRegularFile(path, platform::Links::Refuse);
  if (!bytes) return platform::PathExists(path) ? FactsRead::Damaged : FactsRead::Missing;
  auto decoded = DecodeRunFacts(*bytes);
  if (!decoded) return FactsRead::Damaged;
  facts = std::move(*decoded);
  return FactsRead::Ok;
}

}  // namespace velto::journal
