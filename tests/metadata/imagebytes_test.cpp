// SPDX-License-Identifier: GPL-3.0-or-later
// Image sizes of hand-built files of the formats ImageMagick cannot write, and damage that
// only a reader which checks the data (not just the header) notices.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "metadata/imagesize.h"
#include "metadata/imagesizeprint.h"
#include "support/temptree.h"

namespace velto::metadata {

namespace {

class Bytes {
 public:
  Bytes& Text(std::string_view text) {
    m_bytes.append(text);
    return *this;
  }
  Bytes& Zeros(std::size_t count) {
    m_bytes.append(count, '\0');
    return *this;
  }
  Bytes& U8(unsigned v) { return Le(v, 1); }
  Bytes& U16(unsigned v) { return Le(v, 2); }
  Bytes& U32(std::uint32_t v) { return Le(v, 4); }
  Bytes& U16BE(unsigned v) { return Be(v, 2); }
  Bytes& U32BE(std::uint32_t v) { return Be(v, 4); }
  // Pads with zero bytes up to an absolute length.
  Bytes& PadTo(std::size_t length) { return Zeros(length - m_bytes.size()); }
  std::size_t Size() const { return m_bytes.size(); }
  std::string Str() const { return m_bytes; }

 private:
  Bytes& Le(std::uint64_t v, int n) {
    for (int i = 0; i < n; ++i) m_bytes.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
    return *this;
  }
  Bytes& Be(std::uint64_t v, int n) {
    for (int i = n - 1; i >= 0; --i) m_bytes.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
    return *this;
  }
  std::string m_bytes;
};

// 4 x 2, each line a run of four bytes and the end-of-line packet.
std::string Cut() {
  Bytes b;
  b.U16(4).U16(2).U16(0);
  for (int line = 0; line < 2; ++line) b.U16(3).U8(0x84).U8(5).U8(0);
  return b.Str();
}

// 3 x 2, three 8-bit colour channels, each line of each channel one run.
std::string Rla(unsigned revision) {
  Bytes b;
  for (int i = 0; i < 2; ++i) b.U16BE(0).U16BE(2).U16BE(0).U16BE(1);  // window, active
  b.U16BE(0).U16BE(0).U16BE(3).U16BE(0).U16BE(0).U16BE(revision).Text("2.2");
  b.PadTo(658).U16BE(8).PadTo(740).U32BE(748).U32BE(760);
  for (int line = 0; line < 2; ++line) {
    for (int channel = 0; channel < 3; ++channel) b.U16BE(2).U8(2).U8(0x80);
  }
  return b.Str();
}

std::string AnimatorCel() {
  Bytes b;
  b.U16(0x9119).U16(3).U16(2).U16(0).U16(0).U8(8).U8(0).U32(6).Zeros(16);
  for (int i = 0; i < 768; ++i) b.U8(i % 64);
  return b.Zeros(6).Str();
}

std::string AnimatorProPic() {
  Bytes b;
  b.U32(64 + 6 + 6).U16(0x9500).U16(3).U16(2).PadTo(18).U8(8).PadTo(64);
  return b.U32(12).U16(1).Zeros(6).Str();
}

std::string AnimatorProCel() {
  Bytes b;
  b.U32(128 + 16).U16(0xAF12).U16(1).U16(5).U16(4).PadTo(128);
  return b.U32(16).U16(0xF1FA).Zeros(10).Str();
}

// Major 3 blocks have a 14-byte header, later ones a 10-byte header.
std::string Psp(unsigned major) {
  Bytes b;
  b.Text("Paint Shop Pro Image File\n\x1a").Zeros(5).U16(major).U16(0);
  std::size_t header = major == 3 ? 14 : 10;
  b.Text({"~BK\0", 4}).U16(0);
  if (major == 3) b.U32(46);
  b.U32(46);
  if (major > 3) b.U32(46);
  b.U32(9).U32(6).PadTo(36 + header + 46);
  b.Text({"~BK\0", 4}).U16(1);
  if (major == 3) b.U32(4);
  return b.U32(4).U32(0).Str();
}

std::string Wmf(bool placeable, bool windowExtent) {
  Bytes b;
  if (placeable) {
    Bytes head;
    head.U32(0x9AC6CDD7).U16(0).U16(0).U16(0).U16(1000).U16(500).U16(1440).U32(0);
    std::string h = head.Str();
    unsigned sum = 0;
    for (std::size_t i = 0; i < h.size(); i += 2) {
      sum ^= static_cast<unsigned char>(h[i]) | static_cast<unsigned char>(h[i + 1]) << 8;
    }
    b.Text(h).U16(sum);
  }
  unsigned words = 9 + (windowExtent ? 5 : 0) + 7 + 3;
  b.U16(1).U16(9).U16(0x0300).U32(words).U16(0).U32(7).U16(0);
  if (windowExtent) b.U32(5).U16(0x020C).U16(200).U16(320);
  b.U32(7).U16(0x041B).U16(200).U16(320).U16(0).U16(0);  // a rectangle
  return b.U32(3).U16(0).Str();
}

// A frame of 10 x 5 mm on a device of 1024 x 768 pixels and 320 x 240 mm.
std::string Emf() {
  Bytes b;
  b.U32(1).U32(88).U32(0).U32(0).U32(31).U32(15).U32(0).U32(0).U32(1000).U32(500);
  b.Text(" EMF").U32(0x10000).U32(108).U32(2).U16(1).U16(0).U32(0).U32(0).U32(0);
  b.U32(1024).U32(768).U32(320).U32(240);
  return b.U32(14).U32(20).U32(0).U32(16).U32(20).Str();
}

// A logical screen of 0 x 0 leaves the size to the first image.
std::string ZeroScreenGif() {
  Bytes b;
  b.Text("GIF89a").U16(0).U16(0).U8(0).U8(0).U8(0);
  b.U8(0x2C).U16(0).U16(0).U16(2).U16(1).U8(0).U8(2).U8(2).U8(0x44).U8(0x01).U8(0);
  return b.U8(0x3B).Str();
}

// One 3 x 2 image with the given minimum code size, and what follows it.
std::string Gif(unsigned codeSize, std::string_view after) {
  Bytes b;
  b.Text("GIF89a").U16(3).U16(2).U8(0x80).U8(0).U8(0).Zeros(3).Text("\xFF\xFF\xFF");
  b.U8(0x2C).U16(0).U16(0).U16(3).U16(2).U8(0).U8(codeSize).U8(2).U8(0x44).U8(0x01).U8(0);
  return b.Text(after).Str();
}

// A 3 x 2 RGBA picture in one uncompressed strip of 24 bytes. The strip offsets are written
// with the type given, the strip byte count as given (0 leaves the field out); software adds a
// text field whose values lie past the end of the file.
std::string Tiff(unsigned offsetType, std::uint32_t byteCount, bool software) {
  const unsigned fields = 8 + (byteCount != 0 ? 1 : 0) + (software ? 1 : 0);
  const std::uint32_t strip = 8 + 2 + 12 * fields + 4;
  Bytes b;
  b.Text({"II*\0", 4}).U32(8).U16(fields);
  auto field = [&b](unsigned tag, unsigned type, std::uint32_t count, std::uint32_t value) {
    b.U16(tag).U16(type).U32(count);
    if (type == 3) {
      b.U16(value).U16(0);
    } else {
      b.U32(value);
    }
  };
  field(256, 3, 1, 3);
  field(257, 3, 1, 2);
  field(258, 3, 1, 8);  // one value for four samples, as Pillow and libtiff allow
  field(262, 3, 1, 2);
  field(273, offsetType, 1, strip);
  field(277, 3, 1, 4);
  field(278, 3, 1, 2);
  if (byteCount != 0) field(279, 4, 1, byteCount);
  if (software) field(305, 2, 100, 0xFFFFFF00u);
  field(338, 3, 1, 2);
  b.U32(0);
  for (int i = 0; i < 24; ++i) b.U8(static_cast<unsigned>(i));
  return b.Str();
}

struct Case {
  const char* Name;
  std::string Content;
  ImageSize Size;
};

TEST(HandBuiltImages, GiveTheirSizeWholeAndNoneCutShort) {
  const Case cases[] = {
      {"halo.cut", Cut(), {4, 2}},
      {"render.rla", Rla(0xFFFE), {3, 2}},
      {"render.rpf", Rla(0xFFFD), {3, 2}},
      {"animator.cel", AnimatorCel(), {3, 2}},
      {"animator.pic", AnimatorCel(), {3, 2}},
      {"pro.pic", AnimatorProPic(), {3, 2}},
      {"pro.cel", AnimatorProCel(), {5, 4}},
      {"psp5.psp", Psp(3), {9, 6}},
      {"psp7.psp", Psp(5), {9, 6}},
      {"placeable.wmf", Wmf(true, true), {67, 34}},
      {"extent.wmf", Wmf(false, true), {320, 200}},
      {"frame.emf", Emf(), {32, 16}},
      {"zero screen.gif", ZeroScreenGif(), {2, 1}},
      {"code size 11.gif", Gif(11, ";"), {3, 2}},
      // Accepted by libtiff and Pillow, with a warning for all but the first.
      {"plain.tif", Tiff(4, 24, false), {3, 2}},
      {"signed offsets.tif", Tiff(9, 24, false), {3, 2}},
      {"no strip byte counts.tif", Tiff(4, 0, false), {3, 2}},
      {"strip byte count too large.tif", Tiff(4, 48, false), {3, 2}},
      {"strip byte count too small.tif", Tiff(4, 12, false), {3, 2}},
  };
  test::TempTree tree;
  for (const Case& c : cases) {
    std::string name = c.Name;
    EXPECT_EQ(ReadImageSize(tree.File(name, c.Content)).value_or(ImageSize{}), c.Size) << name;
    const std::string& s = c.Content;
    EXPECT_FALSE(ReadImageSize(tree.File("one-" + name, s.substr(0, s.size() - 1)))) << name;
    EXPECT_FALSE(ReadImageSize(tree.File("half-" + name, s.substr(0, s.size() / 2)))) << name;
  }
}

// Browsers end a GIF at a byte that starts no block, once an image has been read: some files
// carry a second GIF after the first's data.
TEST(HandBuiltImages, GifEndsAtAByteThatStartsNoBlock) {
  test::TempTree tree;
  EXPECT_EQ(ReadImageSize(tree.File("two.gif", Gif(2, Gif(2, ";")))).value_or(ImageSize{}),
            (ImageSize{3, 2}));
  EXPECT_EQ(
      ReadImageSize(tree.File("padded.gif", Gif(2, std::string("\0;", 2)))).value_or(ImageSize{}),
      (ImageSize{3, 2}));
}

// ImageMagick reads these formats though it cannot write them: it must see the same size in
// the hand-built files (a metafile at 96 pixels per inch), which shows they are genuine.
TEST(HandBuiltImages, ImageMagickReadsTheSameSize) {
  if (std::system("command -v identify-im6.q16 >/dev/null 2>&1") != 0) {
    GTEST_SKIP() << "identify-im6.q16 is not installed";
  }
  test::TempTree tree;
  const std::pair<const char*, std::string> cases[] = {{"halo.cut", Cut()},
                                                       {"placeable.wmf", Wmf(true, true)}};
  for (const auto& [name, content] : cases) {
    std::string path = tree.File(name, content);
    std::string out = tree.Path("size.txt");
    std::string command =
        "identify-im6.q16 -density 96 -format %wx%h '" + path + "' >'" + out + "' 2>/dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0) << name;
    std::ifstream in(out);
    std::string seen;
    in >> seen;
    SizeResult size = ReadImageSize(path);
    ASSERT_TRUE(size) << name;
    EXPECT_EQ(seen, std::to_string(size->Width) + "x" + std::to_string(size->Height)) << name;
  }
}

TEST(HandBuiltImages, DamagedOrForeignContentGivesNoSize) {
  auto with = [](std::string s, std::size_t at, char byte) {
    s[at] = byte;
    return s;
  };
  const std::pair<const char*, std::string> cases[] = {
      {"first line overruns.cut", with(Cut(), 6, 4)},
      {"reserved set.cut", with(Cut(), 4, 1)},
      {"bad revision.rla", with(Rla(0xFFFE), 27, 0)},
      {"active outside window.rla", with(Rla(0xFFFE), 9, 3)},
      {"gamma not a number.rla", with(Rla(0xFFFE), 28, 'x')},
      {"palette above 63.cel", with(AnimatorCel(), 40, 64)},
      {"size field wrong.pic", with(AnimatorProPic(), 0, 0)},
      {"bad checksum.wmf", with(Wmf(true, true), 20, 0)},
      {"no extent.wmf", Wmf(false, false)},
      {"size field wrong.emf", with(Emf(), 48, 0)},
      {"kiss cell.cel", std::string("KiSS\x20\x08\0\0\x03\0\x02\0", 12) + std::string(16, 'x')},
      {"screensaver.scr", "MZ" + std::string(200, '\0')},
      {"overview.pcd", "PCD_OPA" + std::string(800000, '\0')},
      {"code size 12.gif", Gif(12, ";")},
      {"stray byte before any image.gif", "GIF89a" + std::string("\3\0\2\0\0\0\0G;", 9)},
      {"negative strip offset.tif", with(Tiff(9, 24, false), 8 + 2 + 12 * 4 + 8 + 3, '\x80')},
      // libtiff leaves such a field out, but a cut file looks the same.
      {"field past the end.tif", Tiff(4, 24, true)},
  };
  test::TempTree tree;
  for (const auto& [name, content] : cases) {
    EXPECT_FALSE(ReadImageSize(tree.File(name, content))) << name;
  }
}

}  // namespace
}  // namespace velto::metadata
