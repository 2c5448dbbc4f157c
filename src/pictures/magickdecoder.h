// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Decoding with ImageMagick for the preview of the file info panel. Only the formats of the
// picture list that the window's readers cannot read go here, each to the one coder its
// extension names: ImageMagick never guesses a format from the content, never sees a path
// (it gets the bytes), and gets only files the size reader of that format accepted, so a file
// in a shared folder cannot reach its script-like coders (MVG, MSL, SVG, text).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velto::pictures {

struct DecodedPicture {
  // The picture's own size.
  int Width = 0;
  int Height = 0;
  // The size of Rgba, at most the size asked for, proportions kept.
  int ScaledWidth = 0;
  int ScaledHeight = 0;
  // Four bytes a pixel, red, green, blue and alpha, row after row.
  std::vector<std::uint8_t> Rgba;
};

// The ImageMagick coder for a listed extension (any letter case), or empty when the window's
// readers serve it or no coder reads it.
std::string_view MagickCoder(std::string_view extension);

// Decodes the file as its extension's coder, scaled down to fit maxWidth x maxHeight; nothing
// when it has no coder, when the size reader refuses the file, or when ImageMagick fails.
std::optional<DecodedPicture> DecodeWithMagick(const std::string& path, std::string_view extension,
                                               int maxWidth, int maxHeight);

}  // namespace velto::pictures
