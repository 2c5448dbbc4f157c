// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/previewloader.h"

#include <QByteArray>
#include <QFile>
#include <QImageReader>
#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

#include "engine/utf8text.h"
#include "metadata/imagesize.h"
#include "pictures/magickdecoder.h"
#include "ui/support/qtext.h"

namespace velto::ui {
namespace {

// The Qt reader for each listed extension it serves (qt6-image-formats-plugins brings TIFF and
// Targa).
constexpr std::array<std::pair<std::string_view, const char*>, 19> kQtFormats = {{
    {"bmp", "bmp"},   {"rle", "bmp"},   {"dib", "bmp"},  {"ico", "ico"},  {"jpg", "jpeg"},
    {"jpeg", "jpeg"}, {"win", "tga"},   {"vst", "tga"},  {"vda", "tga"},  {"tga", "tga"},
    {"icb", "tga"},   {"tiff", "tiff"}, {"tif", "tiff"}, {"fax", "tiff"}, {"ppm", "ppm"},
    {"pgm", "pgm"},   {"pbm", "pbm"},   {"gif", "gif"},  {"png", "png"},
}};

const char* QtFormat(const std::string& extension) {
  const std::string lower = engine::LowerAscii(extension);
  for (const auto& [ext, format] : kQtFormats) {
    if (ext == lower) return format;
  }
  return nullptr;
}

// The picture's file, whose reading fails once the preview is no longer wanted.
class CancellableFile : public QFile {
 public:
  CancellableFile(const QString& name, const std::atomic<bool>* cancelled)
      : QFile(name), m_cancelled(cancelled) {}

 protected:
  qint64 readData(char* data, qint64 size) override {
    if (m_cancelled != nullptr && m_cancelled->load(std::memory_order_relaxed)) return -1;
    return QFile::readData(data, size);
  }

 private:
  const std::atomic<bool>* m_cancelled;
};

std::optional<PreviewPicture> LoadWithQt(const std::string& path, const char* format, QSize box,
                                         const std::atomic<bool>* cancelled) {
  CancellableFile file(FromStd(path), cancelled);
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  QImageReader reader(&file, QByteArray(format));
  reader.setAutoDetectImageFormat(false);
  QSize own = reader.size();
  if (own.isValid() && (own.width() > box.width() || own.height() > box.height())) {
    reader.setScaledSize(own.scaled(box, Qt::KeepAspectRatio).expandedTo(QSize(1, 1)));
  }
  QImage picture = reader.read();
  if (picture.isNull() || (cancelled != nullptr && cancelled->load())) return std::nullopt;
  if (!own.isValid()) own = picture.size();
  return PreviewPicture{picture, own};
}

}  // namespace

std::optional<PreviewPicture> LoadPreview(const std::string& path, const std::string& extension,
                                          QSize box, const std::atomic<bool>* cancelled) {
  if (box.width() < 1 || box.height() < 1) box = QSize(1, 1);
  if (const char* format = QtFormat(extension)) {
    if (!metadata::ReadImageSize(path)) return std::nullopt;
    return LoadWithQt(path, format, box, cancelled);
  }
  std::optional<pictures::DecodedPicture> decoded =
      pictures::DecodeWithMagick(path, extension, box.width(), box.height());
  if (!decoded) return std::nullopt;
  QImage picture(decoded->ScaledWidth, decoded->ScaledHeight, QImage::Format_RGBA8888);
  for (int y = 0; y < decoded->ScaledHeight; ++y) {
    const auto row = static_cast<std::size_t>(y) * static_cast<std::size_t>(decoded->ScaledWidth);
    std::copy_n(decoded->Rgba.data() + row * 4u,
                static_cast<std::size_t>(decoded->ScaledWidth) * 4u, picture.scanLine(y));
  }
  return PreviewPicture{picture, QSize(decoded->Width, decoded->Height)};
}

}  // namespace velto::ui
