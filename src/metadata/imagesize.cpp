// SPDX-License-Identifier: GPL-3.0-or-later
#include "metadata/imagesize.h"

#include <limits>

#include "platform/paths.h"

namespace velto::metadata {
namespace {

std::string LowerAscii(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return lower;
}

std::string_view AfterLastDot(std::string_view text) {
  std::size_t dot = text.rfind('.');
  return dot == std::string_view::npos ? text : text.substr(dot + 1);
}

PictureFormatList BuildList() {
  PictureFormatList list;
  list.Register("bmp", "Windows bitmaps", ReadBmpSize);
  list.Register("ico", "Windows icons", ReadIcoSize);
  list.Register("wmf", "Windows metafiles", ReadWmfSize);
  list.Register("emf", "Windows enhanced meta files", ReadEmfSize);
  list.Register("jpg", "JPG images", ReadJpegSize);
  list.Register("jpeg", "JPEG images", ReadJpegSize);
  list.Register("rle", "Run length encoded Windows bitmaps", ReadBmpSize);
  list.Register("dib", "Device independant Windows bitmaps", ReadDibSize);
  for (const char* ext : {"win", "vst", "vda", "tga", "icb"}) {
    list.Register(ext, "Truevision images", ReadTgaSize);
  }
  list.Register("tiff", "Macintosh TIFF images", ReadTiffSize);
  list.Register("tif", "PC TIF images", ReadTiffSize);
  list.Register("fax", "GFI fax images", ReadTiffSize);
  list.Register("pcx", "ZSoft Paintbrush images", ReadPcxSize);
  list.Register("pcc", "ZSoft Paintbrush images", ReadPcxSize);
  list.Register("scr", "Word 5.x screen capture images", ReadPcxSize);
  list.Register("rpf", "Alias/Wavefront images", ReadRlaSize);
  list.Register("rla", "Alias/Wavefront images", ReadRlaSize);
  list.Register("sgi", "SGI true color images", ReadSgiSize);
  list.Register("rgba", "SGI true color images with alpha", ReadSgiSize);
  list.Register("rgb", "SGI true color images", ReadSgiSize);
  list.Register("bw", "SGI black/white images", ReadSgiSize);
  list.Register("psd", "Photoshop images", ReadPsdSize);
  list.Register("pdd", "Photoshop images", ReadPsdSize);
  list.Register("ppm", "Portable pixel map images", ReadPnmSize);
  list.Register("pgm", "Portable gray map images", ReadPnmSize);
  list.Register("pbm", "Portable bitmap images", ReadPnmSize);
  list.Register("cel", "Autodesk images", ReadAutodeskSize);
  list.Register("pic", "Autodesk images", ReadAutodeskSize);
  list.Register("pcd", "Kodak Photo-CD images", ReadPcdSize);
  list.Register("gif", "CompuServe images", ReadGifSize);
  list.Register("cut", "Dr. Halo images", ReadCutSize);
  list.Register("psp", "Paintshop Pro images", ReadPspSize);
  list.Register("png", "Portable network graphic images", ReadPngSize);
  // Photos of today's cameras, phones and web pages, after the designed list.
  list.Register("webp", "WebP images", ReadWebpSize);
  list.Register("heic", "HEIC images", ReadHeifSize);
  list.Register("heif", "HEIF images", ReadHeifSize);
  list.Register("hif", "HEIF camera images", ReadHeifSize);
  list.Register("avif", "AVIF images", ReadHeifSize);
  list.Register("jxl", "JPEG XL images", ReadJxlSize);
  return list;
}

}  // namespace

SizeResult MakeSize(std::uint64_t width, std::uint64_t height) {
  constexpr std::uint64_t kMax = std::numeric_limits<std::int32_t>::max();
  if (width < 1 || height < 1 || width > kMax || height > kMax) return std::nullopt;
  return ImageSize{static_cast<std::int32_t>(width), static_cast<std::int32_t>(height)};
}

void PictureFormatList::Register(std::string_view extension, std::string_view description,
                                 SizeReader reader) {
  if (Find(extension) != nullptr) {
    throw std::invalid_argument("Attempt to register " + std::string(extension) + " files twice.");
  }
  m_formats.push_back({LowerAscii(extension), std::string(description), reader});
}

const PictureFormat* PictureFormatList::Find(std::string_view extension) const {
  std::string lower = LowerAscii(extension);
  for (const PictureFormat& format : m_formats) {
    if (format.Extension == lower) return &format;
  }
  return nullptr;
}

const PictureFormatList& PictureFormats() {
  static const PictureFormatList list = BuildList();
  return list;
}

bool IsImageExtension(std::string_view extension) {
  return PictureFormats().Find(AfterLastDot(extension)) != nullptr;
}

namespace {

const PictureFormat* FormatOf(const std::string& path) {
  const std::string name = platform::FileNamePart(path);
  const std::size_t dot = name.rfind('.');
  if (dot == std::string::npos) return nullptr;
  return PictureFormats().Find(std::string_view(name).substr(dot + 1));
}

}  // namespace

SizeResult ReadImageSize(const std::string& path) {
  const PictureFormat* format = FormatOf(path);
  if (format == nullptr) return std::nullopt;
  FileSource source;
  if (!source.Open(path)) return std::nullopt;
  return format->Reader(source);
}

SizeResult ReadImageSize(const std::string& path, const ByteSource& source) {
  const PictureFormat* format = FormatOf(path);
  if (format == nullptr) return std::nullopt;
  return format->Reader(source);
}

}  // namespace velto::metadata
