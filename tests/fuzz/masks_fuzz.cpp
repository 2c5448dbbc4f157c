// SPDX-License-Identifier: GPL-3.0-or-later
// File masks come from the settings file and from typing: the first line is the mask text, the
// rest a file name. Parsing and matching must end on any bytes, valid UTF-8 or not.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <variant>

#include "filelist/masks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::size_t split = input.find('\n');
  const std::string_view maskText = input.substr(0, split);
  const std::string_view name =
      split == std::string_view::npos ? std::string_view() : input.substr(split + 1);
  for (const auto& text : velto::filelist::SplitMasks(maskText)) {
    const auto parsed = velto::filelist::Mask::Parse(text);
    if (const auto* mask = std::get_if<velto::filelist::Mask>(&parsed)) {
      (void)mask->Matches(name);
    } else {
      const auto& error = std::get<velto::filelist::MaskError>(parsed);
      if (error.Position < 1) __builtin_trap();
    }
  }
  return 0;
}
