// SPDX-License-Identifier: GPL-3.0-or-later
#include "journal/tablestore.h"

#include <cstdint>
#include <cstring>
#include <optional>
#include <vector>

#include "platform/fs.h"

namespace velto::journal {
namespace {

constexpr char kSignature[3] = {'M', 'L', 'B'};
constexpr std::uint8_t kNativeOrderByte = std::endian::native == std::endian::little ? 1 : 0;

std::uint32_t Swap32(std::uint32_t v) {
  return (v >> 24) | ((v >> 8) & 0xff00u) | ((v << 8) & 0xff0000u) | (v << 24);
}

// Reads integers and strings without ever passing the end of the bytes; every read reports
// whether the bytes were there.
class Reader {
 public:
  explicit Reader(std::string_view bytes) : m_bytes(bytes) {}

  void SetSwap(bool swap) { m_swap = swap; }
  std::size_t Remaining() const { return m_bytes.size() - m_pos; }

  std::optional<std::uint8_t> Byte() {
    if (Remaining() < 1) return std::nullopt;
    return static_cast<std::uint8_t>(m_bytes[m_pos++]);
  }
  std::optional<std::uint16_t> U16() {
    std::uint16_t value = 0;
    if (!Raw(&value, sizeof value)) return std::nullopt;
    if (m_swap) value = static_cast<std::uint16_t>((value >> 8) | (value << 8));
    return value;
  }
  std::optional<std::uint32_t> U32() {
    std::uint32_t value = 0;
    if (!Raw(&value, sizeof value)) return std::nullopt;
    if (m_swap) value = Swap32(value);
    return value;
  }
  // A stored string ends at its first zero byte.
  std::optional<std::string_view> String() {
    const auto length = U32();
    if (!length || *length > Remaining()) return std::nullopt;
    std::string_view text = m_bytes.substr(m_pos, *length);
    m_pos += *length;
    return text.substr(0, text.find('\0'));
  }

 private:
  bool Raw(void* target, std::size_t size) {
    if (Remaining() < size) return false;
    std::memcpy(target, m_bytes.data() + m_pos, size);
    m_pos += size;
    return true;
  }

