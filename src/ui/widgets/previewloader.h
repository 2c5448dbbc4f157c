#pragma once
// Loads the picture of a listed image file for the file info panel: with Qt's image readers for
// the formats they know, with ImageMagick for the other listed ones, and none for a format no
// library reads. A file is decoded only as the format its extension names and only once the
// program's own size reader has accepted it; a large picture is decoded at the size it will be
// shown at, so a camera photo does not hold the window.
#include <QImage>
#include <QSize>
#include <optional>
#include <string>

namespace velto::ui {

struct PreviewPicture {
  QImage Picture;
  // The picture's own width and height, whatever size it was decoded at.
  QSize OwnSize;
};

std::optional<PreviewPicture> LoadPreview(const std::string& path, const std::string& extension,
                                          QSize box);

}  // namespace velto::ui
