// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TMlb2: a one-table store of text cells (named fields, rows, a current row) and its table
// file. The file layout is fixed byte for byte so journals written by one build load in any
// other; a load checks every count and length against the bytes that are really there, so a
// short or damaged file fails cleanly and never makes the reader allocate past its size.
#include <bit>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "journal/cursorlist.h"

namespace velto::journal {

// LastErrorCode values.
inline constexpr int kTableOk = 0;
inline constexpr int kTableInvalid = 2;
inline constexpr int kTableCannotOpen = 3;

// Writes a table file straight from what the caller holds, without a store in between: the
// fields first, then each row's cells, in the layout of TMlb2::ToBytes.
class TableFileWriter {
 public:
  TableFileWriter(std::string_view tableName, std::size_t fieldCount, std::size_t rowCount,
                  std::endian order = std::endian::native);
  void Field(std::string_view name, bool isFloat);
  // Room for this many more bytes, so that the buffer does not grow by doubling.
  void Reserve(std::size_t bytes) { m_bytes.reserve(m_bytes.size() + bytes + 64); }
  void BeginRow();
  void Cell(std::string_view value);
  void EndRow();
  // The file's bytes; the writer is spent afterwards.
  std::string Finish();

 private:
  void U16(std::uint16_t value);
  void U32(std::uint32_t value);
  void String(std::string_view text);
  void PatchU32(std::size_t position, std::uint32_t value);

  bool m_swap;
  std::string m_bytes;
  std::size_t m_blockSizeAt = 0;
  std::size_t m_rowSizeAt = 0;
};

// What a table file holds, handed over piece by piece by ReadTableBytes: the table's name, each
// field descriptor, then each row and its cells, as views into the bytes.
class TableFileSink {
 public:
  virtual ~TableFileSink() = default;
  virtual void TableName(std::string_view name) = 0;
  // The number of the field the descriptor's cells go to, or 0 when they are dropped.
  virtual int Field(bool isFloat, std::string_view name) = 0;
  virtual void BeginRow() = 0;
  // A cell of a field that Field gave a number.
  virtual void Cell(int field, std::string_view value) = 0;
};

enum class TableRead {
  Ok,
  CannotOpen,  // the file could not be read
  Refused,     // the header is not a table file's; nothing reached the sink
  Damaged,     // the file ends before its table does; part of it may have reached the sink
};

// Reads a table file's bytes into the sink, checking every count and length against the bytes
// that are really there. errorText says why when the result is not Ok, in the words of
// TMlb2::LastErrorText.
TableRead ReadTableBytes(std::string_view bytes, TableFileSink& sink, std::string& errorText);
// The same for the file at path, whose bytes are left in bytes: the views the sink was given
// point into them.
TableRead ReadTableFile(const std::string& path, std::string& bytes, TableFileSink& sink,
                        std::string& errorText);

class TMlb2 {
 public:
  TMlb2() = default;
  TMlb2(TMlb2&&) noexcept = default;
  TMlb2& operator=(TMlb2&&) noexcept = default;

  // Refused when the name is empty after its leading blanks, or a field of exactly this name
  // (leading blanks included) exists.
  bool AddField(const std::string& name);
  // Appends a row of empty cells and makes it the current row.
  bool AddRow();
  // Writes into the current row; false without a current row or for a field outside the store.
  bool SetField(int fieldNo, std::string_view value);
  // Empty for a field or row number outside the store.
  std::string GetCell(int fieldNo, int rowNo) const;

  int FieldCount() const { return static_cast<int>(m_fields.Count()); }
  int RowCount() const { return static_cast<int>(m_rows.Count()); }
  std::string FieldName(int i) const;
  std::string FieldType(int i) const;
  void SetFieldType(int i, std::string_view type);
  const std::string& TableName() const { return m_tableName; }
  void SetTableName(std::string name) { m_tableName = std::move(name); }

  // Removes fields and rows and the last outcome; the table name stays.
  void Clear();

  // The table file of this store with its integers in the given byte order.
  std::string ToBytes(std::endian order = std::endian::native) const;
  // Replaces the contents from table-file bytes. A file rejected by its header leaves the
  // store as it was; one that turns out short or damaged later leaves it cleared.
  bool LoadFromBytes(std::string_view bytes);

  // Replaces the file atomically, so a crash leaves the old file or the new one.
  bool SaveToFile(const std::string& path);
  bool LoadFromFile(const std::string& path);

  int LastErrorCode() const { return m_lastErrorCode; }
  const std::string& LastErrorText() const { return m_lastErrorText; }

 private:
  struct Field {
    std::string Name;
    std::string Type;
  };
  using Row = CursorList<std::string>;

  void SetOutcome(int code, std::string text);
  // Takes the table a read gave, or the outcome of a read that failed.
  bool TakeRead(TableRead read, TMlb2&& loaded, std::string errorText);
  class Loader;

  std::string m_tableName;
  CursorList<Field> m_fields;
  CursorList<Row> m_rows;
  Row* m_current = nullptr;
  int m_lastErrorCode = kTableOk;
  std::string m_lastErrorText;
};

}  // namespace velto::journal
