// SPDX-License-Identifier: GPL-3.0-or-later
#include "metadata/id3v1.h"

#include <array>
#include <string_view>

#include "metadata/genres.h"
#include "metadata/id3text.h"

namespace velto::metadata {
namespace {

constexpr std::size_t kTagSize = 128;

std::string Field(const std::array<char, kTagSize>& block, std::size_t offset, std::size_t size) {
  return Latin1ToUtf8(TrimTagTextRight(std::string_view(block.data() + offset, size)));
}

}  // namespace

bool TID3v1::Read(const std::string& path) {
  FileSource file;
  if (!file.Open(path)) {
    *this = TID3v1{};
    return false;
  }
  return Read(file);
}

bool TID3v1::Read(const ByteSource& source) {
  *this = TID3v1{};
  std::array<char, kTagSize> block{};
  if (source.Size() < kTagSize || !source.Read(source.Size() - kTagSize, block.data(), kTagSize)) {
    return false;
  }
  if (std::string_view(block.data(), 3) != "TAG") return true;
  Exists = true;
  auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(block[i]); };
  bool v11 = (byte(125) == 0 && byte(126) != 0) || (byte(125) == 0x20 && byte(126) != 0x20);
  Version = v11 ? 2 : 1;
  Title = Field(block, 3, 30);
  Artist = Field(block, 33, 30);
  Album = Field(block, 63, 30);
  Year = Field(block, 93, 4);
  Comment = Field(block, 97, v11 ? 28 : 30);
  Track = v11 ? byte(126) : 0;
  GenreNumber = byte(127);
  return true;
}

std::string TID3v1::Genre() const {
  return std::string(GenreName(GenreNumber));
}

}  // namespace velto::metadata
