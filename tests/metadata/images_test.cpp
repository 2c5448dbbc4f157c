// SPDX-License-Identifier: GPL-3.0-or-later
// Image sizes of real files written by ImageMagick, whole and cut short, and under the wrong
// extension.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>

#include "metadata/imagesize.h"
#include "metadata/imagesizeprint.h"
#include "support/temptree.h"

namespace velto::metadata {

namespace {

struct Sample {
  const char* Name;  // file name in the sample folder; its extension picks the reader
  const char* Make;  // convert-im6.q16 arguments before the output path
  ImageSize Size;
  bool CutByOneFails = true;
};

// A small picture with some detail, so that compressed formats have real data to hold.
#define PICTURE "-size 7x5 gradient:red-blue -fill white -draw 'point 3,2' "

const Sample kSamples[] = {
    {"baseline.jpg", PICTURE "-quality 80", {7, 5}},
    {"progressive.jpeg", PICTURE "-interlace JPEG", {7, 5}},
    {"grey.jpg", PICTURE "-colorspace Gray", {7, 5}},
    {"arithmetic.jpg", PICTURE "-define jpeg:arithmetic-coding=true", {7, 5}},
    {"cmyk.jpg", PICTURE "-colorspace CMYK", {7, 5}},
    {"plain.png", PICTURE, {7, 5}},
    {"bilevel.png", PICTURE "-monochrome", {7, 5}},
    {"deep.png", PICTURE "-depth 16", {7, 5}},
    {"interlaced.png", PICTURE "-interlace PNG", {7, 5}},
    {"palette.png", PICTURE "-colors 4 PNG8:", {7, 5}},
    {"plain.gif", PICTURE, {7, 5}},
    {"animated.gif", "-size 7x5 xc:red xc:blue -loop 0", {7, 5}},
    {"plain.bmp", PICTURE, {7, 5}},
    {"old.bmp", PICTURE "BMP2:", {7, 5}},
    {"bitfields.bmp", PICTURE "-define bmp:subtype=RGB565", {7, 5}},
    {"mono.bmp", PICTURE "-monochrome BMP3:", {7, 5}},
    {"runs.rle", PICTURE "-colors 16 -type Palette -compress RLE BMP3:", {7, 5}},
    {"plain.dib", PICTURE "BMP3:", {7, 5}},
    {"plain.tif", PICTURE, {7, 5}},
    {"deflate.tiff", PICTURE "-compress Zip", {7, 5}},
    {"lzw.tif", PICTURE "-compress LZW", {7, 5}},
    {"jpeg.tif", PICTURE "-compress JPEG", {7, 5}},
    {"tiled.tif", PICTURE "-define tiff:tile-geometry=16x16", {7, 5}},
    {"motorola.tif", PICTURE "-endian MSB", {7, 5}},
    {"tiled-motorola.tif",
     PICTURE "-endian MSB -compress LZW -define tiff:tile-geometry=16x16",
     {7, 5}},
    {"strips.tif", PICTURE "-define tiff:rows-per-strip=1", {7, 5}},
    {"big.tiff", PICTURE "TIFF64:", {7, 5}},
    // The second page comes last: a cut damages it, not the first.
    {"pages.tif", "-size 7x5 xc:red -size 3x2 xc:blue", {7, 5}, false},
    {"group4.fax", PICTURE "-monochrome -compress Group4 TIFF:", {7, 5}},
    {"raw.tga", PICTURE "-compress None", {7, 5}},
    {"runs.vst", PICTURE "-compress RLE TGA:", {7, 5}},
    // The comment goes into the image ID field, which comes before the pixels.
    {"named.tga", PICTURE "-set comment hello -compress RLE", {7, 5}},
    {"mapped.icb", PICTURE "-colors 8 -type Palette TGA:", {7, 5}},
    {"grey.win", PICTURE "-colorspace Gray TGA:", {7, 5}},
    {"plain.pcx", PICTURE, {7, 5}},
    {"wide.pcx", "-size 257x3 gradient:red-blue -monochrome", {257, 3}},
    {"palette.pcc", PICTURE "-colors 200 -type Palette PCX:", {7, 5}},
    {"capture.scr", PICTURE "-monochrome PCX:", {7, 5}},
    {"plain.sgi", PICTURE "-compress None", {7, 5}},
    {"runs.rgb", PICTURE "-compress RLE SGI:", {7, 5}},
    {"alpha.rgba", PICTURE "-alpha set SGI:", {7, 5}},
    {"grey.bw", PICTURE "-colorspace Gray SGI:", {7, 5}},
    {"deep.sgi", PICTURE "-depth 16 -compress RLE", {7, 5}},
    {"plain.psd", PICTURE "-compress None", {7, 5}},
    {"packbits.pdd", PICTURE "-compress RLE PSD:", {7, 5}},
    {"deep.psd", PICTURE "-depth 16", {7, 5}},
    {"cmyk.psd", PICTURE "-colorspace CMYK", {7, 5}},
    {"layers.psd", "-size 7x5 xc:red -size 3x2 xc:blue", {7, 5}},
    {"binary.ppm", PICTURE, {7, 5}},
    {"binary.pgm", PICTURE "-colorspace Gray -depth 16", {7, 5}},
    {"binary.pbm", PICTURE "-monochrome", {7, 5}},
    {"plain.ppm", PICTURE "-compress None", {7, 5}, false},
    {"plain.pbm", PICTURE "-monochrome -compress None", {7, 5}, false},
    {"sizes.ico", "-size 7x5 gradient:red-blue \\( +clone -resize 16x12! \\)", {16, 12}},
    {"png.ico", "-size 16x16 xc:blue \\( -size 256x256 xc:red \\)", {256, 256}},
    // The Base image is uncompressed; a file one byte short still holds it.
    {"photo.pcd", "-size 7x5 xc:red", {768, 512}, false},
};

class ImageFiles : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (std::system("command -v convert-im6.q16 >/dev/null 2>&1") != 0) return;
    s_tree = std::make_unique<test::TempTree>();
    for (const Sample& sample : kSamples) {
      // A trailing "FORMAT:" in the arguments names the output format.
      std::string make = sample.Make;
      std::size_t last = make.rfind(' ') + 1;
      std::string prefix = make.back() == ':' ? make.substr(last) : "";
      if (!prefix.empty()) make.erase(last);
      std::string command =
          "convert-im6.q16 " + make + " '" + prefix + s_tree->Path(sample.Name) + "'";
      ASSERT_EQ(std::system(command.c_str()), 0) << command;
    }
  }
  static void TearDownTestSuite() { s_tree.reset(); }

