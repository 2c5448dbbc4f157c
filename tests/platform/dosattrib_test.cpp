// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/dosattrib.h"

#include <gtest/gtest.h>

namespace velto::platform {
namespace {

using namespace std::string_literals;

// A version 3 record as older Samba releases wrote it: the hex text, padding to an even offset,
// version and level, padding to four, then the fields.
const std::string kVersion3 =
    "0x20\0"s
    "\0"s                                // padding
    "\x03\0\x03\0"s                      // version, level
    "\0\0"s                              // padding
    "\x11\0\0\0"s                        // valid: attrib, creation time
    "\x20\0\0\0"s                        // attrib
    "\0\0\0\0"s                          // EA size
    "\0\0\0\0\0\0\0\0"s                  // size
    "\0\0\0\0\0\0\0\0"s                  // allocation size
    "\x01\x02\x03\x04\x05\x06\x07\x08"s  // creation time
    "\0\0\0\0\0\0\0\0"s;                 // change time

const std::string kVersion4 =
    "\0"s                                 // empty hex text
    "\0"s                                 // padding
    "\x04\0\x04\0"s                       // version, level
    "\0\0"s                               // padding
    "\x51\0\0\0"s                         // valid: attrib, creation time, itime
    "\x26\0\0\0"s                         // attrib
    "\x11\x12\x13\x14\x15\x16\x17\x18"s   // itime
    "\x21\x22\x23\x24\x25\x26\x27\x28"s;  // creation time

const std::string kVersion5 =
    "\0"s
    "\0"s
    "\x05\0\x05\0"s
    "\0\0"s
    "\x11\0\0\0"s
    "\x24\0\0\0"s
    "\x31\x32\x33\x34\x35\x36\x37\x38"s;

TEST(DosAttrib, ReadsTheThreeRecordVersions) {
  const auto v3 = ParseDosAttrib(kVersion3);
  ASSERT_TRUE(v3);
  EXPECT_EQ(v3->Attrib, 0x20u);
  EXPECT_EQ(v3->ValidFlags, kDosInfoAttrib | kDosInfoCreateTime);
  EXPECT_EQ(v3->CreateTime, 0x0807060504030201u);

  const auto v4 = ParseDosAttrib(kVersion4);
  ASSERT_TRUE(v4);
  EXPECT_EQ(v4->Attrib, 0x26u);
  EXPECT_EQ(v4->ValidFlags, kDosInfoAttrib | kDosInfoCreateTime | kDosInfoITime);
  EXPECT_EQ(v4->ITime, 0x1817161514131211u);
  EXPECT_EQ(v4->CreateTime, 0x2827262524232221u);

  const auto v5 = ParseDosAttrib(kVersion5);
  ASSERT_TRUE(v5);
  EXPECT_EQ(v5->Attrib, 0x24u);
  EXPECT_EQ(v5->CreateTime, 0x3837363534333231u);
}

TEST(DosAttrib, WritesVersion4ByteForByte) {
  DosAttribRecord r;
  r.ValidFlags = kDosInfoAttrib | kDosInfoCreateTime | kDosInfoITime;
  r.Attrib = 0x26;
  r.ITime = 0x1817161514131211u;
  r.CreateTime = 0x2827262524232221u;
  EXPECT_EQ(EncodeDosAttribV4(r), kVersion4);

  // A version 3 record rewritten keeps its creation time and nothing v4 cannot hold.
  auto v3 = ParseDosAttrib(kVersion3);
  ASSERT_TRUE(v3);
  v3->Attrib = 0x24;
  const auto again = ParseDosAttrib(EncodeDosAttribV4(*v3));
  ASSERT_TRUE(again);
  EXPECT_EQ(again->Attrib, 0x24u);
  EXPECT_EQ(again->CreateTime, 0x0807060504030201u);
  EXPECT_EQ(again->ValidFlags, kDosInfoAttrib | kDosInfoCreateTime);
}

TEST(DosAttrib, FallsBackToTheHexTextAndRejectsTheRest) {
  struct Case {
    const char* Name;
    std::string Bytes;
    std::optional<std::uint32_t> Attrib;
  };
  const Case cases[] = {
      {"hex text alone, as the oldest releases wrote it", "0x22", 0x22},
      {"hex text with its NUL", "0x2A\0"s, 0x2a},
      {"record cut short: the hex text still counts", kVersion3.substr(0, 30), 0x20},
      {"unknown version: the hex text still counts", "0x1\0\0\x02\0\x02\0"s, 0x1},
      {"record whose attrib is not marked valid uses the hex text",
       "0x4\0\0\x05\0\x05\0\0\0"s
       "\x10\0\0\0"s
       "\x20\0\0\0"s
       "\0\0\0\0\0\0\0\0"s,
       0x4},
      {"version and level disagree", "\0\0\x04\0\x05\0\0\0"s + std::string(24, '\0'), {}},
      {"record cut short without hex text", kVersion4.substr(0, 20), {}},
      {"not hex", "0xZZ", {}},
      {"too many digits", "0x123456789", {}},
      {"empty", "", {}},
  };
  for (const auto& c : cases) {
    const auto r = ParseDosAttrib(c.Bytes);
    if (!c.Attrib) {
      EXPECT_FALSE(r && (r->ValidFlags & kDosInfoAttrib)) << c.Name;
      continue;
    }
    ASSERT_TRUE(r) << c.Name;
    EXPECT_EQ(r->Attrib, *c.Attrib) << c.Name;
  }
}

}  // namespace
}  // namespace velto::platform
