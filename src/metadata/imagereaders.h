// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The size readers of the picture formats, one per format family. Each looks at a whole file
// given as a bounded source and reports its pixel size only when the file is a complete,
// consistent file of its format; anything else (another format, a cut or damaged file) gives
// nothing. None of them decodes pixels where a cheaper check proves the file whole.
#include <cstdint>
#include <optional>

#include "metadata/bytesource.h"

namespace velto::metadata {

struct ImageSize {
  std::int32_t Width = 0;
  std::int32_t Height = 0;

  bool operator==(const ImageSize&) const = default;
};

using SizeResult = std::optional<ImageSize>;
using SizeReader = SizeResult (*)(const ByteSource&);

// A size when both sides are at least 1 and fit the entry's fields.
SizeResult MakeSize(std::uint64_t width, std::uint64_t height);

SizeResult ReadBmpSize(const ByteSource& source);
// Also accepts a packed bitmap without the file header, as .dib files may be.
SizeResult ReadDibSize(const ByteSource& source);
SizeResult ReadIcoSize(const ByteSource& source);
SizeResult ReadWmfSize(const ByteSource& source);
SizeResult ReadEmfSize(const ByteSource& source);
SizeResult ReadJpegSize(const ByteSource& source);
SizeResult ReadTgaSize(const ByteSource& source);
SizeResult ReadTiffSize(const ByteSource& source);
SizeResult ReadPcxSize(const ByteSource& source);
SizeResult ReadRlaSize(const ByteSource& source);
SizeResult ReadSgiSize(const ByteSource& source);
SizeResult ReadPsdSize(const ByteSource& source);
SizeResult ReadPnmSize(const ByteSource& source);
SizeResult ReadAutodeskSize(const ByteSource& source);
SizeResult ReadPcdSize(const ByteSource& source);
SizeResult ReadGifSize(const ByteSource& source);
SizeResult ReadCutSize(const ByteSource& source);
SizeResult ReadPspSize(const ByteSource& source);
SizeResult ReadPngSize(const ByteSource& source);
// The formats newer than the list's first 37 extensions.
SizeResult ReadWebpSize(const ByteSource& source);
// HEIF and AVIF alike, told apart by their brand.
SizeResult ReadHeifSize(const ByteSource& source);
SizeResult ReadJxlSize(const ByteSource& source);

}  // namespace velto::metadata
