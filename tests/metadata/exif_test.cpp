// SPDX-License-Identifier: GPL-3.0-or-later
// EXIF facts of pictures written by ImageMagick and tagged by exiftool, whole, damaged and
// under names that hold no EXIF, and the date texts cameras write.
#include "metadata/exif.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <iterator>

#include "metadata/mp3tools.h"
#include "support/photoshapes.h"
#include "support/temptree.h"

namespace velto::metadata {
namespace {

using tools::Have;
using tools::Quote;
using tools::Run;

// A small picture of the format the name's extension gives, tagged with exiftool's arguments;
// empty when a tool is missing or fails.
std::string Photo(const test::TempTree& tree, const std::string& name, const std::string& tags) {
  if (!Have("convert") || !Have("exiftool")) return {};
  const std::string path = tree.Path(name);
  if (!Run("convert -size 8x6 gradient:red-blue " + Quote(path))) return {};
  if (!tags.empty() && !Run("exiftool -q -overwrite_original " + tags + " " + Quote(path))) {
    return {};
  }
  return path;
}

std::string DateOf(const ExifFacts& facts) {
  if (!facts.Date) return "none";
  const auto& d = *facts.Date;
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", d.Year, d.Month, d.Day, d.Hour,
                d.Minute, d.Second);
  return text;
}

TEST(ExifDate, ReadsTheTextsCamerasWrite) {
  const struct {
    const char* Text;
    const char* Expected;
  } cases[] = {
      {"2004:05:06 07:08:09", "2004-05-06 07:08:09"},
      {"2004-05-06T07:08:09+02:00", "2004-05-06 07:08:09"},
      {"2000:02:29 23:59:59", "2000-02-29 23:59:59"},
      {"    :  :     :  :  ", "none"},  // a clock never set
      {"0000:00:00 00:00:00", "none"},
      {"1900:02:29 00:00:00", "none"},
      {"2004:13:06 07:08:09", "none"},
      {"2004:05:06 24:00:00", "none"},
      {"2004:05:06 07:60:09", "none"},
      {"2004:05:06", "none"},
      {"20040506 070809xxxxx", "none"},
  };
  for (const auto& c : cases) {
    ExifFacts facts;
    facts.Date = ParseExifDate(c.Text);
    EXPECT_EQ(DateOf(facts), c.Expected) << c.Text;
  }
}

TEST(ExifFiles, DateCameraAndTheOrderOfTheDates) {
  test::TempTree tree;
  const struct {
    const char* Name;
    const char* Tags;
    const char* Date;
    const char* Make;
    const char* Model;
  } cases[] = {
      {"taken.jpg",
       "'-DateTimeOriginal=2004:05:06 07:08:09' '-CreateDate=2005:01:01 00:00:00' "
       "'-ModifyDate=2006:01:01 00:00:00' -Make=Canon '-Model=Canon EOS 5D'",
       "2004-05-06 07:08:09", "Canon", "Canon EOS 5D"},
      {"digitized.JPG", "'-CreateDate=2005:01:02 03:04:05' '-ModifyDate=2006:01:01 00:00:00'",
       "2005-01-02 03:04:05", "", ""},
      {"modified.jpeg", "'-ModifyDate=2006:07:08 09:10:11' '-Model=  DSC-W1  '",
       "2006-07-08 09:10:11", "", "DSC-W1"},
      {"unset.jpg", "'-DateTimeOriginal=0000:00:00 00:00:00' '-CreateDate=2007:01:02 03:04:05'",
       "2007-01-02 03:04:05", "", ""},
      {"photo.png", "'-DateTimeOriginal=2010:11:12 13:14:15' -Make=NIKON '-Model=D70'",
       "2010-11-12 13:14:15", "NIKON", "D70"},
      {"scan.tif", "'-ModifyDate=2001:02:03 04:05:06' '-Make=Ünïcode'", "2001-02-03 04:05:06",
       "Ünïcode", ""},
      // TIFF/EP keeps the dates in IFD0; the EXIF sub-IFD's are looked at first.
      {"tiff-ep.jpg", "'-IFD0:DateTimeOriginal=2006:05:27 12:37:03'", "2006-05-27 12:37:03", "",
       ""},
      {"both originals.jpg",
       "'-IFD0:DateTimeOriginal=2006:05:27 12:37:03' '-ExifIFD:DateTimeOriginal=2004:01:01 "
       "00:00:00'",
       "2004-01-01 00:00:00", "", ""},
      {"original before digitized.jpg",
       "'-IFD0:DateTimeOriginal=2006:05:27 12:37:03' '-ExifIFD:CreateDate=2005:01:01 00:00:00'",
       "2006-05-27 12:37:03", "", ""},
  };
  for (const auto& c : cases) {
    const std::string path = Photo(tree, c.Name, c.Tags);
    if (path.empty()) GTEST_SKIP() << "ImageMagick or exiftool is missing";
    const auto facts = ReadExif(path);
    ASSERT_TRUE(facts) << c.Name;
    EXPECT_EQ(DateOf(*facts), c.Date) << c.Name;
    EXPECT_EQ(facts->Make, c.Make) << c.Name;
    EXPECT_EQ(facts->Model, c.Model) << c.Name;
  }
}

TEST(ExifFiles, NoFactsFromPicturesWithoutThemOrFilesThatAreNotPictures) {
  test::TempTree tree;
  const std::string bare = Photo(tree, "bare.jpg", "-all=");
  if (bare.empty()) GTEST_SKIP() << "ImageMagick or exiftool is missing";
  EXPECT_FALSE(ReadExif(bare));
  EXPECT_FALSE(ReadExif(tree.File("text.jpg", "not a picture at all")));
  EXPECT_FALSE(ReadExif(tree.File("empty.jpg")));
  EXPECT_FALSE(ReadExif(tree.Path("missing.jpg")));
  EXPECT_FALSE(ReadExif(tree.Folder("folder.jpg")));
  // A tagged picture under a name that holds no EXIF is not even opened.
  const std::string tagged = Photo(tree, "tagged.jpg", "-Make=Canon");
  ASSERT_TRUE(ReadExif(tagged));
  const std::string renamed = tree.Path("tagged.bmp");
  ASSERT_EQ(std::rename(tagged.c_str(), renamed.c_str()), 0);
  EXPECT_FALSE(ReadExif(renamed));
  // A pipe named like a photo would wait for a writer for ever.
  const std::string fifo = tree.Path("pipe.jpg");
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  EXPECT_FALSE(ReadExif(fifo));
}

TEST(ExifFiles, ADamagedPictureGivesNoValueOrTheValuesBeforeTheDamage) {
  test::TempTree tree;
  const std::string path =
      Photo(tree, "cut.jpg", "'-DateTimeOriginal=2004:05:06 07:08:09' -Make=Canon");
  if (path.empty()) GTEST_SKIP() << "ImageMagick or exiftool is missing";
  std::ifstream in(path, std::ios::binary);
  const std::string whole((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  for (std::size_t size = 1; size < whole.size(); size += 7) {
    std::string bytes = whole.substr(0, size);
    const auto cut =
        ReadExif(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
    if (cut) {
      EXPECT_TRUE(cut->Make.empty() || cut->Make == "Canon") << size;
    }
    // Every byte flipped in turn, in the EXIF block at the start.
    if (size < 300) {
      bytes = whole;
      bytes[size] = static_cast<char>(~bytes[size]);
      ReadExif(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
    }
  }
}

// WebP shares its container with AVI videos: the photos in it are still read.
TEST(ExifFiles, WebPAmongTheRiffFiles) {
  test::TempTree tree;
  const std::string path =
      Photo(tree, "photo.webp", "'-DateTimeOriginal=2010:11:12 13:14:15' -Make=NIKON");
  if (path.empty()) GTEST_SKIP() << "ImageMagick or exiftool is missing";
  const auto facts = ReadExif(path);
  ASSERT_TRUE(facts);
  EXPECT_EQ(DateOf(*facts), "2010-11-12 13:14:15");
  EXPECT_EQ(facts->Make, "NIKON");
}

// HEIF and AVIF as libheif writes them (their item locations are of a layout exiv2 0.27 does not
// read), under every name cameras and phones give them, and JPEG XL with its Exif box.
TEST(ExifFiles, HeifAvifAndJpegXlPhotos) {
  for (const char* tool : {"convert-im6.q16", "exiftool", "heif-enc", "avifenc", "cjxl"}) {
    if (!Have(tool)) GTEST_SKIP() << tool << " is missing";
  }
  test::TempTree tree;
  const std::string png = tree.Path("source.png");
  ASSERT_TRUE(tools::Run("convert-im6.q16 -size 8x6 gradient:red-blue PNG24:" + Quote(png)));
  const struct {
    const char* Name;
    const char* Make;  // {png} the picture, {out} the file
  } cases[] = {
      {"camera.HIF", "heif-enc -q 50 {png} -o {out}.heic && mv {out}.heic {out}"},
      {"phone.heic", "heif-enc -q 50 {png} -o {out}"},
      {"grid.heif", "convert-im6.q16 {png} HEIC:{out}"},
      {"photo.avif", "avifenc -s 10 {png} {out}"},
      {"av1 named.heic", "avifenc -s 10 {png} {out}.avif && mv {out}.avif {out}"},
      {"photo.jxl", "cjxl -q 90 {png} {out}"},
  };
  for (const auto& c : cases) {
    std::string command = c.Make;
    for (const auto& [key, value] :
         {std::pair<std::string, std::string>{"{png}", Quote(png)},
          std::pair<std::string, std::string>{"{out}", Quote(tree.Path(c.Name))}}) {
      for (std::size_t at = command.find(key); at != std::string::npos;
           at = command.find(key, at + value.size())) {
        command.replace(at, key.size(), value);
      }
    }
    ASSERT_TRUE(tools::Run("(" + command + ")")) << command;
    // -m: exiftool puts a bare JPEG XL codestream into the container first.
    ASSERT_TRUE(
        tools::Run("exiftool -m -q -overwrite_original '-DateTimeOriginal=2021:03:04 05:06:07' "
                   "-Make=Canon " +
                   Quote(tree.Path(c.Name))))
        << c.Name;
    const auto facts = ReadExif(tree.Path(c.Name));
    ASSERT_TRUE(facts) << c.Name;
    EXPECT_EQ(DateOf(*facts), "2021-03-04 05:06:07") << c.Name;
    EXPECT_EQ(facts->Make, "Canon") << c.Name;
  }
  // A JPEG recompressed by cjxl keeps its EXIF block compressed with Brotli.
  const std::string jpeg = Photo(tree, "tagged.jpg", "'-DateTimeOriginal=2022:01:02 03:04:05'");
  ASSERT_FALSE(jpeg.empty());
  const std::string recompressed = tree.Path("recompressed.jxl");
  ASSERT_TRUE(tools::Run("cjxl " + Quote(jpeg) + " " + Quote(recompressed)));
  const auto facts = ReadExif(recompressed);
  ASSERT_TRUE(facts);
  EXPECT_EQ(DateOf(*facts), "2022-01-02 03:04:05");
}

std::span<const std::uint8_t> BytesOf(const std::string& bytes) {
  return {reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()};
}

TEST(ExifFiles, PhotosBuiltByHand) {
  test::TempTree tree;
  const std::string date = "2004:05:06 07:08:09";
  const std::string jpeg = test::JpegWithExif("Canon", date);
  for (const auto& [name, bytes] : {
           std::pair{"hand.jpg", jpeg},
           std::pair{"hand.tif", test::ExifTiff("Canon", date)},
           // A video's bytes in place of the image after the EXIF segment leave it readable.
           std::pair{"then-video.jpg",
                     jpeg.substr(0, jpeg.size() - 2) + test::ForeignShapes().front().Bytes},
       }) {
    const auto facts = ReadExif(tree.File(name, bytes));
    ASSERT_TRUE(facts) << name;
    EXPECT_EQ(DateOf(*facts), "2004-05-06 07:08:09") << name;
    EXPECT_EQ(facts->Make, "Canon") << name;
  }
}

// Videos and containers whose lengths lie, named like photos: exiv2 has readers for most of
// them that overrun their buffers, recurse without end or loop for hours.
TEST(ExifFiles, ForeignFilesUnderPhotoNamesGiveNoFactsAndEnd) {
  test::TempTree tree;
  auto shapes = test::ForeignShapes();
  shapes.push_back({"quicktime-deep-references", test::NestedQuickTimeReferences(100000)});
  constexpr const char* kNames[] = {"jpg", "heic", "cr3", "png", "tif", "webp",
                                    "cr2", "crw",  "raf", "mrw", "orf"};
  for (std::size_t i = 0; i < shapes.size(); ++i) {
    const std::string name = shapes[i].Name + "." + kNames[i % std::size(kNames)];
    EXPECT_FALSE(ReadExif(tree.File(name, shapes[i].Bytes))) << name;
    EXPECT_FALSE(ReadExif(BytesOf(shapes[i].Bytes))) << name;
  }
}

TEST(ExifExtensions, PhotoAndRawFormatsInAnyCase) {
  for (const char* ext :
       {"jpg", "JPEG", ".tif", "png", "heic", "NEF", "cr2", "dng", "x.arw", "HIF", "avif", "jxl"}) {
    EXPECT_TRUE(IsExifExtension(ext)) << ext;
  }
  for (const char* ext : {"", "bmp", "gif", "mp3", "txt", "jpgx"}) {
    EXPECT_FALSE(IsExifExtension(ext)) << ext;
  }
}

}  // namespace
}  // namespace velto::metadata