  std::string_view m_bytes;
  std::size_t m_pos = 0;
  bool m_swap = false;
};

// The smallest number of bytes one field descriptor and one row cell take in a file.
constexpr std::size_t kMinFieldBytes = 1 + 4;
constexpr std::size_t kMinCellBytes = 4;

}  // namespace

bool TMlb2::AddField(const std::string& name) {
  if (name.find_first_not_of(' ') == std::string::npos) return false;
  bool exists = false;
  m_fields.ForEach([&](const Field& field) { exists = exists || field.Name == name; });
  if (exists) return false;
  m_fields.Append(Field{name, "STRING"});
  m_rows.ForEach([](Row& row) { row.Append(std::string()); });
  return true;
}

bool TMlb2::AddRow() {
  Row row;
  for (int i = 0; i < FieldCount(); ++i) row.Append(std::string());
  m_current = &m_rows.Append(std::move(row));
  return true;
}

bool TMlb2::SetField(int fieldNo, std::string_view value) {
  if (m_current == nullptr || fieldNo < 1 || fieldNo > FieldCount()) return false;
  m_current->At(static_cast<std::size_t>(fieldNo)) = std::string(value);
  return true;
}

std::string TMlb2::GetCell(int fieldNo, int rowNo) const {
  if (fieldNo < 1 || fieldNo > FieldCount() || rowNo < 1 || rowNo > RowCount()) return {};
  return m_rows.At(static_cast<std::size_t>(rowNo)).At(static_cast<std::size_t>(fieldNo));
}

std::string TMlb2::FieldName(int i) const {
  if (i < 1 || i > FieldCount()) return {};
  return m_fields.At(static_cast<std::size_t>(i)).Name;
}

std::string TMlb2::FieldType(int i) const {
  if (i < 1 || i > FieldCount()) return {};
  return m_fields.At(static_cast<std::size_t>(i)).Type;
}

void TMlb2::SetFieldType(int i, std::string_view type) {
  if (i < 1 || i > FieldCount()) return;
  m_fields.At(static_cast<std::size_t>(i)).Type = std::string(type);
}

void TMlb2::Clear() {
  m_fields.Clear();
  m_rows.Clear();
  m_current = nullptr;
  SetOutcome(kTableOk, {});
}

void TMlb2::SetOutcome(int code, std::string text) {
  m_lastErrorCode = code;
  m_lastErrorText = std::move(text);
}

TableFileWriter::TableFileWriter(std::string_view tableName, std::size_t fieldCount,
                                 std::size_t rowCount, std::endian order)
    : m_swap(order != std::endian::native) {
  m_bytes = {'M', 'L', 'B', 2, 0, static_cast<char>(order == std::endian::little ? 1 : 0)};
  U16(1);
  U16(0);
  U16(0);
  m_blockSizeAt = m_bytes.size();
  U32(0);
  U16(0);
  String(tableName);
  U32(static_cast<std::uint32_t>(fieldCount));
  U32(static_cast<std::uint32_t>(rowCount));
}

void TableFileWriter::Field(std::string_view name, bool isFloat) {
  m_bytes.push_back(isFloat ? '\1' : '\0');
  String(name);
}

void TableFileWriter::BeginRow() {
  m_rowSizeAt = m_bytes.size();
  U32(0);
}

void TableFileWriter::Cell(std::string_view value) {
  String(value);
}

void TableFileWriter::EndRow() {
  PatchU32(m_rowSizeAt, static_cast<std::uint32_t>(m_bytes.size() - m_rowSizeAt - 4));
}

std::string TableFileWriter::Finish() {
  PatchU32(m_blockSizeAt, static_cast<std::uint32_t>(m_bytes.size() - m_blockSizeAt - 4));
  return std::move(m_bytes);
}

void TableFileWriter::U16(std::uint16_t value) {
  if (m_swap) value = static_cast<std::uint16_t>((value >> 8) | (value << 8));
  m_bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
}

void TableFileWriter::U32(std::uint32_t value) {
  if (m_swap) value = Swap32(value);
  m_bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
}

void TableFileWriter::String(std::string_view text) {
  U32(static_cast<std::uint32_t>(text.size()));
  m_bytes.append(text);
}

void TableFileWriter::PatchU32(std::size_t position, std::uint32_t value) {
  if (m_swap) value = Swap32(value);
  std::memcpy(m_bytes.data() + position, &value, sizeof value);
}

std::string TMlb2::ToBytes(std::endian order) const {
  TableFileWriter out(m_tableName, m_fields.Count(), m_rows.Count(), order);
  m_fields.ForEach([&](const Field& field) { out.Field(field.Name, field.Type == "FLOAT"); });
  m_rows.ForEach([&](const Row& row) {
    out.BeginRow();
    row.ForEach([&](const std::string& cell) { out.Cell(cell); });
    out.EndRow();
  });
  return out.Finish();
}

TableRead ReadTableBytes(std::string_view bytes, TableFileSink& sink, std::string& errorText) {
  const auto refused = [&errorText](const char* text) {
    errorText = text;
    return TableRead::Refused;
  };
  const auto truncated = [&errorText](TableRead read) {
    errorText = "5-File ends before its table does";
    return read;
  };
  Reader in(bytes);
  if (bytes.size() < sizeof kSignature || std::memcmp(bytes.data(), kSignature, 3) != 0) {
    return refused("1-File's Signature must be MLB");
  }
  for (int skipped = 0; skipped < 5; ++skipped) in.Byte();  // signature and version
  const auto orderByte = in.Byte();
  if (!orderByte) return truncated(TableRead::Refused);
  in.SetSwap(*orderByte != kNativeOrderByte);
  const auto tableCount = in.U16();
  if (!tableCount) return truncated(TableRead::Refused);
  if (*tableCount < 1) return refused("2-number of tables must be at least 1");
  const auto reserved = in.U16();
  const auto blockType = in.U16();
  if (!reserved || !blockType) return truncated(TableRead::Refused);
  if (*blockType != 0) return refused("3-First Block must be a TABLE");

  const auto damaged = [&truncated] { return truncated(TableRead::Damaged); };
  const auto blockSize = in.U32();
  const auto blockReserved = in.U16();
  const auto tableName = in.String();
  const auto fieldCount = in.U32();
  const auto rowCount = in.U32();
  if (!blockSize || !blockReserved || !tableName || !fieldCount || !rowCount) return damaged();
  sink.TableName(*tableName);
  const std::size_t fields = static_cast<std::int32_t>(*fieldCount) > 0 ? *fieldCount : 0;
  const std::size_t rows = static_cast<std::int32_t>(*rowCount) > 0 ? *rowCount : 0;
  if (fields > in.Remaining() / kMinFieldBytes) return damaged();

  std::vector<int> fieldOf(fields, 0);
  for (std::size_t i = 0; i < fields; ++i) {
    const auto type = in.Byte();
    const auto name = in.String();
    if (!type || !name) return damaged();
    fieldOf[i] = sink.Field(*type == 1, *name);
  }
  const std::size_t minRowBytes = 4 + fields * kMinCellBytes;
  if (rows > in.Remaining() / minRowBytes) return damaged();
  for (std::size_t r = 0; r < rows; ++r) {
    if (!in.U32()) return damaged();
    sink.BeginRow();
    for (std::size_t i = 0; i < fields; ++i) {
      const auto cell = in.String();
      if (!cell) return damaged();
      if (fieldOf[i] != 0) sink.Cell(fieldOf[i], *cell);
    }
  }
  return TableRead::Ok;
}

TableRead ReadTableFile(const std::string& path, std::string& bytes, TableFileSink& sink,
                        std::string& errorText) {
  // The journal is one of the program's own files, never read through a link.
  auto read = platform::ReadRegularFile(path, platform::Links::Refuse);
  if (!read) {
    errorText = "4-Unable to open file for reading";
    return TableRead::CannotOpen;
  }
  bytes = std::move(*read);
  return ReadTableBytes(bytes, sink, errorText);
}

// Fills a store from a read. A descriptor whose name the store refuses (blank, or a repeated
// name) adds no field; the cells under it are dropped, so every other cell stays under its own
// field.
class TMlb2::Loader : public TableFileSink {
 public:
  void TableName(std::string_view name) override { Loaded.m_tableName = name; }
  int Field(bool isFloat, std::string_view name) override {
    if (!Loaded.AddField(std::string(name))) return 0;
    Loaded.SetFieldType(Loaded.FieldCount(), isFloat ? "FLOAT" : "STRING");
    return Loaded.FieldCount();
  }
  void BeginRow() override { Loaded.AddRow(); }
  void Cell(int field, std::string_view value) override { Loaded.SetField(field, value); }

