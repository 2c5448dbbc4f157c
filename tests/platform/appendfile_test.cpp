// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/appendfile.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/fs.h"
#include "support/temptree.h"

namespace velto::platform {
namespace {

// Records of every length up to a few hundred bytes, so that some end exactly where a chunk of
// the reserved room ends and others run across into the next, through chunks of each size.
TEST(AppendFile, KeepsEveryByteAcrossTheChunksOfItsRoom) {
  test::TempTree tree;
  const std::string path = tree.Path("record");
  AppendFile file;
  ASSERT_EQ(file.Create(path), 0);
  std::string expected;
  for (std::size_t i = 0; expected.size() < 3 * AppendFile::kLargestChunk; ++i) {
    std::string record(1 + i % 397, static_cast<char>('a' + i % 26));
    record.back() = '\n';
    ASSERT_EQ(file.Append(record), 0);
    expected += record;
  }
  ASSERT_EQ(file.Close(), 0);
  const std::string bytes = ReadFile(path).value_or("");
  ASSERT_GE(bytes.size(), expected.size());
  EXPECT_EQ(bytes.substr(0, expected.size()), expected);
  EXPECT_EQ(bytes.find_first_not_of('\0', expected.size()), std::string::npos);
}

}  // namespace
}  // namespace velto::platform