  void SetUp() override {
    if (!s_tree) GTEST_SKIP() << "convert-im6.q16 is not installed";
  }

  static std::string Bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  static std::unique_ptr<test::TempTree> s_tree;
};

std::unique_ptr<test::TempTree> ImageFiles::s_tree;

std::string Extension(const std::string& name) {
  return name.substr(name.rfind('.') + 1);
}

// Bitmaps with and without a file header are one family.
SizeReader Family(SizeReader reader) {
  return reader == ReadDibSize ? ReadBmpSize : reader;
}

TEST_F(ImageFiles, WholeFilesGiveTheirSize) {
  for (const Sample& sample : kSamples) {
    SizeResult size = ReadImageSize(s_tree->Path(sample.Name));
    EXPECT_EQ(size.value_or(ImageSize{}), sample.Size) << sample.Name;
  }
}

TEST_F(ImageFiles, CutFilesGiveNoSize) {
  test::TempTree cuts;
  for (const Sample& sample : kSamples) {
    std::string bytes = Bytes(s_tree->Path(sample.Name));
    std::string name = sample.Name;
    if (sample.CutByOneFails) {
      EXPECT_FALSE(ReadImageSize(cuts.File("one-" + name, bytes.substr(0, bytes.size() - 1))))
          << name << " less one byte";
    }
    EXPECT_FALSE(ReadImageSize(cuts.File("half-" + name, bytes.substr(0, bytes.size() / 2))))
        << name << " halved";
    EXPECT_FALSE(ReadImageSize(cuts.File("empty-" + name, ""))) << name << " empty";
  }
}

// A .dib may be a packed bitmap without the file header; a .bmp must have it.
TEST_F(ImageFiles, PackedBitmapCountsOnlyAsDib) {
  test::TempTree packed;
  std::string bytes = Bytes(s_tree->Path("plain.dib")).substr(14);
  EXPECT_EQ(ReadImageSize(packed.File("packed.dib", bytes)).value_or(ImageSize{}),
            (ImageSize{7, 5}));
  EXPECT_FALSE(ReadImageSize(packed.File("packed.bmp", bytes)));
  EXPECT_FALSE(ReadImageSize(packed.File("cut.dib", bytes.substr(0, bytes.size() - 1))));
}

