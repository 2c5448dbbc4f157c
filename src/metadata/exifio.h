// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The input exiv2 reads one photo through. It serves the program's bounded source, so a photo's
// EXIF block is read and its image data is not, and it bounds what one photo may cost: a large
// file shows only its first bytes, and a reader that keeps reading or seeking past a budget is
// stopped by an exception, so that a damaged photo fails alone, in little time and memory.
// Every read honours its count; a caller that asks for more than its buffer holds is not
// something an input can see, which is why only known still-image readers are handed one.
// Nothing is ever written.
#include <cstdint>
#include <cstdio>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "metadata/bytesource.h"

// exiv2 0.27 hands its inputs out as std::auto_ptr.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
#include <exiv2/basicio.hpp>
#pragma GCC diagnostic pop

namespace velto::metadata {

struct ExifReadLimits {
  // The bytes of the file exiv2 sees at most. Formats keep their EXIF facts near the start; a
  // larger PNG that writes them after its image data loses them.
  std::uint64_t ViewBytes;
  // The bytes served by all reads and maps together.
  std::uint64_t ServedBytes;
  // Reads, seeks and maps together.
  std::uint64_t Calls;
};

// Far above what a photo costs: a JPEG of any size takes a few dozen calls, a TIFF a handful
// (it is mapped), a 24 MB PNG about 1,500, and each reads its bytes about once.
inline constexpr ExifReadLimits kExifReadLimits = {
    .ViewBytes = 64 << 20, .ServedBytes = 256 << 20, .Calls = 1 << 20};

// The whole of the bytes as one block, for the formats that exiv2 parses from memory.
using WholeBytes = std::function<std::span<const std::uint8_t>()>;

class SourceIo : public Exiv2::BasicIo {
 public:
  SourceIo(const ByteSource& source, WholeBytes whole,
           const ExifReadLimits& limits = kExifReadLimits);

  int open() override;
  int close() override { return 0; }
  long write(const Exiv2::byte*, long) override { return 0; }
  long write(Exiv2::BasicIo&) override { return 0; }
  int putb(Exiv2::byte) override { return EOF; }
  Exiv2::DataBuf read(long rcount) override;
  long read(Exiv2::byte* buffer, long rcount) override;
  int getb() override;
  void transfer(Exiv2::BasicIo&) override;
  int seek(long offset, Position from) override;
  // TIFF and the raw formats built on it ask for the whole file, which is then mapped, so
  // again only the pages exiv2 touches are read.
  Exiv2::byte* mmap(bool writeable) override;
  int munmap() override { return 0; }
  long tell() const override { return static_cast<long>(m_pos); }
  size_t size() const override { return static_cast<size_t>(m_size); }
  bool isopen() const override { return true; }
  int error() const override { return m_error; }
  bool eof() const override { return m_eof; }
  std::string path() const override { return "photo"; }

 private:
  std::uint64_t Left() const { return m_pos < m_size ? m_size - m_pos : 0; }
  // Counts one call that serves the bytes; throws once the budget is spent.
  void Spend(std::uint64_t bytes);
  long Serve(Exiv2::byte* buffer, std::uint64_t rcount);
  bool ReadAt(std::uint64_t offset, Exiv2::byte* out, std::size_t count);

  const ByteSource& m_source;
  ExifReadLimits m_limits;
  std::uint64_t m_size;
  WholeBytes m_whole;
  std::span<const std::uint8_t> m_mapped;
  std::vector<Exiv2::byte> m_block;
  std::uint64_t m_blockStart = 0;
  std::uint64_t m_pos = 0;
  std::uint64_t m_calls = 0;
  std::uint64_t m_served = 0;
  bool m_eof = false;
  int m_error = 0;
};

}  // namespace velto::metadata
