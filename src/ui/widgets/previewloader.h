// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Loads the picture of a listed image file for the file info panel: with Qt's image readers for
// the formats they know, with ImageMagick for the other listed ones, and none for a format no
// library reads. A file is decoded only as the format its extension names and only once the
// program's own size reader has accepted it; a large picture is decoded at the size it will be
// shown at. Loading is a pure function of the file, so it runs on a worker thread; a decode by
// Qt's readers stops at its next read of the file once it is cancelled.
#include <QImage>
#include <QSize>
#include <atomic>
#include <optional>
#include <string>

namespace velto::ui {

struct PreviewPicture {
  QImage Picture;
  // The picture's own width and height, whatever size it was decoded at.
  QSize OwnSize;
};

// cancelled: set by the caller once the picture is no longer wanted (may be null).
std::optional<PreviewPicture> LoadPreview(const std::string& path, const std::string& extension,
                                          QSize box, const std::atomic<bool>* cancelled = nullptr);

}  // namespace velto::ui
