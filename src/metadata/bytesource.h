// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The bounded input of the image readers: a source of bytes that knows its size and refuses any
// read outside it, and a cursor over it that reads numbers in either byte order. A read past
// the end never touches memory outside the source; it marks the cursor as failed and yields 0,
// so a parser can read a whole header and test Ok() once.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/filereader.h"

namespace velto::metadata {

class ByteSource {
 public:
  virtual ~ByteSource() = default;
  virtual std::uint64_t Size() const = 0;
  // Copies exactly count bytes from offset; false when any of them lies outside the source.
  virtual bool Read(std::uint64_t offset, void* out, std::size_t count) const = 0;
};

class MemorySource : public ByteSource {
 public:
  explicit MemorySource(std::span<const std::uint8_t> bytes) : m_bytes(bytes) {}
  std::uint64_t Size() const override { return m_bytes.size(); }
  bool Read(std::uint64_t offset, void* out, std::size_t count) const override;

 private:
  std::span<const std::uint8_t> m_bytes;
};

class FileSource : public ByteSource {
 public:
  // False when the path is not a regular file that can be read.
  bool Open(const std::string& path) { return m_file.Open(path); }
  std::uint64_t Size() const override { return m_file.Size(); }
  bool Read(std::uint64_t offset, void* out, std::size_t count) const override {
    return m_file.ReadAt(offset, out, count);
  }

 private:
  platform::FileReader m_file;
};

// A window [begin, begin + length) of another source, seen as a source of its own; a window
// reaching past the end of its base is cut to the base.
class SliceSource : public ByteSource {
 public:
  SliceSource(const ByteSource& base, std::uint64_t begin, std::uint64_t length);
  std::uint64_t Size() const override { return m_length; }
  bool Read(std::uint64_t offset, void* out, std::size_t count) const override;

 private:
  const ByteSource& m_base;
  std::uint64_t m_begin;
  std::uint64_t m_length;
};

class ByteReader {
 public:
  explicit ByteReader(const ByteSource& source);
  ByteReader(const ByteReader&) = delete;
  ByteReader& operator=(const ByteReader&) = delete;

  std::uint64_t Size() const { return m_size; }
  std::uint64_t Pos() const { return m_pos; }
  std::uint64_t Left() const { return m_size - m_pos; }
  bool Ok() const { return m_ok; }
  bool AtEnd() const { return m_pos == m_size; }
  // Moving past the end fails; moving to the end is allowed.
  void Seek(std::uint64_t pos);
  void Skip(std::uint64_t count);

  std::uint8_t U8();
  std::uint16_t U16LE();
  std::uint16_t U16BE();
  std::uint32_t U32LE();
  std::uint32_t U32BE();
  std::uint64_t U64LE();
  std::uint64_t U64BE();
  std::int16_t S16LE() { return static_cast<std::int16_t>(U16LE()); }
  std::int16_t S16BE() { return static_cast<std::int16_t>(U16BE()); }
  std::int32_t S32LE() { return static_cast<std::int32_t>(U32LE()); }
  bool Read(void* out, std::size_t count);
  // True when the next bytes equal text; the position moves past them either way.
  bool Expect(std::string_view text);

  // The bytes from the current position on that the buffer holds: at most maxCount, and at
  // least min(maxCount, Left(), 4096), so empty only at the end or after a failure. The
  // position does not move. For scans over long stretches.
  std::span<const std::uint8_t> Peek(std::size_t maxCount);

 private:
  bool Fill(std::size_t need);
  template <typename T>
  T Number(bool bigEndian);

  const ByteSource& m_source;
  std::uint64_t m_size;
  std::uint64_t m_pos = 0;
  bool m_ok = true;
  std::vector<std::uint8_t> m_buffer;
  std::uint64_t m_bufferStart = 0;
  std::size_t m_bufferLength = 0;
};

}  // namespace velto::metadata
