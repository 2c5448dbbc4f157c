// SPDX-License-Identifier: GPL-3.0-or-later
// The size readers of WebP, HEIF and AVIF, and JPEG XL on arbitrary bytes: the first byte picks
// the reader, the rest is the file. No input may crash, hang or read outside the bytes, and the
// EXIF item a HEIF file names lies inside it.
#include <cstddef>
#include <cstdint>
#include <span>

#include "metadata/imagereaders.h"
#include "metadata/isobmff.h"

namespace {

using namespace velto::metadata;

constexpr SizeReader kReaders[] = {ReadWebpSize, ReadHeifSize, ReadJxlSize};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  constexpr std::size_t kCount = sizeof kReaders / sizeof kReaders[0];
  MemorySource source(std::span<const std::uint8_t>(data + 1, size - 1));
  SizeResult result = kReaders[data[0] % kCount](source);
  if (result && (result->Width < 1 || result->Height < 1)) __builtin_trap();
  if (const auto heif = ReadHeif(source)) {
    for (const Extent& part : heif->Exif) {
      if (part.Offset > source.Size() || part.Length > source.Size() - part.Offset) {
        __builtin_trap();
      }
    }
  }
  return 0;
}
