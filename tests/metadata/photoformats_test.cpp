// SPDX-License-Identifier: GPL-3.0-or-later
// Picture sizes of WebP, HEIF, AVIF and JPEG XL files written by the formats' own tools, held
// against what ImageMagick (or djxl) decodes of them; cut and mislabelled copies; and HEIF boxes
// built by hand where the tools write only one shape.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "metadata/imagesize.h"
#include "metadata/imagesizeprint.h"
#include "metadata/mp3tools.h"
#include "support/temptree.h"

namespace velto::metadata {
namespace {

using tools::Have;
using tools::Quote;

struct Made {
  const char* Name;
  // Shell words; {png} is a PNG of the picture's size, {jpg} a JPEG of it, {out} the file made.
  const char* Command;
  ImageSize Size;
  // A bare JPEG XL codestream has no length to check: cut, it still has its size.
  bool CutFails = true;
};

const Made kMade[] = {
    {"lossy.webp", "cwebp -quiet {png} -o {out}", {7, 5}},
    {"lossless.webp", "cwebp -quiet -lossless {png} -o {out}", {7, 5}},
    {"alpha.webp", "cwebp -quiet -alpha_q 50 {alpha} -o {out}", {7, 5}},
    {"animated.webp", "img2webp -loop 0 {png} -lossy {alpha} -o {out}", {7, 5}},
    {"magick.webp", "convert-im6.q16 {png} {out}", {7, 5}},
    {"wide.webp", "cwebp -quiet {wide} -o {out}", {300, 200}},
    {"phone.heic", "heif-enc -q 50 {png} -o {out}", {7, 5}},
    {"camera.HIF", "heif-enc -q 50 {png} -o {out}.heic && mv {out}.heic {out}", {7, 5}},
    {"grid.heif", "convert-im6.q16 {wide} HEIC:{out}", {300, 200}},
    {"av1.avif", "avifenc -s 10 {png} {out}", {7, 5}},
    {"magick.avif", "convert-im6.q16 {png} {out}", {7, 5}},
    {"av1 named.heic", "avifenc -s 10 {png} {out}.avif && mv {out}.avif {out}", {7, 5}},
    {"plain.jxl", "cjxl -q 90 {png} {out}", {7, 5}, false},
    {"wide.jxl", "cjxl -q 90 {wide} {out}", {300, 200}, false},
    {"long.jxl", "cjxl -q 90 {long} {out}", {1000, 7}, false},
    {"square.jxl", "cjxl -q 90 {square} {out}", {256, 256}, false},
    {"recompressed.jxl", "cjxl {jpg} {out}", {7, 5}},
};

class PhotoFormatFiles : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    for (const char* tool :
         {"convert-im6.q16", "cwebp", "img2webp", "heif-enc", "avifenc", "cjxl", "djxl"}) {
      if (!Have(tool)) return;
    }
    s_tree = std::make_unique<test::TempTree>();
    const std::pair<const char*, const char*> sources[] = {
        {"png", "-size 7x5 gradient:red-blue -fill white -draw 'point 3,2' PNG24:"},
        {"jpg", "-size 7x5 gradient:red-blue JPG:"},
        {"alpha", "-size 7x5 gradient:red-none PNG32:"},
        {"wide", "-size 300x200 gradient:red-blue PNG24:"},
        {"long", "-size 1000x7 gradient:red-blue PNG24:"},
        {"square", "-size 256x256 gradient:red-blue PNG24:"},
    };
    for (const auto& [name, make] : sources) {
      // The trailing "FORMAT:" names what convert writes.
      ASSERT_TRUE(tools::Run(std::string("convert-im6.q16 ") + make + Quote(Source(name)))) << name;
    }
    for (const Made& made : kMade) {
      std::string command = made.Command;
      for (const auto& [name, make] : sources) Replace(command, name, Quote(Source(name)));
      Replace(command, "out", Quote(s_tree->Path(made.Name)));
      ASSERT_TRUE(tools::Run("(" + command + ")")) << command;
    }
  }
  static void TearDownTestSuite() { s_tree.reset(); }