// The size is the frame's: not that of a thumbnail inside an APP1 segment, and taken from the
// DNL marker after the first scan when the frame leaves the height at 0.
TEST_F(ImageFiles, JpegSizeComesFromTheFrame) {
  test::TempTree edited;
  std::string bytes = Bytes(s_tree->Path("baseline.jpg"));
  std::string thumbnail(
      "\xFF\xE1\x00\x15"
      "Exif\0\0\xFF\xD8\xFF\xC0\x00\x0B\x08\x00\x30\x00\x40\x01\x01",
      23);
  std::string withThumbnail = bytes.substr(0, 2) + thumbnail + bytes.substr(2);
  EXPECT_EQ(ReadImageSize(edited.File("thumb.jpg", withThumbnail)).value_or(ImageSize{}),
            (ImageSize{7, 5}));

  std::string later = bytes;
  std::size_t frame = later.find("\xFF\xC0");
  ASSERT_NE(frame, std::string::npos);
  later[frame + 5] = 0;
  later[frame + 6] = 0;
  later.insert(later.size() - 2, std::string("\xFF\xDC\x00\x04\x00\x05", 6));
  EXPECT_EQ(ReadImageSize(edited.File("dnl.jpg", later)).value_or(ImageSize{}), (ImageSize{7, 5}));
}

// Damage that the formats' own decoders pass over with a warning keeps the size; damage they
// stop at gives none. Each case was checked against djpeg, giftext and tiffinfo.
TEST_F(ImageFiles, DecodersJudgeDamage) {
  std::string jpeg = Bytes(s_tree->Path("baseline.jpg"));
  std::size_t app0 = jpeg.find("\xFF\xE0");
  std::size_t dqt = jpeg.find("\xFF\xDB");
  std::size_t frame = jpeg.find("\xFF\xC0");
  ASSERT_EQ(app0, 2u);
  ASSERT_NE(dqt, std::string::npos);
  ASSERT_NE(frame, std::string::npos);
  auto withLength = [](std::string bytes, std::size_t segment, int change) {
    auto length = static_cast<unsigned>(static_cast<unsigned char>(bytes[segment + 2]) << 8 |
                                        static_cast<unsigned char>(bytes[segment + 3]));
    length = static_cast<unsigned>(static_cast<int>(length) + change);
    bytes[segment + 2] = static_cast<char>(length >> 8);
    bytes[segment + 3] = static_cast<char>(length & 0xFF);
    return bytes;
  };
  std::string strayBytes = jpeg;
  strayBytes.insert(dqt, std::string("\x12\x34\x00\xFF\x00", 5));
  std::string strayBeforeFrame = jpeg;
  strayBeforeFrame.insert(frame, "garbage");
  // Read with the cut APP segment's length, a comment segment after it is what gets skipped.
  std::string comment = std::string("\xFF\xFE\x00\x10", 4) + std::string(14, 'c');
  std::string badSelector = jpeg;
  badSelector[frame + 12] = 0x5E;  // the first component's quantisation table

  std::string gif = Bytes(s_tree->Path("plain.gif"));
  std::string smallScreen = gif;
  smallScreen[6] = 4;
  smallScreen[8] = 3;

  std::string tiff = Bytes(s_tree->Path("pages.tif"));
  std::string lastPageCut = tiff.substr(0, tiff.size() - 1);
  // Little-endian offsets: the header's points at the first directory; its last four bytes
  // point at the second, whose link is turned back to the first.
  auto u32 = [&tiff](std::size_t at) {
    std::uint32_t v = 0;
    for (int i = 3; i >= 0; --i) {
      v = v << 8 | static_cast<unsigned char>(tiff[at + static_cast<std::size_t>(i)]);
    }
    return v;
  };
  auto u16 = [&tiff](std::size_t at) {
    return static_cast<std::uint32_t>(static_cast<unsigned char>(tiff[at]) |
                                      static_cast<unsigned char>(tiff[at + 1]) << 8);
  };
  std::size_t first = u32(4);
  std::size_t second = u32(first + 2 + 12 * u16(first));
  std::string looped = tiff;
  looped.replace(second + 2 + 12 * u16(second), 4, tiff.substr(4, 4));

  struct Case {
    const char* Name;
    std::string Bytes;
    std::optional<ImageSize> Size;
  };
  const Case cases[] = {
      {"stray bytes before a marker.jpg", strayBytes, ImageSize{7, 5}},
      {"stray text before the frame.jpg", strayBeforeFrame, ImageSize{7, 5}},
      {"APP segment that ends early.jpg", withLength(jpeg, app0, -4), ImageSize{7, 5}},
      {"APP segment cut short.jpg", jpeg.substr(0, app0 + 8) + comment + jpeg.substr(dqt),
       ImageSize{7, 5}},
      {"APP segment that swallows a table.jpg", withLength(jpeg, app0, 1), std::nullopt},
      {"table number out of range.jpg", badSelector, std::nullopt},
      {"frame larger than the screen.gif", smallScreen, ImageSize{4, 3}},
      {"second page cut.tif", lastPageCut, ImageSize{7, 5}},
      {"second page links back.tif", looped, ImageSize{7, 5}},
  };
  test::TempTree damaged;
  for (const Case& c : cases) {
    EXPECT_EQ(ReadImageSize(damaged.File(c.Name, c.Bytes)), c.Size) << c.Name;
  }
}

