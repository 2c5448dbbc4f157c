// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The picture format list and the image size lookup of the file list: which extensions count
// as pictures, and the pixel size of a file of one of them. The list never changes once built
// and the readers keep no state, so lookups may run on several threads at once.
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "metadata/imagereaders.h"

namespace velto::metadata {

struct PictureFormat {
  std::string Extension;
  std::string Description;
  SizeReader Reader = nullptr;
};

class PictureFormatList {
 public:
  // Adds an extension (lower case, no dot); throws std::invalid_argument with
  // "Attempt to register EXT files twice." when it is listed already, in any letter case.
  void Register(std::string_view extension, std::string_view description, SizeReader reader);
  // The format of an extension in any letter case, or nullptr.
  const PictureFormat* Find(std::string_view extension) const;
  const std::vector<PictureFormat>& Formats() const { return m_formats; }

 private:
  std::vector<PictureFormat> m_formats;
};

// The program's list, built on first use.
const PictureFormatList& PictureFormats();

// Whether the extension names a picture format. Everything up to and including the last "."
// is dropped first, so ".JPG", "jpg" and "photo.jpg" all count.
bool IsImageExtension(std::string_view extension);

// The pixel size of the file, read by the reader its extension names; nothing when the
// extension is not a picture format (the file is then not opened) or the file is not a
// readable picture of that format.
SizeResult ReadImageSize(const std::string& path);
// The same from the file at path already opened as source.
SizeResult ReadImageSize(const std::string& path, const ByteSource& source);

}  // namespace velto::metadata