  void SetUp() override {
    if (!s_tree) GTEST_SKIP() << "a tool that writes or reads these formats is not installed";
  }

  static std::string Source(const std::string& name) {
    return s_tree->Path("source-" + name + (name == "jpg" ? ".jpg" : ".png"));
  }

  static void Replace(std::string& text, const std::string& name, const std::string& with) {
    const std::string key = "{" + name + "}";
    for (std::size_t at = text.find(key); at != std::string::npos; at = text.find(key, at)) {
      text.replace(at, key.size(), with);
      at += with.size();
    }
  }

  static std::string Bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  // The size ImageMagick decodes; JPEG XL, which it cannot read here, through djxl.
  static std::string Decoded(const std::string& path) {
    std::string picture = path;
    if (path.ends_with(".jxl")) {
      picture = path + ".png";
      if (!tools::Run("djxl " + Quote(path) + " " + Quote(picture))) return "djxl failed";
    }
    const std::string out = path + ".size";
    if (!tools::Run("convert-im6.q16 " + Quote(picture + "[0]") + " -format %wx%h " +
                    Quote("info:" + out))) {
      return "ImageMagick failed";
    }
    return Bytes(out);
  }

  static std::unique_ptr<test::TempTree> s_tree;
};

std::unique_ptr<test::TempTree> PhotoFormatFiles::s_tree;

TEST_F(PhotoFormatFiles, SizeIsWhatTheDecodersSee) {
  for (const Made& made : kMade) {
    const std::string path = s_tree->Path(made.Name);
    const SizeResult size = ReadImageSize(path);
    EXPECT_EQ(size.value_or(ImageSize{}), made.Size) << made.Name;
    EXPECT_EQ(Decoded(path),
              std::to_string(made.Size.Width) + "x" + std::to_string(made.Size.Height))
        << made.Name;
  }
}

TEST_F(PhotoFormatFiles, CutFilesGiveNoSize) {
  test::TempTree cuts;
  for (const Made& made : kMade) {
    if (!made.CutFails) continue;
    const std::string bytes = Bytes(s_tree->Path(made.Name));
    const std::string name = made.Name;
    for (const std::size_t keep : {bytes.size() - 1, bytes.size() / 2, std::size_t{12}}) {
      EXPECT_FALSE(ReadImageSize(cuts.File(std::to_string(keep) + name, bytes.substr(0, keep))))
          << name << " cut to " << keep << " bytes";
    }
  }
}

// Each file under the extension of every other family fails, and the files of the older
// formats fail under the new extensions (the designed list's own test covers those).
TEST_F(PhotoFormatFiles, MislabelledFilesGiveNoSize) {
  const PictureFormatList& list = PictureFormats();
  test::TempTree renamed;
  for (const Made& made : kMade) {
    const std::string name = made.Name;
    const SizeReader own = list.Find(name.substr(name.rfind('.') + 1))->Reader;
    const std::string bytes = Bytes(s_tree->Path(made.Name));
    for (const PictureFormat& format : list.Formats()) {
      if (format.Reader == own) continue;
      EXPECT_FALSE(ReadImageSize(renamed.File(name + "." + format.Extension, bytes)))
          << name << " as ." << format.Extension;
    }
  }
}

// Boxes in big-endian order, each with its size in front.
class Boxes {
 public:
  Boxes& U8(unsigned v) { return Be(v, 1); }
  Boxes& U16(unsigned v) { return Be(v, 2); }
  Boxes& U32(std::uint32_t v) { return Be(v, 4); }
  Boxes& Text(std::string_view text) {
    m_bytes.append(text);
    return *this;
  }
  Boxes& Box(std::string_view type, const Boxes& content) {
    return U32(static_cast<std::uint32_t>(8 + content.m_bytes.size()))
        .Text(type)
        .Text(content.m_bytes);
  }
  // A full box: version and flags before the content.
  Boxes& Full(std::string_view type, std::uint32_t versionAndFlags, const Boxes& content) {
    Boxes inner;
    inner.U32(versionAndFlags).Text(content.m_bytes);
    return Box(type, inner);
  }
  std::size_t Size() const { return m_bytes.size(); }
  std::string Str() const { return m_bytes; }