  TMlb2 Loaded;
};

bool TMlb2::TakeRead(TableRead read, TMlb2&& loaded, std::string errorText) {
  switch (read) {
    case TableRead::Ok:
      *this = std::move(loaded);
      SetOutcome(kTableOk, {});
      return true;
    case TableRead::CannotOpen:
      SetOutcome(kTableCannotOpen, std::move(errorText));
      return false;
    case TableRead::Refused:
      SetOutcome(kTableInvalid, std::move(errorText));
      return false;
    case TableRead::Damaged:
      Clear();
      SetOutcome(kTableInvalid, std::move(errorText));
      return false;
  }
  return false;
}

bool TMlb2::LoadFromBytes(std::string_view bytes) {
  Loader loader;
  std::string errorText;
  const TableRead read = ReadTableBytes(bytes, loader, errorText);
  return TakeRead(read, std::move(loader.Loaded), std::move(errorText));
}

bool TMlb2::SaveToFile(const std::string& path) {
  SetOutcome(kTableOk, {});
  if (platform::WriteFileAtomic(path, ToBytes()) != 0) {
    SetOutcome(kTableCannotOpen, "1-Unable to open the file for writing");
    return false;
  }
  return true;
}

bool TMlb2::LoadFromFile(const std::string& path) {
  Loader loader;
  std::string errorText;
  std::string bytes;
  const TableRead read = ReadTableFile(path, bytes, loader, errorText);
  return TakeRead(read, std::move(loader.Loaded), std::move(errorText));
}

}  // namespace velto::journal
