// SPDX-License-Identifier: GPL-3.0-or-later
// HEIF and AVIF (.heic, .heif, .hif, .avif): the size of the primary picture, from its extent
// property, once the file's boxes add up and every item lies inside it, so a cut file fails.
// The brand in the file, not the extension, says which kind it is: cameras name HEIF photos
// .hif, and an AVIF photo named .heic is still read.
#include "metadata/isobmff.h"

namespace velto::metadata {

SizeResult ReadHeifSize(const ByteSource& source) {
  const std::optional<HeifFile> file = ReadHeif(source);
  if (!file) return std::nullopt;
  return file->PrimarySize;
}

}  // namespace velto::metadata
