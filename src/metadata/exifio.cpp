// SPDX-License-Identifier: GPL-3.0-or-later
#include "metadata/exifio.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <utility>

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
#include <exiv2/error.hpp>

namespace velto::metadata {
namespace {

// exiv2 walks a JPEG's segments a byte or two at a time; those small reads are served from a
// block read ahead, so a photo costs a few system calls, not one per field.
constexpr std::size_t kBlock = 16384;

}  // namespace

SourceIo::SourceIo(const ByteSource& source, WholeBytes whole, const ExifReadLimits& limits)
    : m_source(source),
      m_limits(limits),
      m_size(std::min(source.Size(), limits.ViewBytes)),
      m_whole(std::move(whole)) {}

int SourceIo::open() {
  m_pos = 0;
  m_eof = false;
  return 0;
}

void SourceIo::Spend(std::uint64_t bytes) {
  ++m_calls;
  m_served += bytes;
  if (m_calls > m_limits.Calls || m_served > m_limits.ServedBytes) {
    m_error = 1;
    m_eof = true;
    throw Exiv2::Error(Exiv2::kerInputDataReadFailed);
  }
}

Exiv2::DataBuf SourceIo::read(long rcount) {
  // A damaged length asks for gigabytes; only what the view holds is allocated.
  const std::uint64_t count = std::min<std::uint64_t>(rcount > 0 ? rcount : 0, Left());
  Spend(count);
  Exiv2::DataBuf buffer(static_cast<long>(count));
  buffer.size_ = Serve(buffer.pData_, count);
  return buffer;
}

long SourceIo::read(Exiv2::byte* buffer, long rcount) {
  if (rcount <= 0) return 0;
  Spend(std::min<std::uint64_t>(rcount, Left()));
  return Serve(buffer, static_cast<std::uint64_t>(rcount));
}

int SourceIo::getb() {
  Spend(Left() > 0 ? 1 : 0);
  Exiv2::byte b = 0;
  return Serve(&b, 1) == 1 ? b : EOF;
}

void SourceIo::transfer(Exiv2::BasicIo&) {
  throw Exiv2::Error(Exiv2::kerFunctionNotSupported);
}

int SourceIo::seek(long offset, Position from) {
  Spend(0);
  const std::int64_t base = from == beg   ? 0
                            : from == cur ? static_cast<std::int64_t>(m_pos)
                                          : static_cast<std::int64_t>(m_size);
  if (offset > 0 && base > INT64_MAX - offset) return 1;
  const std::int64_t target = base + offset;
  if (target < 0) return 1;
  if (static_cast<std::uint64_t>(target) > m_size) {
    m_eof = true;
    return 1;
  }
  m_pos = static_cast<std::uint64_t>(target);
  m_eof = false;
  return 0;
}

Exiv2::byte* SourceIo::mmap(bool writeable) {
  if (writeable) throw Exiv2::Error(Exiv2::kerFunctionNotSupported);
  Spend(m_mapped.empty() ? m_size : 0);
  if (m_mapped.empty()) m_mapped = m_whole();
  if (m_mapped.size() < m_size) throw Exiv2::Error(Exiv2::kerCallFailed);
  // exiv2 reads the block only, as it was asked for read-only, and no further than size().
  return const_cast<Exiv2::byte*>(m_mapped.data());
}

long SourceIo::Serve(Exiv2::byte* buffer, std::uint64_t rcount) {
  const auto count = static_cast<std::size_t>(std::min(rcount, Left()));
  if (count < rcount) m_eof = true;
  if (count > 0 && !ReadAt(m_pos, buffer, count)) {
    m_error = 1;
    return 0;
  }
  m_pos += count;
  return static_cast<long>(count);
}

bool SourceIo::ReadAt(std::uint64_t offset, Exiv2::byte* out, std::size_t count) {
  if (count > kBlock) return m_source.Read(offset, out, count);
  if (offset < m_blockStart || offset + count > m_blockStart + m_block.size()) {
    const auto length = static_cast<std::size_t>(std::min<std::uint64_t>(kBlock, m_size - offset));
    m_block.resize(length);
    if (!m_source.Read(offset, m_block.data(), length)) {
      m_block.clear();
      return false;
    }
    m_blockStart = offset;
  }
  std::copy_n(m_block.begin() + static_cast<std::ptrdiff_t>(offset - m_blockStart), count, out);
  return true;
}

}  // namespace velto::metadata

#pragma GCC diagnostic pop
