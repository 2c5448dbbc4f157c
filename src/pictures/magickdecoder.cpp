// SPDX-License-Identifier: GPL-3.0-or-later
#include "pictures/magickdecoder.h"

#include <Magick++.h>

#include <array>
#include <mutex>
#include <utility>

#include "engine/utf8text.h"
#include "metadata/imagesize.h"
#include "platform/filereader.h"

namespace velto::pictures {
namespace {

// A preview is not worth more than this much memory; larger files show none.
constexpr std::uint64_t kMaxFileBytes = 512ull << 20;

constexpr std::array<std::pair<std::string_view, std::string_view>, 18> kCoders = {{
    {"pcx", "PCX"},
    {"pcc", "PCX"},
    {"scr", "PCX"},
    {"rpf", "RLA"},
    {"rla", "RLA"},
    {"sgi", "SGI"},
    {"rgba", "SGI"},
    {"rgb", "SGI"},
    {"bw", "SGI"},
    {"psd", "PSD"},
    {"pdd", "PSD"},
    {"pcd", "PCD"},
    {"cut", "CUT"},
    // libwebp and libheif behind ImageMagick; libheif tells HEVC from AV1 pictures itself. No
    // coder here reads JPEG XL, so those files show no picture.
    {"webp", "WEBP"},
    {"heic", "HEIC"},
    {"heif", "HEIC"},
    {"hif", "HEIC"},
    {"avif", "AVIF"},
}};

// ImageMagick is started once, with limits that make a picture claiming a huge size fail
// rather than take the machine's memory or spill to a disk cache.
void StartMagick() {
  static std::once_flag once;
  std::call_once(once, [] {
    Magick::InitializeMagick(nullptr);
    Magick::ResourceLimits::memory(1ull << 30);
    Magick::ResourceLimits::map(1ull << 30);
    Magick::ResourceLimits::area(256ull << 20);
    Magick::ResourceLimits::disk(0);
  });
}

std::optional<std::vector<std::uint8_t>> ReadWholeFile(const std::string& path) {
  platform::FileReader file;
  if (!file.Open(path) || file.Size() > kMaxFileBytes) return std::nullopt;
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(file.Size()));
  if (!file.ReadAt(0, bytes.data(), bytes.size())) return std::nullopt;
  return bytes;
}

}  // namespace

std::string_view MagickCoder(std::string_view extension) {
  const std::string lower = engine::LowerAscii(extension);
  for (const auto& [ext, coder] : kCoders) {
    if (ext == lower) return coder;
  }
  return {};
}

std::optional<DecodedPicture> DecodeWithMagick(const std::string& path, std::string_view extension,
                                               int maxWidth, int maxHeight) {
  std::string_view coder = MagickCoder(extension);
  if (coder.empty() || maxWidth < 1 || maxHeight < 1) return std::nullopt;
  if (!metadata::ReadImageSize(path)) return std::nullopt;
  std::optional<std::vector<std::uint8_t>> bytes = ReadWholeFile(path);
  if (!bytes) return std::nullopt;
  StartMagick();
  try {
    Magick::Blob blob(bytes->data(), bytes->size());
    Magick::Image image;
    image.quiet(true);
    // The first picture only: a layered file's composite, not every layer.
    image.subImage(0);
    image.subRange(1);
    image.read(blob, Magick::Geometry(), std::string(coder));
    // The pixels go out as red, green and blue: a picture decoded in another colour space
    // (libheif's pictures come as YCbCr, a Photoshop file may be CMYK) is turned into sRGB first.
    if (image.colorSpace() != Magick::sRGBColorspace) image.colorSpace(Magick::sRGBColorspace);
    DecodedPicture picture;
    picture.Width = static_cast<int>(image.columns());
    picture.Height = static_cast<int>(image.rows());
    if (picture.Width < 1 || picture.Height < 1) return std::nullopt;
    if (picture.Width > maxWidth || picture.Height > maxHeight) {
      image.scale(Magick::Geometry(static_cast<std::size_t>(maxWidth),
                                   static_cast<std::size_t>(maxHeight)));
    }
    picture.ScaledWidth = static_cast<int>(image.columns());
    picture.ScaledHeight = static_cast<int>(image.rows());
    picture.Rgba.resize(static_cast<std::size_t>(picture.ScaledWidth) *
                        static_cast<std::size_t>(picture.ScaledHeight) * 4u);
    image.write(0, 0, image.columns(), image.rows(), "RGBA", Magick::CharPixel,
                picture.Rgba.data());
    return picture;
  } catch (const Magick::Exception&) {
    return std::nullopt;
  }
}

}  // namespace velto::pictures
