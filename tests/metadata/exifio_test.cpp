// SPDX-License-Identifier: GPL-3.0-or-later
// The input exiv2 reads photos through: every read stays inside its count and the first bytes
// of the file, and a reader that never stops is stopped.
#include "metadata/exifio.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
#include <exiv2/error.hpp>
#pragma GCC diagnostic pop

namespace velto::metadata {
namespace {

using Exiv2::BasicIo;

std::vector<std::uint8_t> Numbered(std::size_t size) {
  std::vector<std::uint8_t> bytes(size);
  for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<std::uint8_t>(i * 7 % 251);
  return bytes;
}

TEST(ExifIo, ReadsStayInsideTheirCountAndTheView) {
  const auto bytes = Numbered(50000);
  const MemorySource source(bytes);
  SourceIo io(source, [&] { return std::span<const std::uint8_t>(bytes); },
              {.ViewBytes = 40000, .ServedBytes = 1 << 20, .Calls = 1000});
  ASSERT_EQ(io.size(), 40000u);
  const struct {
    long Pos;
    long Count;
    long Served;
  } cases[] = {
      {0, 1, 1},           {1, 16384, 16384},  // the block read ahead
      {16380, 8, 8},                           // across the end of a block
      {100, 20000, 20000}, {39990, 100, 10},   // up to the end of the view, not of the file
      {40000, 4, 0},
  };
  for (const auto& c : cases) {
    std::vector<Exiv2::byte> buffer(static_cast<std::size_t>(c.Count) + 64, 0xAA);
    ASSERT_EQ(io.seek(c.Pos, BasicIo::beg), 0) << c.Pos;
    EXPECT_EQ(io.read(buffer.data(), c.Count), c.Served) << c.Pos;
    EXPECT_TRUE(std::equal(buffer.begin(), buffer.begin() + c.Served, bytes.begin() + c.Pos))
        << c.Pos;
    EXPECT_TRUE(std::all_of(buffer.begin() + c.Served, buffer.end(),
                            [](Exiv2::byte b) { return b == 0xAA; }))
        << "written past the bytes served at " << c.Pos;
    EXPECT_EQ(io.tell(), c.Pos + c.Served);
    EXPECT_EQ(io.eof(), c.Served < c.Count) << c.Pos;
  }
  // A damaged length asks for a gigabyte; what the view holds is all that is allocated.
  ASSERT_EQ(io.seek(39000, BasicIo::beg), 0);
  EXPECT_EQ(io.read(1L << 30).size_, 1000);
  EXPECT_EQ(io.getb(), EOF);
  EXPECT_NE(io.seek(40001, BasicIo::beg), 0);
  EXPECT_NE(io.seek(-1, BasicIo::beg), 0);
  ASSERT_EQ(io.seek(-1, BasicIo::end), 0);
  EXPECT_EQ(io.getb(), bytes[39999]);
  EXPECT_EQ(io.mmap(false), bytes.data());
  EXPECT_THROW(io.mmap(true), Exiv2::Error);
}

TEST(ExifIo, AReaderThatNeverStopsIsStopped) {
  const auto bytes = Numbered(100);
  const MemorySource source(bytes);
  const WholeBytes whole = [&] { return std::span<const std::uint8_t>(bytes); };

  SourceIo seeking(source, whole, {.ViewBytes = 1000, .ServedBytes = 1 << 20, .Calls = 1000});
  long calls = 0;
  const auto seekForEver = [&] {
    for (;;) {
      seeking.seek(0, BasicIo::beg);
      seeking.getb();
      calls += 2;
    }
  };
  EXPECT_THROW(seekForEver(), Exiv2::Error);
  EXPECT_LE(calls, 1000);
  EXPECT_THROW(seeking.getb(), Exiv2::Error) << "a spent budget stays spent";

  SourceIo rereading(source, whole, {.ViewBytes = 1000, .ServedBytes = 1000, .Calls = 1000});
  long served = 0;
  const auto rereadForEver = [&] {
    for (;;) {
      rereading.seek(0, BasicIo::beg);
      served += rereading.read(100).size_;
    }
  };
  EXPECT_THROW(rereadForEver(), Exiv2::Error);
  EXPECT_LE(served, 1000);
}

}  // namespace
}  // namespace velto::metadata