 private:
  Boxes& Be(std::uint64_t v, int n) {
    for (int i = n - 1; i >= 0; --i) m_bytes.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
    return *this;
  }
  std::string m_bytes;
};

struct HeifShape {
  std::string_view Brand = "heic";
  std::optional<unsigned> Turn;  // irot's angle, in quarter turns anticlockwise
  std::uint32_t ExtentLength = 4;
  bool Crop = false;  // a clean aperture of 5 x 2, before the turn
};

// A photo whose one item, the primary, is 7 x 3 and keeps 4 bytes in mdat.
std::string Heif(const HeifShape& shape) {
  Boxes ftyp;
  ftyp.Text(shape.Brand).U32(0).Text("mif1");
  Boxes properties;
  properties.Full("ispe", 0, Boxes().U32(7).U32(3));
  if (shape.Turn) properties.Box("irot", Boxes().U8(*shape.Turn));
  // 9/2 rounds to 5 pixels; the offsets are not read.
  if (shape.Crop)
    properties.Box("clap", Boxes().U32(9).U32(2).U32(2).U32(1).U32(0).U32(1).U32(0).U32(1));
  Boxes associations;
  associations.U32(1).U16(1).U8(1 + (shape.Crop ? 1 : 0) + (shape.Turn ? 1 : 0)).U8(0x81);
  if (shape.Crop) associations.U8(shape.Turn ? 0x83 : 0x82);
  if (shape.Turn) associations.U8(0x82);
  Boxes iprp;
  iprp.Box("ipco", properties).Full("ipma", 0, associations);
  auto meta = [&](std::uint32_t mdatData) {
    Boxes m;
    m.Full("hdlr", 0, Boxes().U32(0).Text("pict").U32(0).U32(0).U32(0).U8(0));
    m.Full("pitm", 0, Boxes().U16(1));
    m.Full("iinf", 0,
           Boxes().U16(1).Full("infe", 2 << 24, Boxes().U16(1).U16(0).Text("hvc1").U8(0)));
    m.Full(
        "iloc", 0,
        Boxes().U8(0x44).U8(0).U16(1).U16(1).U16(0).U16(1).U32(mdatData).U32(shape.ExtentLength));
    m.Box("iprp", iprp);
    return m;
  };
  Boxes head;
  head.Box("ftyp", ftyp).Full("meta", 0, meta(0));
  const auto mdatData = static_cast<std::uint32_t>(head.Size() + 8);
  Boxes file;
  file.Box("ftyp", ftyp).Full("meta", 0, meta(mdatData)).Box("mdat", Boxes().U32(0x12345678));
  return file.Str();
}

TEST(HandBuiltHeif, PrimaryItemSizeCroppedAndTurnedAsDecodersShowIt) {
  struct Case {
    const char* Name;
    HeifShape Shape;
    std::optional<ImageSize> Size;
  };
  const Case cases[] = {
      {"plain.heic", {"heic", std::nullopt, 4, false}, ImageSize{7, 3}},
      {"quarter turn.heic", {"heic", 1, 4, false}, ImageSize{3, 7}},
      {"half turn.heic", {"heic", 2, 4, false}, ImageSize{7, 3}},
      {"three quarters.hif", {"heix", 3, 4, false}, ImageSize{3, 7}},
      {"cropped.heic", {"heic", std::nullopt, 4, true}, ImageSize{5, 2}},
      {"cropped then turned.heic", {"heic", 1, 4, true}, ImageSize{2, 5}},
      {"avif brand.heif", {"avif", std::nullopt, 4, false}, ImageSize{7, 3}},
      {"item past the end.heic", {"heic", std::nullopt, 5, false}, std::nullopt},
      {"video brand.heic", {"isom", std::nullopt, 4, false}, std::nullopt},
  };
  test::TempTree tree;
  for (const Case& c : cases) {
    EXPECT_EQ(ReadImageSize(tree.File(c.Name, Heif(c.Shape))), c.Size) << c.Name;
  }
}

}  // namespace
}  // namespace velto::metadata