// A PNG carries checksums, so a changed byte anywhere in it is noticed, not only a cut.
TEST_F(ImageFiles, ChangedPngByteGivesNoSize) {
  test::TempTree changed;
  std::string bytes = Bytes(s_tree->Path("plain.png"));
  for (std::size_t at : {std::size_t{20}, bytes.size() / 2, bytes.size() - 13}) {
    std::string copy = bytes;
    copy[at] = static_cast<char>(copy[at] ^ 0x10);
    EXPECT_FALSE(ReadImageSize(changed.File("at" + std::to_string(at) + ".png", copy))) << at;
  }
}

// Each sample under the extension of every other family must fail: a reader accepts only its
// own format.
TEST_F(ImageFiles, MislabelledFilesGiveNoSize) {
  const PictureFormatList& list = PictureFormats();
  test::TempTree renamed;
  for (const Sample& sample : kSamples) {
    std::string bytes = Bytes(s_tree->Path(sample.Name));
    SizeReader own = Family(list.Find(Extension(sample.Name))->Reader);
    for (const PictureFormat& format : list.Formats()) {
      if (Family(format.Reader) == own) continue;
      std::string path = renamed.File(std::string(sample.Name) + "." + format.Extension, bytes);
      EXPECT_FALSE(ReadImageSize(path)) << sample.Name << " as ." << format.Extension;
    }
  }
}

TEST(ImageExtensions, ListHoldsTheFormatsInOrder) {
  const auto& formats = PictureFormats().Formats();
  std::string all;
  for (const PictureFormat& f : formats) all += f.Extension + " ";
  EXPECT_EQ(all,
            "bmp ico wmf emf jpg jpeg rle dib win vst vda tga icb tiff tif fax pcx pcc scr rpf "
            "rla sgi rgba rgb bw psd pdd ppm pgm pbm cel pic pcd gif cut psp png webp heic heif "
            "hif avif jxl ");
  EXPECT_EQ(formats[3].Description, "Windows enhanced meta files");
  EXPECT_EQ(formats[7].Description, "Device independant Windows bitmaps");
}

TEST(ImageExtensions, SecondRegistrationIsRefused) {
  PictureFormatList list;
  list.Register("png", "Portable network graphic images", ReadPngSize);
  try {
    list.Register("PNG", "again", ReadPngSize);
    FAIL() << "registered twice";
  } catch (const std::invalid_argument& e) {
    EXPECT_STREQ(e.what(), "Attempt to register PNG files twice.");
  }
  EXPECT_EQ(list.Formats().size(), 1u);
}

TEST(ImageExtensions, MatchIgnoringCaseAndLeadingPart) {
  for (const char* yes : {"jpg", "JPG", ".Jpeg", "photo.png", ".tar.TIFF", "bw", ".HIF", "webp"}) {
    EXPECT_TRUE(IsImageExtension(yes)) << yes;
  }
  for (const char* no : {"jpe", ".jfif", "", ".", "png.", "jpgx"}) {
    EXPECT_FALSE(IsImageExtension(no)) << no;
  }
}

TEST(ImageSizeLookup, OnlyRegularFilesOfListedExtensionsAreRead) {
  test::TempTree tree;
  EXPECT_FALSE(ReadImageSize(tree.Folder("album.bmp")));
  EXPECT_FALSE(ReadImageSize(tree.File("notes.png", "just some text\n")));
  EXPECT_FALSE(ReadImageSize(tree.Path("missing.png")));
  // Opening a pipe for reading would wait for a writer.
  ASSERT_EQ(mkfifo(tree.Path("pipe.png").c_str(), 0600), 0);
  EXPECT_FALSE(ReadImageSize(tree.Path("pipe.png")));
  // A listed format under an unlisted extension is not read at all.
  std::string gif = std::string("GIF89a\x01\x00\x01\x00\x00\x00\x00", 13) +
                    std::string("\x2C\0\0\0\0\x01\0\x01\0\0\x02\x02\x44\x01\0\x3B", 16);
  EXPECT_TRUE(ReadImageSize(tree.File("dot.gif", gif)));
  EXPECT_FALSE(ReadImageSize(tree.File("dot.jfif", gif)));
  EXPECT_FALSE(ReadImageSize(tree.File("gif", gif)));
}

}  // namespace
}  // namespace velto::metadata
